/*
 * Cuts the initial-data text into its fields and decodes a host-data field into a list of items.
 * splitInitialData only slices, and its results point into the caller's text, which must outlive
 * them. decodeHostData takes one such field, descrambles what follows the checksum, checks it and
 * only then expands the repeats.
 */
#include "gaim/net/protocol/InitialData.h"

#include "gaim/Backwards.h"
#include "velmo/Text.h"
#include "velmo/crc/CRC32.h"
#include "velmo/hex/Hex.h"

#include <charconv>

namespace gaim {
namespace {

constexpr std::size_t checksumDigits = 8;

// The producer of the host data holds the same two numbers.
constexpr int firstShift = 13;
constexpr int shiftStep = 6;
constexpr int printableCharacters = '~' - ' ' + 1;

constexpr std::size_t maxRepeatDigits = 5;

// A few bytes of repeats could otherwise ask for gigabytes. Each item counts with its comma.
constexpr std::size_t maxExpandedLength = 65536;

/// Takes one `length|content` off the front; nothing when the text ends before the field does.
std::optional<std::string_view> takeField(std::string_view& text) {
    const std::size_t bar = text.find('|');
    if (bar == std::string_view::npos)
        return std::nullopt;
    const std::string_view rest = text.substr(bar + 1);
    std::size_t length = 0;
    // Characters other than digits are skipped, so a line break before the length does no harm.
    // Checking after each one stops a long number before it can overflow. For example, "3|abcd"
    // yields "abc" and leaves "d".
    for (const char c : text.substr(0, bar)) {
        if (velmo::isDigit(c))
            length = length * 10 + (c - '0');
        if (length > rest.size())
            return std::nullopt;
    }
    text = rest.substr(length);
    return rest.substr(0, length);
}

std::string descramble(std::string text) {
    int shift = firstShift;
    // The shift starts at the last character and grows towards the first. Adding 95 before the
    // remainder keeps it from going negative: a final '-' is 13 places above the space, and 13 +
    // 95 - 13 wraps to 0, a space. Characters outside the printable range stay as they are but
    // still advance the shift.
    for (char& c : backwards(text)) {
        if (c >= ' ' && c <= '~')
            c = static_cast<char>(' ' +
                                  (c - ' ' + printableCharacters - shift) % printableCharacters);
        shift = (shift + shiftStep) % printableCharacters;
    }
    return text;
}

struct Repeat {
    int copies;
    std::string_view item;
};

/// "3*ab" is three times "ab".
Repeat readRepeat(std::string_view item) {
    const std::size_t star = item.find('*');
    // This also covers an item without a star, since npos is larger than any limit. Such items are
    // kept once, as written. A short prefix that is not a number gives no copies.
    if (star > maxRepeatDigits)
        return {1, item};
    int copies = 0;
    const char* const end = item.data() + star;
    const bool isNumber = std::from_chars(item.data(), end, copies).ptr == end;
    return {isNumber ? copies : 0, item.substr(star + 1)};
}

std::vector<std::string> expandItems(std::string_view payload) {
    std::vector<std::string> items;
    std::size_t length = 0;
    for (const std::string_view written : velmo::split(payload, ",")) {
        const auto [copies, item] = readRepeat(written);
        for (int copy = 0; copy < copies; ++copy) {
            length += item.size() + 1;
            // Reaching the limit keeps the items so far: "99999*ab" counts three per copy and
            // stops after 21845.
            if (length > maxExpandedLength)
                return items;
            items.emplace_back(item);
        }
    }
    return items;
}

} // namespace

InitialData splitInitialData(std::string_view text) {
    InitialData data;
    for (std::string_view* field :
         {&data.iosHostData, &data.androidHostData, &data.ipv4List, &data.ipv6List}) {
        // A field that cannot be read ends the split, because the start of the next one depends on
        // its length.
        const auto content = takeField(text);
        if (!content)
            break;
        *field = *content;
    }
    return data;
}

std::optional<std::vector<std::string>> decodeHostData(std::string_view field) {
    if (field.size() < checksumDigits)
        return std::nullopt;
    const std::string payload = descramble(std::string(field.substr(checksumDigits)));
    const std::string checksum = velmo::Hex::hexed(velmo::CRC32::digest(velmo::asBytes(payload)));
    if (velmo::lowerCase(checksum) != velmo::lowerCase(field.substr(0, checksumDigits)))
        return std::nullopt;
    return expandItems(payload);
}

} // namespace gaim
