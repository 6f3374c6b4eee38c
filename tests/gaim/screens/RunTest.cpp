/*
 * Plays whole runs through the menu, from the first tap to the menu's return after a death, and
 * checks what is shown, what is stored and which analytics events come out. Stored values and ad
 * settings are filled in before launch(), which starts the app with them; screens and player are
 * used after it. newEvents() hands over only the events since its last call, so a bare call throws
 * the earlier ones away. Deaths go through dieAndGetOffer(), or through die() and offerComes()
 * where a test has something to change or check in between.
 */
#include "support/FlowTest.h"

namespace gaim {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Playing : public support::FlowTest {
protected:
    PlayOffline& startSize() { return screens().startSize; }
    ContinueGameLayer& prompt() { return screens().continuePrompt; }
    bool result(const std::string& text) { return reads(menu().final_text_batch, text); }

    /// Whether the offer to continue comes before the menu is back.
    bool dieAndGetOffer() {
        die();
        return offerComes();
    }

    bool offerComes() {
        // Waits until the run is idle, because only then is it settled whether the offer or the
        // menu comes. This is EXPECT_TRUE since the ASSERT macros need a function that returns
        // void.
        EXPECT_TRUE(runUntil([this] { return main().run.idle(); }));
        return prompt().shown;
    }

    /// Whether, for that many frames, no point of the body lies ahead of the head.
    bool setsOutAheadOfItsBody(int frames) {
        for (; frames > 0; --frames, frame()) {
            // The dot product with the heading is positive for a point in front of the head.
            // Heading along {1, 0}, a point 3 behind gives -3 and passes, one 3 ahead gives 3 and
            // fails; 1e-6 forgives rounding, as for the head itself. The first check comes before
            // any frame has passed.
            const Vec ahead = unitVector(player().ang);
            for (const SnakePoint& point : player().pts) {
                const Vec fromHead = point.position() - player().head();
                if (fromHead.x * ahead.x + fromHead.y * ahead.y > 1e-6)
                    return false;
            }
        }
        return true;
    }
};

TEST_F(Playing, OfflineStartsSmallAndEndsWithTheScoreAndTheBest) {
    // Skin 4 and theme 7 are stored so that they differ from the defaults and can be recognised in
    // the look and in the "Theme7 Snake4" event.
    stored().flushed = {{"snakercv", "4"}, {"current_theme", "7"}};
    launch();
    keepRivalsOut();
    tapAndSettle(menu().offlinebtn);
    EXPECT_FALSE(nameShown());
    tap(menu().playbtn);
    EXPECT_FALSE(main().run.playing) << "Online is covered";
    tap(startSize().smallSnakebtn);
    EXPECT_EQ(player().sct, 2);
    EXPECT_EQ(player().look.rcv, 4);
    EXPECT_THAT(newEvents(), ElementsAre(click("BTN_Offline"), click("BTN_PlaywithSmallSnake"),
                                         "progression start Offline"));

    runFor(2000);
    EXPECT_FALSE(main().layers.login_layer.visible);
    EXPECT_FALSE(nameShown());
    EXPECT_THAT(main().hud->highscore_batch.quads(), IsEmpty());
    // Offline the rank is followed by a slash; the online test checks that its own line has none.
    EXPECT_TRUE(reads(main().hud->length_batch,
                      "Your Rank : " + std::to_string(main().leaderboard.rank) + " / "));

    die();
    // The score is worked out from the length and the fraction at death, so it has to be read
    // after die().
    const std::string best = std::to_string(main().rules.tables.score(player().sct, player().fam));
    EXPECT_TRUE(result("Your Score :  " + best + "Your Best Score So Far!"));
    EXPECT_EQ(stored().text("best_score"), best);
    EXPECT_THAT(newEvents(), ElementsAre("progression complete Offline Theme7 Snake4"));

    // The menu starts to fade in between 1750 and 1850 ms after the death. Both sides are checked,
    // so a change of that delay shows up here.
    runFor(1750);
    EXPECT_EQ(main().layers.login_layer.alpha, 0) << "the arena plays on for a while";
    runFor(100);
    EXPECT_GT(main().layers.login_layer.alpha, 0);
    ASSERT_TRUE(reachesMenu());
    EXPECT_EQ(stored().flushed.at("best_score"), platform::StoreValue(best));

    // The second launch finds the best score of the first run in the store. A lower score must
    // then show that best and leave it stored.
    launch();
    // Dead before it has eaten anything.
    flick(menu().playbtn);
    die();
    EXPECT_TRUE(result("Your Best Score :  " + best));
    EXPECT_EQ(stored().text("best_score"), best);
}

TEST_F(Playing, OnlineShowsALeaderboardAndNeverOffersToContinue) {
    launch();
    // With this value delivered, a run that began with length 2 does get an offer in
    // WithoutAVideoOfflineStartsAtOnceAndContinuingComesToNothing, so a missing offer here is due
    // to the run being online.
    analytics.deliverRemoteConfig({{"Continue_Feq", "0"}});
    playOnline();
    EXPECT_THAT(newEvents(), ElementsAre(click("BTN_Online"), "progression start Online"));
    runFor(1000);
    // First place is the last entry of fake_top, not the first.
    EXPECT_TRUE(reads(main().hud->highscore_batch, "1." + main().leaderboard.fake_top.back().n));
    EXPECT_TRUE(reads(main().hud->highscore_batch, "10."));
    EXPECT_TRUE(reads(main().hud->length_batch, "Your Rank"));
    EXPECT_FALSE(reads(main().hud->length_batch, "/"));

    // Taken before the death, while the player is still the one whose skin the event will name.
    const int skin = player().look.rcv;
    EXPECT_FALSE(dieAndGetOffer());
    EXPECT_THAT(newEvents(),
                ElementsAre("progression complete Online Theme0 Snake" + std::to_string(skin)));

    playBig();
    runFor(1000);
    EXPECT_THAT(main().hud->highscore_batch.quads(), IsEmpty()) << "this run is offline again";
}

TEST_F(Playing, AVideoBuysABigStartAndAnotherOneContinuation) {
    launch();
    keepRivalsOut();
    tapAndSettle(menu().offlinebtn);
    tap(startSize().bigSnakebtn);
    closeAdCard();
    settle();
    EXPECT_FALSE(main().run.playing) << "a video closed early pays nothing";
    ASSERT_TRUE(startSize().active());

    // The chooser stayed open after the unpaid video, so the same button works again. That is why
    // its click appears twice below but the reward once.
    tap(startSize().bigSnakebtn);
    watchVideo();
    ASSERT_TRUE(main().run.playing);
    EXPECT_EQ(player().sct, 100);
    EXPECT_THAT(newEvents(), ElementsAre(click("BTN_Offline"), click("BTN_PlaywithBigSnake"),
                                         click("BTN_PlaywithBigSnake"), rewardEvent,
                                         "progression start Offline"));

    // Boosting costs length, so that the run does not end with the length that it began with.
    const int boost = press(main().hud->boostPlace());
    ASSERT_TRUE(runUntil([this] { return player().sct < 100; }));
    release(boost, {});
    ASSERT_TRUE(dieAndGetOffer());
    // The length kept here is what the continued run starts with. It lies strictly between 90 and
    // 100, so it can be confused neither with the big start nor with the small one.
    const int length = main().run.lastOfflineSnakeLength;
    EXPECT_LT(length, 100);
    EXPECT_GT(length, 90);

    newEvents();
    tap(prompt().yesButton);
    watchVideo();
    ASSERT_TRUE(main().run.playing);
    EXPECT_EQ(player().sct, length);
    EXPECT_THAT(newEvents(), ElementsAre(rewardEvent, "progression start continueGame"));
    settle();
    // This run was itself a continuation, and such a run gets no second offer.
    EXPECT_FALSE(dieAndGetOffer()) << "once is enough";
    EXPECT_TRUE(reachesMenu());
}

TEST_F(Playing, ABigStartAndAContinuedRunSetOutAheadOfTheirBodies) {
    launch();
    startBig();
    ASSERT_EQ(player().sct, bigStart);
    EXPECT_TRUE(setsOutAheadOfItsBody(60));

    ASSERT_TRUE(dieAndGetOffer());
    tap(prompt().yesButton);
    watchVideo();
    ASSERT_GT(player().sct, 90);
    EXPECT_TRUE(setsOutAheadOfItsBody(60));
}

TEST_F(Playing, TheOfferToContinueNeedsMoreThan200AndLapsesWithoutAWholeVideo) {
    launch();
    // The order matters: 200 brings no offer, so the menu is back for the next playBig(), while
    // 201 leaves the prompt open for the No button below.
    for (const int score : {200, 201}) {
        playBig();
        die();
        // Replaces the score after the death but before the run is idle, which is when
        // offerComes() finds out whether it was enough.
        main().run.final_score = score;
        ASSERT_EQ(offerComes(), score == 201);
    }
    newEvents();
    tap(prompt().noButton);
    ASSERT_TRUE(reachesMenu());

    tapAndSettle(menu().settingsbtn);
    EXPECT_FALSE(prompt().shown) << "a declined offer does not come again";
    tapAndSettle(screens().settings.settingsokbtn);

    playBig();
    ASSERT_TRUE(dieAndGetOffer());
    newEvents();
    tap(prompt().yesButton);
    closeAdCard();
    EXPECT_TRUE(reachesMenu()) << "the earlier videos, which did pay, do not count";
    // Neither a reward nor a progression start may be recorded for a video that was closed early.
    EXPECT_THAT(newEvents(), IsEmpty());
}

TEST_F(Playing, WithoutAVideoOfflineStartsAtOnceAndContinuingComesToNothing) {
    // Has to be set before launch(). With no seconds to play, the video fails to show, so there is
    // no big start to choose.
    settings.ads.rewarded_seconds = 0;
    launch();
    analytics.deliverRemoteConfig({{"Continue_Feq", "0"}});
    tap(menu().offlinebtn);
    ASSERT_TRUE(main().run.playing);
    EXPECT_EQ(player().sct, 2);
    // ElementsAre takes the whole list in order, so this start records neither a click nor a
    // progression start.
    EXPECT_THAT(newEvents(), ElementsAre("ad failed_to_show rewarded_video local 0123abcde"));

    settle();
    ASSERT_TRUE(dieAndGetOffer());
    tap(prompt().yesButton);
    EXPECT_FALSE(adCardShown());
    EXPECT_TRUE(reachesMenu());
}

TEST_F(Playing, EveryPointOfTheContinueButtonReachesIt) {
    launch();
    // Half a unit inside the edges, so that the corners tested still belong to the button.
    const display::Rect box = boundsOf(prompt().yesButton).grown(-0.5);

    // The lower corners lie over Offline and Online; the top edge touches the name's pill.
    for (const Vec point : {Vec{box.left, box.bottom}, {box.right, box.bottom}, {0, box.top}}) {
        SCOPED_TRACE(testing::Message() << point.x << ", " << point.y);
        playBig();
        die();
        // Taps while the prompt is still fading in, so the button has to answer before it is fully
        // opaque.
        ASSERT_TRUE(runUntil([this] { return prompt().alpha() > 0.2; }));
        EXPECT_FALSE(nameShown()) << "it would float above the prompt";
        tap(point);
        ASSERT_TRUE(adCardShown());
        // An early close pays nothing, which brings the menu back for the next point.
        closeAdCard();
        ASSERT_TRUE(reachesMenu());
    }
}

TEST_F(Playing, AStartSizeChooserLeftOverARunDoesNotBringTheNameBack) {
    launch();
    keepRivalsOut();
    tapAndSettle(menu().offlinebtn);
    // The video has been withdrawn, so a touch on the covered Offline starts a run at once.
    main().hooks.checkRewardedVideoAd = [this] { main().run.isGotRewardedVideoAd = false; };
    tapAndSettle(menu().offlinebtn);
    ASSERT_TRUE(main().run.playing);
    // Taps the chooser that the first touch opened and the run left standing. It has to close
    // without showing the name in the middle of the run.
    tapAndSettle(startSize().smallSnakebtn);
    EXPECT_FALSE(startSize().shown);
    EXPECT_FALSE(nameShown());
}

TEST_F(Playing, TheNameStaysAwayFromTheStartSizeChooserUntilTheMenuIsBack) {
    launch();
    keepRivalsOut();
    // Also looks at the alpha of the name's clip, so a name that is only just fading in counts as
    // shown, and does so on each of 60 frames rather than at the end.
    const auto nameStaysAway = [this] {
        for (int frames = 0; frames < 60; ++frames, frame())
            if (nameShown() || main().nickname.clip.alpha > 0)
                return false;
        return true;
    };

    tapAndSettle(menu().offlinebtn);
    tap(startSize().smallSnakebtn);
    EXPECT_TRUE(nameStaysAway());
    die();
    EXPECT_FALSE(nameShown()) << "the menu is not back yet";
    ASSERT_TRUE(reachesMenu());

    startBig();
    ASSERT_EQ(player().sct, bigStart);
    EXPECT_TRUE(nameStaysAway());
}

TEST_F(Playing, ADeathWhileTheMenuIsStillLeavingBringsItBack) {
    launch();
    tap(menu().playbtn);
    runFor(200);
    // Makes sure that the menu is still on its way out; had it gone, the death would be an
    // ordinary one and the test would prove nothing.
    ASSERT_LT(main().run.jcfr, 1);
    die();
    EXPECT_TRUE(reachesMenu());
    // The half-finished departure must leave no trace, neither in the scale of the layer nor as a
    // spinner that keeps turning.
    EXPECT_EQ(main().layers.login_layer.scaleX, 1);
    EXPECT_FALSE(menu().connect_spinner_ii.visible);
}

} // namespace
} // namespace gaim
