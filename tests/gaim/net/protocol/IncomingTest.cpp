/*
 * Builds server messages byte by byte with wire::Packet, decodes them and compares the typed
 * result. The first byte names the message, but the protocol version and the number of bytes left
 * decide which fields follow, so the turn tests are tables of payload lengths. Courses are
 * compared as short texts, in which an absent field leaves no trace. The last two tests cover
 * messages that must yield nothing: those cut short and those with unusable values.
 */
#include "gaim/net/protocol/Incoming.h"

#include "gaim/net/server/Wire.h"

#include <gmock/gmock.h>

#include <numbers>
#include <sstream>

namespace {

using namespace gaim::protocol;
using testing::ElementsAre;
using testing::FieldsAre;
using wire::Packet;

// There are two levels of failure: value() throws if the frame itself cannot be read, while an
// empty result means that the frame was read but its message was dropped.
std::optional<Message> decode(const Packet& packet, int version = 12) {
    return decodeFrame(packet.bytes, version).value().message;
}

// Throws if the message was dropped or is of another type, so a wrong variant fails the test
// without a separate check.
template <class T>
T decodeAs(const Packet& packet, int version = 12) {
    return std::get<T>(decode(packet, version).value());
}

/// Angles in degrees.
std::string describe(const Course& course) {
    constexpr double degrees = 180 / std::numbers::pi;
    std::ostringstream text;
    // Three significant digits hide the rounding of the wire format: 0x400000 of 0xFFFFFF is
    // slightly more than a quarter turn, yet prints as 90.
    text.precision(3);
    if (course.dir)
        text << " dir " << *course.dir;
    if (course.ang)
        text << " ang " << *course.ang * degrees;
    if (course.wang)
        text << " wang " << *course.wang * degrees;
    if (course.sp)
        text << " sp " << *course.sp;
    // Each part starts with a space, and this removes the first one. On an empty text it removes
    // nothing, so a course without fields gives "".
    return text.str().erase(0, 1);
}

// Each character of letters is tried as a message of its own with the same bytes after the snake
// id, so letters that share a row must decode alike.
struct CourseCase {
    std::string letters;
    std::vector<int> fields;
    std::string course;
};

Packet withBytes(Packet packet, const std::vector<int>& bytes) {
    for (const int byte : bytes)
        packet.u8(byte);
    return packet;
}

// Runs each case with each of its letters in each version. The id 300 needs both of its bytes (1,
// 44), so a decoder that reads only one of them fails here.
void expectTurns(std::initializer_list<int> versions, const std::vector<CourseCase>& cases) {
    for (const int version : versions) {
        for (const auto& [letters, fields, course] : cases) {
            for (const char letter : letters) {
                const auto turn =
                    decodeAs<SnakeTurn>(withBytes(Packet(letter).u16(300), fields), version);
                EXPECT_EQ(turn.id, 300);
                EXPECT_EQ(describe(turn.course), course) << letter << " in version " << version;
            }
        }
    }
}

TEST(Incoming, TurnsWithOneByteAngles) {
    // In these versions an angle is one byte, 64 of 256 being 90 degrees, and a speed of 90 reads
    // as 5 (90 / 18). The letter matters as much as the length: two bytes are ang and sp after e,
    // but wang and sp after E. A length that fits no form still gives a turn, with an empty
    // course.
    const std::vector<CourseCase> cases{
        {"e", {64, 128, 90}, "dir 1 ang 90 wang 180 sp 5"},
        {"E345", {64, 128, 90}, "dir 2 ang 90 wang 180 sp 5"},
        {"e", {64, 90}, "ang 90 sp 5"},
        {"E", {64, 90}, "dir 1 wang 90 sp 5"},
        {"4", {64, 90}, "dir 2 wang 90 sp 5"},
        {"3", {64, 128}, "dir 1 ang 90 wang 180"},
        {"5", {64, 128}, "dir 2 ang 90 wang 180"},
        {"e", {64}, "ang 90"},
        {"E", {64}, "dir 1 wang 90"},
        {"4", {64}, "dir 2 wang 90"},
        {"3", {90}, "sp 5"},
        {"5", {64}, ""},
        {"eE345", {}, ""},
        {"eE345", {1, 2, 3, 4}, ""},
    };
    expectTurns({6, 12}, cases);
}

TEST(Incoming, TurnsWithTwoByteAngles) {
    // Angles take two bytes here, so the lengths mean other things than above: one byte is now a
    // speed whatever the letter. The letter 3 carries no direction in these versions, and its
    // single angle is ang where the other letters give wang.
    const std::vector<CourseCase> cases{
        {"e", {64, 0, 128, 0, 90}, "dir 1 ang 90 wang 180 sp 5"},
        {"E45", {64, 0, 128, 0, 90}, "dir 2 ang 90 wang 180 sp 5"},
        {"3", {64, 0, 128, 0, 90}, "ang 90 wang 180 sp 5"},
        {"e", {64, 0, 128, 0}, "dir 1 ang 90 wang 180"},
        {"E45", {64, 0, 128, 0}, "dir 2 ang 90 wang 180"},
        {"3", {64, 0, 128, 0}, "ang 90 wang 180"},
        {"e", {64, 0, 90}, "dir 1 wang 90 sp 5"},
        {"E45", {64, 0, 90}, "dir 2 wang 90 sp 5"},
        {"3", {64, 0, 90}, "ang 90 sp 5"},
        {"e", {64, 0}, "dir 1 wang 90"},
        {"E45", {64, 0}, "dir 2 wang 90"},
        {"3", {64, 0}, "ang 90"},
        {"eE345", {90}, "sp 5"},
        {"eE345", {1, 2, 3, 4, 5, 6}, ""},
    };
    expectTurns({3, 5}, cases);
}

TEST(Incoming, TurnsAndPreyMovesWithThreeByteAngles) {
    // The letter no longer matters and the length alone decides. Lengths 4, 6, 7 and 9 begin with
    // a direction written as a character, '0' to '2'; 3 and 5 begin with an angle. A speed is two
    // bytes in thousandths: 0x1388 is 5000, thus 5.
    const std::vector<CourseCase> cases{
        {"eE345", {'2', 64, 0, 0, 128, 0, 0, 0x13, 0x88}, "dir 2 ang 90 wang 180 sp 5"},
        {"eE345", {'1', 64, 0, 0, 128, 0, 0}, "dir 1 ang 90 wang 180"},
        {"eE345", {'0', 64, 0, 0, 0x13, 0x88}, "dir 0 wang 90 sp 5"},
        {"eE345", {64, 0, 0, 0x13, 0x88}, "ang 90 sp 5"},
        {"eE345", {'2', 64, 0, 0}, "dir 2 wang 90"},
        {"eE345", {64, 0, 0}, "ang 90"},
        {"eE345", {0x13, 0x88}, "sp 5"},
        {"eE345", {}, ""},
        {"eE345", {1}, ""},
        {"eE345", {1, 2, 3, 4, 5, 6, 7, 8}, ""},
    };
    expectTurns({2}, cases);
    // Prey moves end in the same course bytes, even in version 12, which decode uses by default.
    // Their coordinates are coarse: 10 and 20 become 3 * 10 + 1 = 31 and 3 * 20 + 1 = 61.
    for (const CourseCase& c : cases) {
        const auto move =
            decodeAs<PreyMove>(withBytes(Packet('j').u16(9).u16(10).u16(20), c.fields));
        EXPECT_EQ(move.position, (Position{31, 61}));
        EXPECT_EQ(describe(move.course), c.course);
    }
}

TEST(Incoming, MovesByVersionAndLetter) {
    const std::optional<double> same, full = 1;
    // Version 2 sends absolute positions in fifths for all four letters. From version 3 on, g and
    // n are absolute in whole units, while G and N are steps of one byte each, offset by 128: 170
    // gives 42 and 127 gives -1. Only n and N also carry the share that ends up in fam.
    const std::tuple<int, Packet, Position, bool, std::optional<double>> cases[] = {
        {2, Packet('g').u16(7).fifths(1.2, 30000), {1.2, 30000}, false, same},
        {2, Packet('G').u16(7).fifths(1, 2), {1, 2}, false, same},
        {2, Packet('n').u16(7).fifths(1, 2).share(1), {1, 2}, false, full},
        {2, Packet('N').u16(7).fifths(1, 2).share(1), {1, 2}, false, full},
        {3, Packet('g').u16(7).u16(500).u16(600), {500, 600}, false, same},
        {3, Packet('n').u16(7).u16(500).u16(600).share(1), {500, 600}, false, full},
        {3, Packet('G').u16(7).u8(128).u8(0), {0, -128}, true, same},
        {3, Packet('N').u16(7).u8(170).u8(127).share(1), {42, -1}, true, full},
    };
    for (const auto& [version, packet, point, relative, fam] : cases)
        EXPECT_THAT(decodeAs<SnakeMove>(packet, version), FieldsAre(7, point, relative, fam));
}

TEST(Incoming, NewSnakesByVersion) {
    const wire::Snake sent{
        .x = 500, .y = 600, .points = 3, .name = "Ada", .customSkin = "abc", .accessory = 4};
    // The custom skin is on the wire from version 11 and the accessory from version 12; before
    // that the decoder must fill in an empty skin and -1.
    for (auto [version, skinBytes, accessory] : {std::tuple{10, 0, -1}, {11, 3, -1}, {12, 3, 4}}) {
        const auto snake = decodeAs<SnakeAdd>(wire::addSnake(sent, version), version);
        EXPECT_EQ(snake.name, "Ada");
        EXPECT_EQ(std::ssize(snake.customSkin), skinBytes);
        EXPECT_EQ(snake.accessory, accessory);
        // The body comes tail first: an absolute point at 500 - 2 * 40 = 420, then a step of 40
        // for each further point, which ends at the snake's own position.
        EXPECT_THAT(snake.points,
                    ElementsAre(Position{420, 600}, Position{460, 600}, Position{500, 600}));
    }
    // The byte 255 stands for no accessory and must not come out as 255.
    EXPECT_EQ(decodeAs<SnakeAdd>(wire::addSnake({.accessory = 255})).accessory, -1);
}

TEST(Incoming, LengthOrVersionTellsTheVariant) {
    // wire::setup writes 500, 40 and 1300, read here as hundredths (5, 0.4, 13), and then 35, 25
    // and 400, read as thousandths.
    EXPECT_THAT(decodeAs<GameSetup>(wire::setup({.version = 7})),
                FieldsAre(20000, 400, 300, 4.8, 5, 0.4, 13, 0.035, 0.025, 0.4, 7));
    EXPECT_FALSE(decodeAs<GameSetup>(wire::setup({.version = 0})).protocol_version);
    EXPECT_THAT(decodeAs<SnakeShrink>(Packet('r').u16(7)), FieldsAre(7, std::nullopt));
    EXPECT_THAT(decodeAs<SnakeShrink>(Packet('r').u16(7).share(1)), FieldsAre(7, 1));
    EXPECT_THAT(decodeAs<SnakeRemove>(Packet('s').u16(7).u8(1)), FieldsAre(7, true));
    EXPECT_THAT(decodeAs<SnakeRemove>(Packet('s').u16(7).u8(2).u24(0)), FieldsAre(7, false));
    // Sector coordinates take one byte each in version 8. In version 7 they take two, after a
    // leading byte that is 0 here.
    EXPECT_THAT(decodeAs<SectorClear>(Packet('w').u8(3).u8(4), 8), FieldsAre(3, 4));
    EXPECT_THAT(decodeAs<SectorClear>(Packet('w').u8(0).u16(300).u16(4), 7), FieldsAre(300, 4));
    EXPECT_FALSE(decodeAs<FoodEaten>(Packet('c').u16(1).u16(2)).eaterId);
    EXPECT_EQ(decodeAs<FoodEaten>(Packet('c').u16(1).u16(2).u16(7)).eaterId, 7);
    // The letter y has three meanings, told apart by length: an id alone removes prey, two ids
    // mean it was eaten, and the longer form from wire::addPrey adds it.
    EXPECT_THAT(decodeAs<PreyRemove>(Packet('y').u16(9)), FieldsAre(9));
    EXPECT_THAT(decodeAs<PreyEaten>(Packet('y').u16(9).u16(7)), FieldsAre(9, 7));
}

TEST(Incoming, DropsAMessageThatLacksItsLastByte) {
    // Each packet must decode whole and fail one byte shorter, so none may turn into another valid
    // form when cut. That is why the setup has version 0: with a version byte at its end, the cut
    // would leave a valid setup without one.
    for (Packet packet : {
             wire::setup({.version = 0}),
             wire::addSnake({.points = 1}),
             wire::addSnake({.points = 5}),
             wire::addPrey(9, 1, 2),
             Packet('e').u16(7),
             Packet('h').u16(7).share(1),
             Packet('r').u16(7).share(1),
             Packet('N').u16(7).u8(1).u8(1).share(1),
             Packet('s').u16(7).u8(1),
             Packet('l').u8(1).u16(1).u16(1).u16(9).share(0).u8(1).name("Ada"),
             Packet('m').u24(9).share(0).name("Ada"),
             Packet('v').u8(0),
             Packet('p'),
             Packet('F').pellet(1, 2, 3, 4).pellet(1, 2, 3, 4),
             Packet('b').pellet(1, 2, 3, 4),
             Packet('w').u8(3).u8(4),
             Packet('c').u16(1).u16(2).u16(7),
             Packet('j').u16(9).u16(1).u16(2),
         }) {
        SCOPED_TRACE(testing::PrintToString(packet.bytes));
        EXPECT_TRUE(decode(packet));
        packet.bytes.pop_back();
        EXPECT_FALSE(decode(packet));
    }
    // A frame of one byte fails at the outer level, where there is not even an empty message to
    // look at.
    EXPECT_FALSE(decodeFrame(platform::Bytes{0}, 12));
}

TEST(Incoming, DropsWhatCannotWorkOrMeansNothing) {
    // These frames are complete, so decode must return an empty message and not throw. The w
    // message has the length that version 7 accepts above, but its leading byte is 1 instead of 0.
    for (const Packet& packet : {
             wire::setup({.maxPoints = 0}),
             wire::setup({.sectorSize = 0}),
             wire::setup({.turnSpeedTenths = 0}),
             wire::addSnake({.points = 0}, 7),
             Packet('w').u8(1).u16(3).u16(4),
             Packet('f').u8(1).u24(0),
             Packet('z').text("0123456789abcdef"),
             Packet('W').u8(1).u8(2),
         })
        EXPECT_FALSE(decode(packet, 7)) << testing::PrintToString(packet.bytes);
}

} // namespace
