#include "velmo/Text.h"
#include "velmo/crc/CRC32.h"
#include "velmo/hex/Hex.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <random>

namespace {

TEST(CRC32, AgreesWithZlib) {
    std::mt19937 random(1);
    platform::Bytes bytes;
    while (bytes.size() < 1000) {
        const auto expected = crc32_z(0, bytes.data(), bytes.size());
        ASSERT_EQ(static_cast<std::uint32_t>(velmo::CRC32::calculate(bytes)), expected);
        bytes.push_back(static_cast<std::uint8_t>(random()));
    }
}

TEST(CRC32, ReadsAsEightUpperCaseDigits) {
    EXPECT_EQ(velmo::Hex::hexed(velmo::CRC32::digest(velmo::asBytes("123456789"))), "CBF43926");
    EXPECT_EQ(velmo::Hex::hexed(velmo::CRC32::digest({})), "00000000");
}

} // namespace
