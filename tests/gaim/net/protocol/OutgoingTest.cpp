/*
 * Compares the bytes of outgoing messages with literal expectations for the versions on either
 * side of the change at 5, and checks the limits on text and skin lengths. The challenge answer
 * contains random capitals, so it is compared in lower case with the answer that wire::answerTo
 * computes independently.
 */
#include "gaim/net/protocol/Outgoing.h"

#include "gaim/net/protocol/Challenge.h"
#include "gaim/net/server/Wire.h"
#include "platform/local/SeededRandom.h"
#include "velmo/Text.h"

#include <gtest/gtest.h>

#include <numbers>

namespace {

using namespace gaim::protocol;
using platform::Bytes;
using std::numbers::pi;

TEST(Outgoing, CommandsShrinkToOneByteInVersionFive) {
    const auto heading = [](double radians, int version) {
        return steer(quantizeHeading(radians, version), version);
    };
    // Half a turn is 0x7FFFFF in the three-byte form of version 4, rounded down from half of
    // 0xFFFFFF.
    const std::pair<Bytes, Bytes> cases[] = {
        {ping(4), {112}},
        {ping(5), {251}},
        {boost(true, 4), {109, 1}},
        {boost(false, 4), {109, 0}},
        {boost(true, 5), {253}},
        {boost(false, 5), {254}},
        {heading(pi, 4), {101, 0x7F, 0xFF, 0xFF}},
        {heading(pi, 5), {125}},
        {heading(2 * pi, 5), {250}}, // Never the ping's byte.
        {victoryMessage("gg", 4), {118, 'g', 'g'}},
        {victoryMessage("gg", 5), {255, 118, 'g', 'g'}},
    };
    for (const auto& [sent, expected] : cases)
        EXPECT_EQ(sent, expected);
    // The text is cut to 140 bytes; the two in front are 255 and 118.
    EXPECT_EQ(victoryMessage(std::string(141, 'x'), 5).size(), 2u + 140);
}

TEST(Outgoing, LoginKeepsItsFieldsWithinTheirLimits) {
    EXPECT_EQ(login({.skin = 8}), (Bytes{115, 11, 8, 0, 0, 255}));
    // The skin is one byte, so 259 goes out as 259 - 256 = 3; the 2 after it is the length of the
    // name.
    EXPECT_EQ(login({.skin = 259, .name = "Al", .accessory = 4, .customSkin = {7, 9}}),
              (Bytes{115, 11, 3, 2, 'A', 'l', 0, 4, 7, 9}));

    const Bytes longest = login({.name = std::string(30, 'x'), .customSkin = Bytes(250)});
    EXPECT_EQ(longest[3], 24);
    EXPECT_EQ(longest.size(), 6u + 24 + 250);
    // A custom skin over 250 bytes is left out entirely, whereas a name that is too long is cut to
    // 24.
    EXPECT_EQ(login({.customSkin = Bytes(251)}).size(), 6u);
}

TEST(Challenge, IsAnsweredAsAServerExpectsInMixedCase) {
    platform::SeededRandom random(1);
    Bytes challenge{0, 1, 2};
    int capitals = 0;
    for (int round = 0; round < 100; ++round) {
        challenge.push_back(static_cast<std::uint8_t>(random.below(256)));
        const Bytes answer = challengeAnswer(challenge, random);
        ASSERT_EQ(velmo::lowerCase(velmo::asText(answer)), wire::answerTo(challenge));
        capitals += std::ranges::count_if(answer, [](char c) { return c <= 'Z'; });
    }
    // A hundred answers of 8 letters make 800, half of them capitals on average. The deviation is
    // about 14, so 60 leaves ample room.
    EXPECT_NEAR(capitals, 400, 60);
}

} // namespace
