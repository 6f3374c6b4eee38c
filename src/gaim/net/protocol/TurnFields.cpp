/*
 * Turns the last bytes of a message into a course in three steps. The protocol version selects an
 * encoding, which pairs a table of layouts with the readers for its angles and speeds. Length and
 * letter then find a row in that table, and the fields of that row are read in one fixed order. A
 * field that the row lacks is left as a new Course has it.
 */
#include "gaim/net/protocol/TurnFields.h"

#include "gaim/net/protocol/Versions.h"

#include <algorithm>

namespace gaim::protocol {
namespace {

enum Field : unsigned {
    DirByte = 1,
    Dir1 = 2, ///< Implied by the letter, as is Dir2.
    Dir2 = 4,
    Ang = 8,
    Wang = 16,
    Sp = 32,
};

/// Stands for every letter that no row above has taken.
constexpr char any = '*';

// The length of a row is the sum of its fields' bytes in that encoding: two two-byte angles and a
// one-byte speed make 5. Dir1 and Dir2 add nothing to it.
struct Layout {
    int length;
    char letter;
    unsigned fields;
};

// clang-format off
constexpr Layout oneByteLayouts[] = {
    {3, 'e', Dir1 | Ang | Wang | Sp},
    {3, any, Dir2 | Ang | Wang | Sp},
    {2, 'e',        Ang |        Sp},
    {2, 'E', Dir1 |       Wang | Sp},
    {2, '4', Dir2 |       Wang | Sp},
    {2, '3', Dir1 | Ang | Wang     },
    {2, '5', Dir2 | Ang | Wang     },
    {1, 'e',        Ang            },
    {1, 'E', Dir1 |       Wang     },
    {1, '4', Dir2 |       Wang     },
    {1, '3',                     Sp},
};

constexpr Layout twoByteLayouts[] = {
    {5, '3',        Ang | Wang | Sp},
    {5, 'e', Dir1 | Ang | Wang | Sp},
    {5, any, Dir2 | Ang | Wang | Sp},
    {4, '3',        Ang | Wang     },
    {4, 'e', Dir1 | Ang | Wang     },
    {4, any, Dir2 | Ang | Wang     },
    {3, '3',        Ang |        Sp},
    {3, 'e', Dir1 |       Wang | Sp},
    {3, any, Dir2 |       Wang | Sp},
    {2, '3',        Ang            },
    {2, 'e', Dir1 |       Wang     },
    {2, any, Dir2 |       Wang     },
    {1, any,                     Sp},
};

// Here the direction takes a byte of its own and the speed takes two, so the full row is 1 + 3 + 3
// + 2 = 9. The letter plays no part, which lets prey share this table.
constexpr Layout threeByteLayouts[] = {
    {9, any, DirByte | Ang | Wang | Sp},
    {7, any, DirByte | Ang | Wang     },
    {6, any, DirByte |       Wang | Sp},
    {5, any,          Ang |        Sp},
    {4, any, DirByte |       Wang     },
    {3, any,          Ang            },
    {2, any,                       Sp},
};
// clang-format on

struct Encoding {
    std::span<const Layout> layouts;
    double (ByteReader::*angle)();
    double (ByteReader::*speed)();
};

constexpr Encoding oneByteAngles{oneByteLayouts, &ByteReader::a8, &ByteReader::s8};
constexpr Encoding twoByteAngles{twoByteLayouts, &ByteReader::a16, &ByteReader::s8};
constexpr Encoding threeByteAngles{threeByteLayouts, &ByteReader::a24, &ByteReader::s16};

// The first row that fits wins, so a row for a certain letter has to stand above the `any` row of
// its length. With two-byte angles, three bytes under 'e' mean Dir1, Wang and Sp, but under '3'
// they mean Ang and Sp.
unsigned fieldsOf(std::span<const Layout> layouts, int length, char letter) {
    const auto layout = std::ranges::find_if(layouts, [&](const Layout& row) {
        return row.length == length && (row.letter == letter || row.letter == any);
    });
    return layout == layouts.end() ? 0 : layout->fields;
}

Course readCourse(ByteReader& in, const Encoding& encoding, char letter) {
    // The length stands for the whole course, so it has to be taken before the first read.
    const unsigned fields = fieldsOf(encoding.layouts, in.remaining(), letter);
    Course course;
    if (fields & DirByte)
        course.dir = in.dir();
    if (fields & (Dir1 | Dir2))
        course.dir = fields & Dir1 ? 1 : 2;
    if (fields & Ang)
        course.ang = (in.*encoding.angle)();
    if (fields & Wang)
        course.wang = (in.*encoding.angle)();
    if (fields & Sp)
        course.sp = (in.*encoding.speed)();
    return course;
}

} // namespace

// The newest encoding is tested first, as a later version would pass the older test too: 6 and up
// have one-byte angles, 3 to 5 two-byte ones, and lower versions three-byte ones.
Course readSnakeCourse(ByteReader& in, char letter, int protocol_version) {
    if (protocol_version >= since::oneByteAngles)
        return readCourse(in, oneByteAngles, letter);
    if (protocol_version >= since::twoByteAngles)
        return readCourse(in, twoByteAngles, letter);
    return readCourse(in, threeByteAngles, letter);
}

Course readPreyCourse(ByteReader& in) {
    return readCourse(in, threeByteAngles, any);
}

} // namespace gaim::protocol
