#pragma once

#include "platform/Bytes.h"

#include <cstdint>

namespace velmo {

/// The number that up to four bytes spell, most significant first.
inline std::uint32_t readBigEndian(platform::ByteView bytes) {
    std::uint32_t value = 0;
    for (const std::uint8_t byte : bytes)
        value = value << 8 | byte;
    return value;
}

/// Appends the low `width` bytes of the value, most significant first.
inline void appendBigEndian(platform::Bytes& bytes, std::uint32_t value, int width) {
    for (int shift = 8 * (width - 1); shift >= 0; shift -= 8)
        bytes.push_back(static_cast<std::uint8_t>(value >> shift));
}

} // namespace velmo
