/*
 * Computes the common reflected CRC-32 a byte at a time from a table built at compile time, as a
 * signed number or as four bytes, most significant first.
 */
#include "velmo/crc/CRC32.h"

#include "velmo/BigEndian.h"

#include <array>

namespace velmo {
namespace {

constexpr std::uint32_t reflectedPolynomial = 0xEDB88320;

/// Entry i is the register after eight shifts from i.
constexpr auto table = [] {
    std::array<std::uint32_t, 256> entries{};
    for (std::uint32_t i = 0; i < entries.size(); ++i) {
        // Entry 128 shows the steps: seven shifts bring it down to 1, and the eighth drops that
        // bit and leaves the polynomial itself.
        std::uint32_t crc = i;
        for (int shift = 0; shift < 8; ++shift)
            crc = (crc >> 1) ^ (crc & 1 ? reflectedPolynomial : 0);
        entries[i] = crc;
    }
    return entries;
}();

} // namespace

std::int32_t CRC32::calculate(platform::ByteView bytes) {
    std::uint32_t crc = 0xFFFFFFFF;
    for (const std::uint8_t byte : bytes)
        crc = (crc >> 8) ^ table[(crc ^ byte) & 0xFF];
    // The final inversion undoes the starting value when there are no bytes, so empty input gives
    // 0.
    return static_cast<std::int32_t>(~crc);
}

platform::Bytes CRC32::digest(platform::ByteView bytes) {
    platform::Bytes result;
    appendBigEndian(result, static_cast<std::uint32_t>(calculate(bytes)), 4);
    return result;
}

} // namespace velmo
