/*
 * Checks how setSkin() turns a skin number, or the bytes of a custom skin, into a Look: colours,
 * antenna bulb, eyes, accessory and steering arrow. lookOf() builds a fresh Look that already
 * wears an accessory, so a test can tell a skin that leaves it from one that takes it off.
 * withHeader() puts the eight header bytes before pairs of run length and colour, the form that
 * readBuildSkinData() reads and getBuildSkinData() writes.
 */
#include "gaim/skins/Look.h"

#include "gaim/skins/BuildSkinData.h"
#include "support/FixedRandom.h"

#include <gmock/gmock.h>

#include <set>

namespace gaim {
namespace {

using platform::Bytes;
using testing::ElementsAre;

constexpr int wornBefore = 0; ///< An accessory that no skin brings.

Look lookOf(int skin, const Bytes& custom = {}) {
    Look look;
    look.accessory = wornBefore;
    // The last argument is the place where an antenna is set down; EveryBulbHangsOnExactlyOne
    // looks for it in the last node.
    setSkin(look, skin, custom, {100, 200});
    return look;
}

Bytes withHeader(Bytes runs) {
    runs.insert(runs.begin(), {255, 255, 255, 0, 0, 0, 128, 128});
    return runs;
}

TEST(Palette, RepeatsItsBaseColours) {
    // Entries 50 apart share a colour in this sample: 0 and 50 are both 0xC080FF, 45 and 95 both
    // 0xFFA060.
    for (const auto& [number, color] : {std::pair{0, 0xC080FFu},
                                        {39, 0x6828AA},
                                        {45, 0xFFA060},
                                        {50, 0xC080FF},
                                        {95, 0xFFA060},
                                        {114, 0x6475FF}})
        EXPECT_EQ(palette[number], color) << number;
}

TEST(NumberedSkin, HasItsColourBulbAndAccessory) {
    struct Case {
        int skin, color, bulb, accessory;
    };
    constexpr int none = noAccessory;
    // Marks the skins that do not touch the accessory, whereas `none` marks those that remove it.
    constexpr int kept = wornBefore;
    // The rows sit around the points where the rule changes. In them, skins up to 57 use their own
    // number as colour, 58 to 115 subtract 58 (63 gives 5) and 116 to 127 subtract 86 (123 gives
    // 37). The last two rows show that larger numbers still give a valid colour.
    constexpr Case cases[] = {
        {0, 0, none, none},    {10, 10, none, none},  {11, 11, none, 1},     {14, 14, none, 4},
        {15, 15, 1, none},     {17, 17, 3, none},     {18, 18, 4, kept},     {19, 19, 6, kept},
        {23, 23, 10, kept},    {24, 24, 11, none},    {26, 26, 13, kept},    {27, 27, none, none},
        {28, 28, 14, kept},    {29, 29, 15, none},    {57, 57, 43, none},    {58, 0, 44, none},
        {63, 5, 49, none},     {79, 21, 65, none},    {81, 23, none, none},  {82, 24, none, kept},
        {90, 32, none, kept},  {91, 33, none, none},  {98, 40, none, kept},  {100, 42, none, none},
        {101, 43, none, kept}, {115, 57, none, kept}, {116, 30, none, kept}, {122, 36, none, kept},
        {123, 37, 71, none},   {127, 41, 75, none},   {128, 2, none, kept},  {255, 3, none, kept}};
    for (const auto& [skin, color, bulb, accessory] : cases) {
        SCOPED_TRACE(testing::Message() << "skin " << skin);
        const Look look = lookOf(skin);
        EXPECT_THAT(look.rbcs, ElementsAre(color));
        EXPECT_EQ(look.cv, color);
        // A missing antenna is read as `none`, so one column covers both cases.
        EXPECT_EQ(look.antenna ? look.antenna->bulb : none, bulb);
        EXPECT_EQ(look.eyes.eca, bulb == none ? 0.75 : 1);
        EXPECT_EQ(look.accessory, accessory);
    }
}

TEST(NumberedSkin, EveryBulbHangsOnExactlyOne) {
    // A multiset keeps duplicates, so a bulb worn by two skins counts as 2 and fails, just like
    // one that no skin wears.
    std::multiset<int> worn;
    for (int skin = 0; skin <= max_skin_cv; ++skin) {
        if (const Look look = lookOf(skin); look.antenna) {
            worn.insert(look.antenna->bulb);
            EXPECT_EQ(look.antenna->nodes.back().position, (Vec{100, 200}));
        }
    }
    // Goes one past lastBulb and asks isBulb() for each number, so numbers that are no bulb must
    // be worn by nobody.
    for (int bulb = 0; bulb <= lastBulb + 1; ++bulb)
        EXPECT_EQ(worn.count(bulb), isBulb(bulb) ? 1u : 0u) << "bulb " << bulb;
}

TEST(NumberedSkin, AFewHaveQuirksThatTheNextSkinDoesNotInherit) {
    struct Case {
        int skin;
        // The defaults are the ordinary look; each row below names only what its skin changes.
        Color eye = 0xFFFFFF, pupil = 0;
        double pupilRadius = 3.5, swell = 0;
        bool oneEye = false, dense = false;
    };
    // One Look serves all rows, so whatever setSkin() fails to reset shows up in the next one. The
    // closing skin 0 expects plain defaults and no antenna.
    Look look;
    for (const Case& expected : {Case{.skin = 27, .swell = 0.06, .oneEye = true},
                                 {.skin = 44, .eye = 0xB4B4B4},
                                 {.skin = 60, .dense = true},
                                 {.skin = 63, .eye = 0, .pupil = 0xCCCCCC, .pupilRadius = 2.5},
                                 {.skin = 64, .eye = 0xFFFF80},
                                 {.skin = 122, .swell = 0.06, .oneEye = true},
                                 {.skin = 90, .oneEye = true},
                                 {.skin = 0}}) {
        SCOPED_TRACE(testing::Message() << "skin " << expected.skin);
        setSkin(look, expected.skin, {}, {});
        EXPECT_EQ(look.eyes.ec, expected.eye);
        EXPECT_EQ(look.eyes.ppc, expected.pupil);
        EXPECT_EQ(look.eyes.pr, expected.pupilRadius);
        EXPECT_EQ(look.eyes.one_eye, expected.oneEye);
        EXPECT_EQ(look.eyes.pma, expected.oneEye ? 4 : 2.3);
        EXPECT_EQ(look.swell, expected.swell);
        EXPECT_EQ(look.drez, expected.dense);
    }
    EXPECT_FALSE(look.antenna);
}

TEST(SteeringArrow, IsAPalerShadeOfTheHeadUnlessThatIsTooDark) {
    // The colour is a uint8_t so that it fits into the braces of Bytes without narrowing;
    // int{color} then prints it as a number and not as a character.
    for (const auto& [color, arrow] : {std::pair<std::uint8_t, Color>{7, 0xFF7070},
                                       {21, 0x7B5AD0},
                                       {28, 0xFF7070},
                                       {29, 0xCCCCCC},
                                       {36, 0xFF4040},
                                       {37, 0x8EA0FF},
                                       {79, 0x585858}})
        EXPECT_EQ(lookOf(0, withHeader({1, color})).arrow_color, arrow) << int{color};
}

TEST(CustomSkin, TakesThePlaceOfTheNumberedOne) {
    // Read as pairs: three of 7, none of 9, two of 200, which is no colour and is dropped, and one
    // of 11. That leaves 7, 7, 7, 11.
    const Look look = lookOf(63, withHeader({3, 7, 0, 9, 2, 200, 1, 11}));
    EXPECT_THAT(look.rbcs, ElementsAre(7, 7, 7, 11));
    EXPECT_TRUE(look.cusk);
    EXPECT_EQ(look.cv, 7);
    // The number is still remembered, but skin 63's bulb is not worn and its removal of the
    // accessory does not happen.
    EXPECT_EQ(look.rcv, 63);
    EXPECT_FALSE(look.antenna);
    EXPECT_EQ(look.accessory, wornBefore);
}

TEST(CustomSkin, WithoutAUsableRunLeavesTheNumberedOne) {
    // In turn: shorter than the header, a header alone, a length without its colour, and an empty
    // run followed by one of colour 101, which does not exist.
    for (const Bytes& bytes :
         {Bytes{1, 2}, withHeader({}), withHeader({4}), withHeader({0, 5, 3, 101})}) {
        const Look look = lookOf(12, bytes);
        EXPECT_FALSE(look.cusk);
        EXPECT_THAT(look.rbcs, ElementsAre(12));
    }
}

TEST(CustomSkin, IsReadAsFarAsItGoesWhateverItsHeader) {
    // The header's values are not checked, only skipped. Colour 100 is still accepted, where 101
    // above is not, and the lone 5 at the end has no colour and is ignored.
    EXPECT_THAT(readBuildSkinData(Bytes{9, 9, 9, 9, 9, 9, 9, 9, 2, 100, 5}), ElementsAre(100, 100));
}

TEST(CustomSkin, IsWrittenAsRunsOfOneColour) {
    struct Case {
        std::vector<int> segments;
        bool preview;
        Bytes runs;
    };
    support::FixedRandom random;
    // Equal neighbours become one run, but the second group of 3 starts a new one. A preview gets
    // the pair 250, 40 appended, even with no segments. A length has to fit into a byte, so 300
    // segments of 8 come out as a single run of 255.
    for (const auto& [segments, preview, runs] : {Case{{3, 3, 5, 3}, false, {2, 3, 1, 5, 1, 3}},
                                                  {{3, 3, 5, 3}, true, {2, 3, 1, 5, 1, 3, 250, 40}},
                                                  {{}, true, {250, 40}},
                                                  {{}, false, {}},
                                                  {std::vector(300, 8), false, {255, 8}}})
        EXPECT_EQ(getBuildSkinData(segments, preview, random), withHeader(runs));
}

} // namespace
} // namespace gaim
