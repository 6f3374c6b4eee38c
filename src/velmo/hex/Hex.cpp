/*
 * Writes each byte as two digits, high half first, so 0x2F becomes "2F" and no bytes give an empty
 * string.
 */
#include "velmo/hex/Hex.h"

#include <string_view>

namespace velmo {

std::string Hex::hexed(platform::ByteView bytes) {
    constexpr std::string_view digits = "0123456789ABCDEF";
    std::string text;
    for (const std::uint8_t byte : bytes) {
        text += digits[byte >> 4];
        text += digits[byte & 0xF];
    }
    return text;
}

} // namespace velmo
