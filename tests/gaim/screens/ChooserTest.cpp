/*
 * Drives the skin and theme choosers by taps and checks that unlocking and keeping are separate
 * steps: a watched video unlocks what is shown, and OK stores the choice. Presses are judged by
 * the live look or theme index, by which of two buttons is on offer, and by the stored values. A
 * second launch() then shows what the store brings back. newEvents() hands over what was reported
 * since its last call, so a test empties it before judging a later press alone.
 */
#include "support/FlowTest.h"

namespace gaim {
namespace {

using testing::ElementsAre;

class Choosers : public support::FlowTest {
protected:
    SkinChooser& skins() { return screens().skins; }
    SelectThemesLayer& themes() { return screens().themes; }
    int shownSkin() { return player().look.rcv; }
    int shownTheme() { return main().settings.currentBgIndex; }

    /// OK and the video button share a place.
    static bool offersOnly(const Btn& offered, const Btn& other) {
        // All four conditions count, so locked and free are not opposites: with both buttons
        // visible, or neither, skinLocked() and skinFree() are both false.
        return offered.holder.visible && !offered.disabled() && !other.holder.visible &&
               other.disabled();
    }

    bool skinLocked() { return offersOnly(skins().unlockskinbtn, skins().skinokbtn); }
    bool skinFree() { return offersOnly(skins().skinokbtn, skins().unlockskinbtn); }
    bool themeLocked() { return offersOnly(themes().watchVideoButton, themes().okButton); }
    bool themeFree() { return offersOnly(themes().okButton, themes().watchVideoButton); }

    void tapTimes(const Btn& button, int times) {
        while (times-- > 0)
            tap(button);
    }
};

TEST_F(Choosers, ASkinIsUnlockedByAVideoKeptByOkAndWornInTheNextRun) {
    launch();
    tapAndSettle(menu().skinbtn);
    EXPECT_FALSE(nameShown());
    EXPECT_EQ(shownSkin(), 1);
    tapTimes(skins().prevskinbtn, 2);
    EXPECT_EQ(shownSkin(), 127);
    // The skins form a ring from 0 to 127. Two steps back from 1 gave 0 and then 127; of these
    // nine steps the first wraps to 0 and the other eight reach 8, the last skin before the locked
    // 9.
    tapTimes(skins().nextskinbtn, 9);
    EXPECT_EQ(shownSkin(), 8);
    EXPECT_TRUE(skinFree());
    tap(skins().nextskinbtn);
    EXPECT_TRUE(skinLocked());

    tapTimes(skins().nextskinbtn, 3);
    tap(skins().unlockskinbtn);
    closeAdCard();
    EXPECT_TRUE(skinLocked());
    // Closing the card early earned nothing, so the video is asked for again. The event list below
    // therefore has two clicks but one reward.
    tap(skins().unlockskinbtn);
    watchVideo();
    EXPECT_TRUE(skinFree());
    EXPECT_EQ(stored().text("snake_skin_12"), "1");
    EXPECT_EQ(stored().text("snakercv"), "") << "only OK keeps it";

    tap(skins().skinokbtn);
    ASSERT_TRUE(reachesMenu());
    EXPECT_EQ(stored().text("snakercv"), "12");
    // No accessory was picked: 2 came with skin 12, and OK stores it beside the skin number.
    EXPECT_EQ(stored().text("cosmetic"), "2");
    EXPECT_THAT(newEvents(),
                ElementsAre(click("BTN_Skins"), click("BTN_UnlockSkin"), click("BTN_UnlockSkin"),
                            rewardEvent, "progression start unlockSkin"));

    launch();
    tapAndSettle(menu().skinbtn);
    EXPECT_EQ(shownSkin(), 12);
    EXPECT_EQ(player().look.accessory, 2);
    EXPECT_TRUE(skinFree());
    // Paging to 6 changes the live look, so the run below would show 6 if Back kept it.
    tapTimes(skins().prevskinbtn, 6);
    tap(skins().Back_Skin_Btn);
    ASSERT_TRUE(reachesMenu());
    EXPECT_THAT(newEvents(), ElementsAre(click("BTN_Skins"), click("BTN_SkinsToMenu")));
    playOnline();
    EXPECT_EQ(shownSkin(), 12) << "Back keeps nothing";
    EXPECT_TRUE(main().layers.stats_layer.visible);
}

TEST_F(Choosers, FreeSkinPlaysAVideoForTheFirstLockedSkin) {
    // With 13 left out, counting the unlocked skins from 9 would lead to 14, and stepping past the
    // highest one to 15. A search for the first locked skin has to stop at 13.
    for (const int skin : {9, 10, 11, 12, 14})
        stored().flushed.emplace("snake_skin_" + std::to_string(skin), "1");
    launch();
    tap(menu().FreeSkinBtn);
    EXPECT_EQ(shownSkin(), 13);
    EXPECT_EQ(player().look.accessory, 3);
    EXPECT_TRUE(skinLocked());
    watchVideo();
    EXPECT_TRUE(skinFree());
    EXPECT_EQ(stored().text("snake_skin_13"), "1");
    EXPECT_THAT(newEvents(), ElementsAre(click("BTN_UnlockSkin_Menu"), rewardEvent,
                                         "progression start unlockSkin"));
    tap(skins().Back_Skin_Btn);
    ASSERT_TRUE(reachesMenu());

    // 13 has just been won and 14 was stored before the launch, so this loop leaves 127 as the one
    // locked skin.
    for (int skin = 15; skin < 127; ++skin)
        main().store.unlockSnakeSkin(skin);
    tap(menu().FreeSkinBtn);
    EXPECT_EQ(shownSkin(), 127) << "the last skin can be won too";
    EXPECT_TRUE(skinLocked());
    watchVideo();
    EXPECT_EQ(stored().text("snake_skin_127"), "1");
    tap(skins().prevskinbtn);
    tap(skins().skinokbtn);
    ASSERT_TRUE(reachesMenu());

    // Nothing is left to win: no video, and the chooser opens as Skins opens it.
    newEvents();
    tap(menu().FreeSkinBtn);
    EXPECT_FALSE(adCardShown());
    EXPECT_EQ(shownSkin(), 126);
    EXPECT_TRUE(skinFree());
    EXPECT_THAT(newEvents(), ElementsAre(click("BTN_UnlockSkin_Menu")));
}

TEST_F(Choosers, AThemeIsUnlockedByAVideoAndKeptByOk) {
    launch();
    tapAndSettle(menu().selectthemesbtn);
    EXPECT_TRUE(themeFree());
    tap(themes().prevBgButton);
    EXPECT_EQ(shownTheme(), 20);
    // Themes wrap too: one step back from 0 gave 20, and two steps forward pass 0 and end at 1.
    tapTimes(themes().nextBgButton, 2);
    EXPECT_EQ(shownTheme(), 1);
    EXPECT_TRUE(themeLocked());

    tapTimes(themes().nextBgButton, 4);
    tap(themes().watchVideoButton);
    closeAdCard();
    EXPECT_TRUE(themeLocked());
    tap(themes().watchVideoButton);
    watchVideo();
    EXPECT_TRUE(themeFree());
    EXPECT_EQ(stored().text("theme_id_5"), "1");
    EXPECT_EQ(stored().text("current_theme"), "");

    tap(themes().okButton);
    ASSERT_TRUE(reachesMenu());
    EXPECT_EQ(stored().text("current_theme"), "5");
    // Two presses of the video button give one click here, while the skin chooser reports both of
    // its own.
    EXPECT_THAT(newEvents(), ElementsAre(click("BTN_UnlockTheme"), rewardEvent,
                                         "progression start unlockTheme"));

    launch();
    tap(menu().selectthemesbtn);
    EXPECT_EQ(shownTheme(), 5);
    EXPECT_TRUE(themeFree());
}

TEST_F(Choosers, WithoutAVideoNothingIsUnlocked) {
    settings.ads.rewarded_seconds = 0;
    launch();
    tapAndSettle(menu().FreeSkinBtn);
    tapAndSettle(skins().unlockskinbtn);
    EXPECT_TRUE(skinLocked());
    tap(skins().Back_Skin_Btn);
    ASSERT_TRUE(reachesMenu());

    tapAndSettle(menu().selectthemesbtn);
    tap(themes().nextBgButton);
    tapAndSettle(themes().watchVideoButton);
    EXPECT_TRUE(themeLocked());
    // The presses are reported although no video came; what must be missing is the reward event
    // and the progression after it.
    EXPECT_THAT(newEvents(), ElementsAre(click("BTN_UnlockSkin_Menu"), click("BTN_UnlockSkin"),
                                         click("BTN_SkinsToMenu"), click("BTN_UnlockTheme")));
}

TEST_F(Choosers, LeaveAWorkingMenuHoweverSoonTheyAreClosedOrOpenedAgain) {
    launch();
    for (const auto& [opener, ok] : {std::pair{&menu().skinbtn, &skins().skinokbtn},
                                     {&menu().selectthemesbtn, &themes().okButton}}) {
        tap(*opener);
        tap(*ok);
        ASSERT_TRUE(reachesMenu()) << "closed before the menu had left";

        tapAndSettle(*opener);
        tap(*ok);
        // The run turns idle while the chooser is still previewing. The opener is pressed in that
        // gap, and the menu must come back without another OK.
        ASSERT_TRUE(runUntil([this] { return main().run.idle(); }));
        ASSERT_TRUE(main().previewing()) << "the menu is back before the chooser has gone";
        flick(*opener);
        ASSERT_TRUE(reachesMenu());
    }
}

} // namespace
} // namespace gaim
