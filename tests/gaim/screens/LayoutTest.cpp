/*
 * Launches the game at two stage sizes and checks where the buttons lie, in logical units with the
 * origin at the centre of the screen. Buttons seen together must lie wholly on the screen and
 * clear of each other. Parked ones must be out of reach of a touch, padding included. The stage
 * size has to be set before launch().
 */
#include "support/FlowTest.h"

namespace gaim {
namespace {

using display::Rect;

// The comparisons are strict, so boxes that share just an edge do not overlap: a right edge at 100
// is clear of a left edge at 100.
bool overlap(const Rect& a, const Rect& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

struct Shape {
    int width;
    int height;
    double settingsInset; ///< From the left edge.
};

class Layout : public support::FlowTest, public testing::WithParamInterface<Shape> {};

TEST_P(Layout, KeepsButtonsOnTheScreenAndApartAndTheParkedOnesOutOfReach) {
    stageWidth = GetParam().width;
    stageHeight = GetParam().height;
    launch();
    const LogicalScreen& screen = main().screen;
    const Rect whole{-screen.mww2, -screen.mhh2, screen.mww2, screen.mhh2};
    auto& all = screens();

    // Buttons are compared within a row, not between rows. The OK buttons of skins and themes are
    // left out because they share a place with the video button. pvpbtn is null when is_android is
    // off, so this table needs that flag on.
    const std::vector<const Btn*> seenTogether[] = {
        {&all.menu.playbtn, &all.menu.offlinebtn, &all.menu.FreeSkinBtn, &all.menu.skinbtn,
         &all.menu.selectthemesbtn, &all.menu.settingsbtn, &all.menu.MenuRateBtn},
        {&all.settings.sfabtn, &all.settings.sffbtn, &all.settings.sfjbtn, all.settings.pvpbtn,
         &all.settings.settingsokbtn},
        {&all.skins.prevskinbtn, &all.skins.nextskinbtn, &all.skins.unlockskinbtn,
         &all.skins.Back_Skin_Btn},
        {&all.themes.prevBgButton, &all.themes.nextBgButton, &all.themes.watchVideoButton},
        {&all.startSize.smallSnakebtn, &all.startSize.bigSnakebtn},
        {&all.continuePrompt.noButton, &all.continuePrompt.yesButton},
        {&all.rate.noButton, &all.rate.yesButton},
        {all.effects.choices[0], all.effects.choices[1], &all.effects.okButton},
        {all.foodLook.choices[0], all.foodLook.choices[1], all.foodLook.choices[2],
         &all.foodLook.okButton},
    };
    for (const auto& buttons : seenTogether) {
        for (const Btn* button : buttons) {
            const Rect box = boundsOf(*button);
            SCOPED_TRACE(testing::Message() << "the button at " << box.left << ", " << box.top);
            EXPECT_TRUE(whole.contains(box.left, box.top) && whole.contains(box.right, box.bottom));
            // The button meets itself here too and must overlap itself, which also fails a box
            // without width or height.
            for (const Btn* other : buttons)
                EXPECT_EQ(overlap(box, boundsOf(*other)), other == button);
        }
    }

    for (const Btn* parked : {&all.menu.FreeThemeBtn, &all.menu.soundsoffbtn, &all.menu.soundsonbtn,
                              &all.menu.Effectsbtn, &all.menu.FoodItemBtn, &all.settings.spnbtn,
                              &all.skins.buildskinbtn, &all.skins.selectcosmeticbtn,
                              &all.themes.Back_Theme_Btn, &all.startSize.dontAskSnakebtn}) {
        // A touch counts beyond the picture by the padding, so a picture just off the screen could
        // still be pressed.
        const Rect reach = boundsOf(*parked).grown(parked->touch_padding);
        EXPECT_FALSE(overlap(reach, whole)) << reach.left << ", " << reach.top;
    }

    EXPECT_NEAR(boundsOf(all.menu.settingsbtn).left - screen.left(), GetParam().settingsInset,
                0.01);
}

// The width becomes the name of the case, and those names must be unique: a second shape 1280 wide
// would need another naming rule.
INSTANTIATE_TEST_SUITE_P(Screens, Layout,
                         testing::Values(Shape{1280, 720, 2}, Shape{2400, 1080, 38}),
                         [](const auto& shape) { return std::to_string(shape.param.width); });

} // namespace
} // namespace gaim
