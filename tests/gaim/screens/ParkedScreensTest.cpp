// What no touch can open. A test presses the opener itself, and goes on by touch from there.

#include "support/FlowTest.h"

namespace gaim {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// Reaches screens whose openers lie off the screen. After open() the tests tap as a player would,
// so the buttons inside have to be on the screen and enabled.
class Parked : public support::FlowTest {
protected:
    SkinChooser& skins() { return screens().skins; }

    // clicked() goes past the touch code, which is why the disabled state is checked here first. A
    // failed ASSERT leaves just this function; the test itself carries on.
    void open(const Btn& parked) {
        ASSERT_FALSE(parked.disabled());
        parked.clicked();
        settle();
    }

    // Each number is an index into the builder's entries and lays one segment when tapped. The
    // builder must be open, and at() throws for an index it does not have.
    void pickColors(std::initializer_list<int> colors) {
        for (const int color : colors)
            tap(*skins().builder.entries.at(color));
    }

    // Reads back what was stored, not the live look, so it tells a kept skin from one that is
    // merely shown.
    std::vector<int> storedSegments() { return readBuildSkinData(main().store.customSkin()); }
};

TEST_F(Parked, TheBuilderLaysASkinThatRunsWearUntilAnotherIsPagedTo) {
    launch();
    tapAndSettle(menu().skinbtn);
    // Counted before the builder first opens, to prove later that closing it leaves none of its
    // pictures in the layer.
    const std::size_t pictures = main().layers.skin_layer.children().size();

    open(skins().buildskinbtn);
    ASSERT_THAT(skins().builder.entries, SizeIs(101));
    tapAndSettle(skins().skinokbtn);
    EXPECT_EQ(stored().get("want_custom_skin"), platform::StoreValue(false)) << "nothing was laid";
    EXPECT_FALSE(player().look.cusk);

    open(skins().buildskinbtn);
    pickColors({10, 11});
    // Takes back all that was laid so far: 10 and 11 are missing from the stored skin, while the
    // repeated 12 laid afterwards stays.
    tap(*skins().builder.revertskinbtn);
    pickColors({12, 12, 36, 88});
    tapAndSettle(skins().skinokbtn);
    EXPECT_TRUE(skins().active()) << "that OK was the builder's";
    EXPECT_THAT(storedSegments(), ElementsAre(12, 12, 36, 88));
    EXPECT_THAT(player().look.rbcs, ElementsAre(12, 12, 36, 88));
    EXPECT_THAT(main().layers.skin_layer.children(), SizeIs(pictures));

    open(skins().buildskinbtn);
    pickColors({60});
    tapAndSettle(skins().Back_Skin_Btn);
    EXPECT_TRUE(skins().active());
    EXPECT_THAT(storedSegments(), SizeIs(4)) << "Back stores nothing";

    open(skins().buildskinbtn);
    // Four segments are stored already and the limit is 44, so 40 of these taps count and the last
    // ten add nothing.
    for (int i = 0; i < 50; ++i)
        pickColors({60});
    tapAndSettle(skins().skinokbtn);
    const std::vector<int> segments = storedSegments();
    ASSERT_THAT(segments, SizeIs(44));
    EXPECT_EQ(segments[3], 88) << "it carries on from the stored skin";

    // With the builder closed, the same button is the chooser's OK again and leads to the menu.
    tap(skins().skinokbtn);
    ASSERT_TRUE(reachesMenu());
    playOnline();
    EXPECT_EQ(player().look.rbcs, segments);
    die();
    ASSERT_TRUE(reachesMenu());

    tapAndSettle(menu().skinbtn);
    EXPECT_TRUE(player().look.cusk);
    // Paging gives up the custom skin at once, in the look and in the store, without waiting for
    // OK.
    tap(skins().nextskinbtn);
    EXPECT_FALSE(player().look.cusk);
    EXPECT_EQ(stored().get("want_custom_skin"), platform::StoreValue(false));
}

TEST_F(Parked, TheBuilderKeepsTheSkinNumberAndItsCancelPutsTheKeptLookBack) {
    stored().flushed = {{"snakercv", "5"}};
    launch();
    // An ASSERT in here leaves the lambda and not the test, so a failure to reach the menu also
    // skips the run but lets the later checks go on.
    const auto keepAndPlay = [this] {
        tap(skins().skinokbtn);
        ASSERT_TRUE(reachesMenu());
        playOnline();
    };

    tapAndSettle(menu().skinbtn);
    open(skins().buildskinbtn);
    pickColors({12, 36});
    tapAndSettle(skins().Back_Skin_Btn);
    EXPECT_FALSE(player().look.cusk) << "only skin 5 was kept";
    keepAndPlay();
    EXPECT_EQ(stored().text("snakercv"), "5");
    EXPECT_EQ(player().look.rcv, 5);
    EXPECT_FALSE(player().look.cusk);
    die();
    ASSERT_TRUE(reachesMenu());

    tapAndSettle(menu().skinbtn);
    open(skins().buildskinbtn);
    pickColors({12, 36});
    tapAndSettle(skins().skinokbtn);
    keepAndPlay();
    EXPECT_EQ(stored().text("snakercv"), "5") << "the builder's OK keeps the number";
    EXPECT_THAT(player().look.rbcs, ElementsAre(12, 36));
    die();
    ASSERT_TRUE(reachesMenu());

    // Paged away from, the custom skin is not worn; a builder opened and cancelled leaves it so.
    tapAndSettle(menu().skinbtn);
    // One step from the kept 5 shows 6. Cancelling the builder must return to this state and not
    // to the custom skin stored earlier.
    tap(skins().nextskinbtn);
    open(skins().buildskinbtn);
    tapAndSettle(skins().Back_Skin_Btn);
    EXPECT_FALSE(player().look.cusk);
    keepAndPlay();
    EXPECT_EQ(stored().get("want_custom_skin"), platform::StoreValue(false));
    EXPECT_EQ(player().look.rcv, 6);
    EXPECT_FALSE(player().look.cusk);
}

TEST_F(Parked, ThePickerOffersFourAccessoriesAndNoneAndGoesWithItsChooser) {
    launch();
    tapAndSettle(menu().skinbtn);
    open(skins().selectcosmeticbtn);
    std::vector<int> offered;
    // The entries are tapped in order, and each tap must change the look at once. The first four
    // stand at the index of their accessory, which is why at(3) below picks accessory 3.
    for (const Btn* entry : skins().picker.entries) {
        tap(*entry);
        offered.push_back(player().look.accessory);
    }
    EXPECT_THAT(offered, ElementsAre(0, 1, 2, 3, noAccessory));
    tap(skins().nextskinbtn);
    EXPECT_EQ(player().look.rcv, 1) << "the arrows have faded away";

    // Back closes just the picker while it is open and empties its entries, so pointers taken from
    // them must not be used after this.
    tapAndSettle(skins().Back_Skin_Btn);
    EXPECT_TRUE(skins().active());
    EXPECT_THAT(skins().picker.entries, IsEmpty());

    open(skins().selectcosmeticbtn);
    tap(*skins().picker.entries.at(3));
    // Unlike the builder's OK, this one closes picker and chooser together: one tap is enough to
    // reach the menu.
    tap(skins().skinokbtn);
    ASSERT_TRUE(reachesMenu());
    EXPECT_EQ(stored().text("cosmetic"), "3");
    EXPECT_THAT(skins().picker.entries, IsEmpty());

    tapAndSettle(menu().skinbtn);
    EXPECT_EQ(player().look.accessory, 3);
    // The arrows faded for the picker, and must be back in full when the chooser opens again.
    EXPECT_EQ(skins().nextskinbtn.ii.alpha, 1);
}

TEST_F(Parked, EffectsFoodLookAndNamesAreRemembered) {
    launch();
    open(menu().Effectsbtn);
    EXPECT_FALSE(nameShown());
    tap(*screens().effects.choices.at(1));
    tap(screens().effects.okButton);
    ASSERT_TRUE(reachesMenu());

    tapAndSettle(menu().settingsbtn);
    open(screens().settings.spnbtn);
    EXPECT_FALSE(screens().settings.spn_ch_ii.visible);

    // One over the other: each comes and goes by itself.
    open(menu().FoodItemBtn);
    EXPECT_EQ(main().layers.FoodItem_layer.alpha, 1);
    tap(*screens().foodLook.choices.at(2));
    tapAndSettle(screens().foodLook.okButton);
    EXPECT_FALSE(main().layers.FoodItem_layer.visible);
    EXPECT_EQ(main().layers.settings_layer.alpha, 1);
    EXPECT_FALSE(nameShown()) << "the settings still cover the menu";
    tap(screens().settings.settingsokbtn);
    ASSERT_TRUE(reachesMenu());

    // The stored number is the index of the choice plus one: choice 1 is kept as 2, and choice 2
    // as 3.
    EXPECT_EQ(stored().text("Econtrol_mode"), "2");
    EXPECT_EQ(stored().text("Fcontrol_mode"), "3");
    EXPECT_EQ(stored().text("show_player_names"), "no");
    // Effects, food look and names report nothing; the two clicks come from opening and closing
    // the settings.
    EXPECT_THAT(newEvents(), ElementsAre(click("BTN_Settings"), click("BTN_SettingsOK")));

    launch();
    // After the restart the chosen button is at full alpha and the other one at 0.3, so the stored
    // number has been turned back into the right index.
    EXPECT_EQ(screens().effects.choices[0]->ii.alpha, 0.3);
    EXPECT_EQ(screens().effects.choices[1]->ii.alpha, 1);
    EXPECT_EQ(screens().foodLook.choices[2]->ii.alpha, 1);
    EXPECT_FALSE(screens().settings.spn_ch_ii.visible);
}

TEST_F(Parked, TheRateLayerAsksOnceAStartUntilThePlayerHasRated) {
    settings.locations.store_page = "https://example.invalid/glowcoil";
    launch();
    ASSERT_TRUE(screens().rate.showRateGameLayer());
    settle();
    tap(screens().rate.noButton);
    ASSERT_TRUE(reachesMenu());
    // Having been asked once is enough to refuse a second time in the same start, even though the
    // answer was no.
    EXPECT_FALSE(screens().rate.showRateGameLayer());
    EXPECT_THAT(device.opened, IsEmpty());

    // A new start may ask again, because "no" stores no rating. After "yes" the stored mark keeps
    // the layer away from later starts too.
    launch();
    ASSERT_TRUE(screens().rate.showRateGameLayer());
    settle();
    tap(screens().rate.yesButton);
    ASSERT_TRUE(reachesMenu());
    EXPECT_THAT(device.opened, ElementsAre(settings.locations.store_page));
    EXPECT_THAT(newEvents(), ElementsAre(click("BTN_RateUS")));
    EXPECT_EQ(stored().text("rated"), "1");

    launch();
    EXPECT_FALSE(screens().rate.showRateGameLayer());
}

TEST_F(Parked, TheThemesBackStoresNothingAndDontAskSkipsTheStartSize) {
    launch();
    open(menu().FreeThemeBtn);
    tap(screens().themes.nextBgButton);
    open(screens().themes.Back_Theme_Btn);
    ASSERT_TRUE(reachesMenu());
    // The theme paged to stays the current one for now, but nothing is stored for the next start.
    EXPECT_EQ(main().settings.currentBgIndex, 1);
    EXPECT_EQ(stored().text("current_theme"), "");

    keepRivalsOut();
    tapAndSettle(menu().offlinebtn);
    // The loop below begins with a death, so this press has to start a run by itself as well as
    // turn the question off.
    open(screens().startSize.dontAskSnakebtn);
    // Both buttons must now go straight into a run without asking for a size. Here the online
    // button too is expected to start one with IsMultiPlayer false.
    for (const Btn* button : {&menu().offlinebtn, &menu().playbtn}) {
        die();
        ASSERT_TRUE(reachesMenu());
        newEvents();
        tap(*button);
        ASSERT_TRUE(main().run.playing);
        EXPECT_FALSE(host().state.IsMultiPlayer);
        EXPECT_THAT(newEvents(), IsEmpty());
    }
}

} // namespace
} // namespace gaim
