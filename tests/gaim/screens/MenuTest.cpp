/*
 * Plays the main menu through the touch stage: typing a name, starting runs, opening screens over
 * the menu and coming back after a death. Much of it is about timing, since the menu fades in and
 * out and a press may fall before, during or after a fade. Tests therefore step frame by frame or
 * wait for an alpha value, and then check the state of the run, the stored values and the reported
 * events. Flags, settings and stored values are set before launch() where the start has to see
 * them.
 */
#include "support/FlowTest.h"

namespace gaim {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Menu = support::FlowTest;

TEST_F(Menu, TakesANameAndRemembersIt) {
    launch();
    EXPECT_EQ(main().nickname.text(), "Enter Your Name");
    playOnline();
    EXPECT_EQ(player().nick, "") << "the placeholder is no name";
    EXPECT_EQ(stored().get("Nickname"), platform::StoreValue(""));
    die();
    ASSERT_TRUE(reachesMenu());

    // A tap on the field takes the placeholder away for typing, and a tap elsewhere with nothing
    // typed puts it back.
    tap(namePill);
    EXPECT_EQ(main().nickname.text(), "");
    tap({0, 200});
    EXPECT_EQ(main().nickname.text(), "Enter Your Name");

    typeName("Zo\u00EB 5551234567 of the long grass");
    // The accented letter is dropped first and the rest is cut to 24 characters, which ends the
    // name inside "long".
    const std::string name = "Zo 5551234567 of the lon";
    EXPECT_TRUE(stage().wantsText());
    playOnline();
    EXPECT_FALSE(stage().wantsText());
    EXPECT_FALSE(nameShown());
    EXPECT_EQ(player().nick, name) << "only iOS minds the digits";
    EXPECT_EQ(stored().text("Nickname"), name);

    launch();
    EXPECT_EQ(main().nickname.text(), name);
}

TEST_F(Menu, CountsTheCharactersOfANameNotItsBytes) {
    const std::string name =
        "a\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9 \u00FCber";
    // Each of these letters takes two bytes, so 30 of them are 60 bytes. The cut must leave 24
    // letters or 48 bytes; a limit counted in bytes would leave 12 letters.
    std::string longName;
    for (int i = 0; i < 30; ++i)
        longName += "\u00E9";

    // This name has 18 characters but 31 bytes, so it survives just when characters are counted.
    // It also shows that accented letters from the store are kept, unlike typed ones.
    stored().flushed = {{"Nickname", name}};
    launch();
    playOnline();
    EXPECT_EQ(player().nick, name) << "18 characters are fewer than 24";
    EXPECT_EQ(stored().text("Nickname"), name);
    die();
    ASSERT_TRUE(reachesMenu());
    EXPECT_EQ(main().nickname.text(), name);

    main().nickname.setText(longName);
    // The cut is checked a frame after setText(), not straight after it.
    frame();
    EXPECT_EQ(main().nickname.text(), longName.substr(0, 2 * 24));
}

TEST_F(Menu, OnIosARudeOrFilteredNameIsDroppedAndErased) {
    flags.is_android = false;
    launch();
    main().nameFilter.flt_w = {"weed"};
    EXPECT_EQ(screens().settings.pvpbtn, nullptr);

    // The word list holds just "weed", so the second and third names must fall to other checks:
    // digits standing for letters, and a run of digits like a phone number. The last one shows
    // that case and punctuation do not hide a listed word.
    const std::pair<std::string, std::string> names[] = {
        {"Noodle", "Noodle"}, {"4ssh0le", ""}, {"call 555-1234", ""}, {"Weed!", ""}};
    for (const auto& [typed, shown] : names) {
        SCOPED_TRACE(typed);
        typeName(typed);
        playOnline();
        EXPECT_EQ(player().nick, shown);
        EXPECT_EQ(main().nickname.typed(), shown);
        die();
        ASSERT_TRUE(reachesMenu());
    }
}

TEST_F(Menu, OnlineNeedsANetworkAndOfflineDoesNot) {
    reachability.reachable = false;
    launch();
    tap(menu().playbtn);
    ASSERT_EQ(alertTitle(), "No Internet!");
    EXPECT_EQ(stage().overlay().alerts().current()->message,
              "Check your connection and Try Again!");
    answerAlert("OK");
    EXPECT_TRUE(atMenu());
    EXPECT_THAT(newEvents(), IsEmpty());
    // The press is counted although the alert kept the run from starting.
    EXPECT_EQ(stored().text("play_times"), "1");

    tapAndSettle(menu().offlinebtn);
    tap(screens().startSize.smallSnakebtn);
    ASSERT_TRUE(main().run.playing);
    die();
    ASSERT_TRUE(reachesMenu());

    // No event tells of it: the press itself has to look.
    reachability.reachable = true;
    tap(menu().playbtn);
    EXPECT_TRUE(main().run.playing);
}

TEST_F(Menu, TheNameFadesAgainstACoveringScreenAndWithTheMenu) {
    launch();
    const display::OverlayClip& field = main().nickname.clip;
    const Screen& settings = screens().settings;
    tap(menu().settingsbtn);
    // The field is an overlay with an alpha of its own, so it has to mirror the screen above it:
    // at 0.25 for the settings it must be at 0.75. The loop has no limit of its own and would not
    // end if the fade stopped short of 1.
    while (settings.alpha() < 1) {
        EXPECT_TRUE(field.attached());
        EXPECT_DOUBLE_EQ(field.alpha, 1 - settings.alpha());
        frame();
    }
    EXPECT_FALSE(field.attached());

    tap(screens().settings.settingsokbtn);
    EXPECT_TRUE(field.attached()) << "from the first frame of the fade-out";
    while (settings.shown) {
        EXPECT_DOUBLE_EQ(field.alpha, 1 - settings.alpha());
        frame();
    }
    EXPECT_EQ(field.alpha, 1);

    tap(menu().playbtn);
    // The same rule holds when a run starts, with jcfr as the progress of the fade in place of a
    // screen's alpha.
    while (main().run.jcfr < 1) {
        EXPECT_DOUBLE_EQ(field.alpha, 1 - main().run.jcfr);
        frame();
    }
    EXPECT_FALSE(field.attached());
}

TEST_F(Menu, SettingsKeepTheControlModeAndLeadToThePrivacyPage) {
    settings.locations.privacy_page = "https://example.invalid/privacy";
    launch();
    // Looks the screen up on each call because it is used again after the second launch. The order
    // is arrow, finger, joystick, which differs from the order of the stored modes 1, 2 and 3.
    const auto faces = [this] {
        SettingsScreen& screen = screens().settings;
        return std::array{screen.sfabtn.ii.alpha, screen.sffbtn.ii.alpha, screen.sfjbtn.ii.alpha};
    };
    SettingsScreen& screen = screens().settings;

    tap(namePill);
    tapAndSettle(menu().settingsbtn);
    EXPECT_FALSE(nameShown());
    EXPECT_FALSE(stage().wantsText());
    EXPECT_FALSE(menu().alert_ii.visible);
    EXPECT_THAT(faces(), ElementsAre(1, 0.3, 0.3));
    // Joystick comes last, so it is the mode the second launch has to find. A late press on the
    // arrow button below would show up there as well.
    for (const auto& [button, mode] :
         {std::pair{&screen.sffbtn, "1"}, {&screen.sfabtn, "2"}, {&screen.sfjbtn, "3"}}) {
        tap(*button);
        EXPECT_EQ(stored().text("control_mode"), mode);
    }
    tap(*screen.pvpbtn);
    EXPECT_THAT(device.opened, ElementsAre(settings.locations.privacy_page));

    // None of the covered buttons answers, and a choice comes too late once OK is pressed.
    for (const Btn* covered : {&menu().playbtn, &menu().selectthemesbtn, &menu().MenuRateBtn})
        tap(*covered);
    tap(screen.settingsokbtn);
    flick(screen.sfabtn);
    ASSERT_TRUE(reachesMenu());
    EXPECT_THAT(newEvents(),
                ElementsAre(click("BTN_Settings"), click("Control_Mode-Finger"),
                            click("Control_Mode-Arrow"), click("Control_Mode-JoyStick"),
                            click("BTN_Privacy"), click("BTN_SettingsOK")));

    playOnline();
    die();
    EXPECT_TRUE(menu().alert_ii.visible) << "the badge returns after a run";

    launch();
    EXPECT_EQ(main().settings.control_mode, ControlMode::JoyStick);
    EXPECT_THAT(faces(), ElementsAre(0.3, 0.3, 1));
}

TEST_F(Menu, RateStaysSilentJustAfterADeathAndBeneathAPrompt) {
    settings.locations.store_page = "https://example.invalid/glowcoil";
    launch();
    playBig();
    die();
    tap(menu().MenuRateBtn);
    runFor(4000);
    ASSERT_TRUE(screens().continuePrompt.shown);
    tap(menu().MenuRateBtn);
    EXPECT_THAT(device.opened, IsEmpty());
}

TEST_F(Menu, RateOpensTheStorePageButNotFromBehindAPreview) {
    settings.locations.store_page = "https://example.invalid/glowcoil";
    launch();
    for (const auto& [opener, ok] : {std::pair{&menu().skinbtn, &screens().skins.skinokbtn},
                                     {&menu().selectthemesbtn, &screens().themes.okButton}}) {
        tap(*opener);
        // Opening the skin chooser reports a click, which must not be mistaken for one of the rate
        // button.
        newEvents();
        // Pressed twice: while the chooser is still coming in, and once it has settled.
        flick(menu().MenuRateBtn);
        settle();
        tap(menu().MenuRateBtn);
        EXPECT_THAT(newEvents(), IsEmpty());
        tap(*ok);
        ASSERT_TRUE(reachesMenu());
    }
    EXPECT_THAT(device.opened, IsEmpty());

    tap(menu().MenuRateBtn);
    EXPECT_THAT(device.opened, ElementsAre(settings.locations.store_page));
    EXPECT_THAT(newEvents(), ElementsAre(click("BTN_MenuRateUS")));

    device.hasBrowser = false;
    tap(menu().MenuRateBtn);
    EXPECT_EQ(alertTitle(), "No Page!");
}

TEST_F(Menu, StartsNothingUntilItIsBackAfterADeath) {
    launch();
    playOnline();
    die();
    newEvents();
    const Btn* const buttons[] = {&menu().playbtn,         &menu().offlinebtn, &menu().FreeSkinBtn,
                                  &menu().selectthemesbtn, &menu().skinbtn,    &menu().settingsbtn};
    for (const Btn* button : buttons)
        tap(*button);
    EXPECT_THAT(newEvents(), IsEmpty()) << "nothing of the menu can be seen yet";

    // As it comes back, its buttons take touches, and refuse.
    ASSERT_TRUE(runUntil([this] { return main().layers.login_layer.alpha > 0.3; }));
    for (const Btn* button : buttons)
        tap(*button);
    EXPECT_TRUE(player().dead);
    ASSERT_TRUE(reachesMenu());
    // The two clicks show that these buttons did take the touch, although no screen opened.
    EXPECT_THAT(newEvents(), ElementsAre(click("BTN_Skins"), click("BTN_Settings")));
    // The first run gives 1, and the online and offline presses during the fade add 2. The round
    // before it, with the menu still unseen, adds nothing.
    EXPECT_EQ(stored().text("play_times"), "3") << "a refused press counts too";
}

TEST_F(Menu, APressHeldThroughADeathClicksNothing) {
    for (const auto& [width, height] : {std::pair{1280, 720}, {854, 480}}) {
        SCOPED_TRACE(testing::Message() << width << "x" << height);
        stageWidth = width;
        stageHeight = height;
        launch();
        keepRivalsOut();
        // Measured with the menu at rest, because after a death the buttons come in larger than
        // this.
        const display::Rect offline = boundsOf(menu().offlinebtn);
        // 30 below the resting button: free ground now, but the enlarged button may cover it while
        // the menu comes back.
        const Vec belowOffline{(offline.left + offline.right) / 2, offline.bottom + 30};
        // Where the thumb rested on the boost control, and a place that is no button's.
        for (const Vec place : {main().hud->boostPlace(), belowOffline}) {
            tapAndSettle(menu().offlinebtn);
            tap(screens().startSize.smallSnakebtn);
            settle();
            die();
            runFor(300);
            newEvents();
            // The finger goes down 300 ms after the death and stays for another 3200, so the press
            // begins before the menu is back and ends on it.
            const int finger = press(place);
            runFor(3200);
            ASSERT_TRUE(atMenu());
            release(finger, place);
            frame();
            EXPECT_TRUE(atMenu());
            EXPECT_THAT(newEvents(), IsEmpty());
        }
    }
}

TEST_F(Menu, AfterADeathAButtonTakesAPressOnceItCanBeSeen) {
    launch();
    keepRivalsOut();
    // Taken at rest as well. The press lands on the button while it is still large, and the
    // release must still find it once it has shrunk.
    const Vec online = centreOf(menu().playbtn);
    playOnline();
    die();
    // It comes in large, and shrinks to its place under the finger.
    ASSERT_TRUE(runUntil([this] { return main().layers.login_layer.alpha > 0.3; }));
    const int finger = press(online);
    ASSERT_TRUE(runUntil([this] { return atMenu(); }));
    release(finger, online);
    EXPECT_TRUE(main().run.playing);

    die();
    ASSERT_TRUE(reachesMenu());
    tapAndSettle(menu().offlinebtn);
    EXPECT_TRUE(screens().startSize.active());
    tap(screens().startSize.smallSnakebtn);
    EXPECT_TRUE(main().run.playing);
    die();
    ASSERT_TRUE(reachesMenu());
    tapAndSettle(menu().skinbtn);
    EXPECT_TRUE(screens().skins.active());
}

TEST_F(Menu, IsNotBlockedByAScreenThatWasClosedBeforeItsFirstFrame) {
    launch();
    flick(menu().offlinebtn);
    // No touch can find it before its first frame, but a reward might come as soon.
    screens().startSize.smallSnakebtn.clicked();
    frame();
    ASSERT_TRUE(main().run.playing);
    EXPECT_FALSE(screens().startSize.shown);

    die();
    ASSERT_TRUE(reachesMenu());
    tap(menu().playbtn);
    EXPECT_TRUE(main().run.playing);
}

} // namespace
} // namespace gaim
