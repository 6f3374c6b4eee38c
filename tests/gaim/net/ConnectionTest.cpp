/*
 * Plays the client against a staged server, from the list of servers through login and game to the
 * way back to the menu. A test lets the server say packets, lets time pass and reads what the
 * client has sent since it last looked. playFor() passes time with a server that keeps the game
 * alive, while runFor() leaves it silent. Most tests end by checking the line or the menu, because
 * no way of losing a server may leave the player stuck.
 */
#include "gaim/net/Readings.h"
#include "gaim/net/StagedServer.h"
#include "gaim/render/Hud.h"

#include <gmock/gmock.h>

namespace {

using support::expectWorkingMenu;
using support::textIn;
using testing::ElementsAre;
using testing::IsEmpty;
using wire::Bytes;
using wire::Packet;

struct ConnectionTest : testing::Test, support::StagedServer {};

TEST_F(ConnectionTest, LogsInWithTheStoredLookAndAnAcceptableName) {
    launch();
    deliverList();
    const Bytes plain = logIn();
    // After the two opening bytes come the skin, the length of the name and the name, a 0, and the
    // accessory, with 255 for none. The bytes of a custom skin follow only when it is wanted, not
    // merely because one is stored.
    EXPECT_THAT(plain, ElementsAre(115, 11, testing::Lt(9), 0, 0, 255));

    gaim::Main& main = app.main();
    main.store.saveSkin(40);
    main.store.saveAccessory(2);
    main.store.saveCustomSkin({7, 8});
    main.nickname.setText("Al");
    EXPECT_THAT(logIn(), ElementsAre(115, 11, 40, 2, 'A', 'l', 0, 2));

    main.store.saveWantsCustomSkin(true);
    // The login carries no name when it looks like a telephone number, so its length is 0. The
    // player's own copy keeps it.
    main.nickname.setText("555-1234");
    EXPECT_THAT(logIn(), ElementsAre(115, 11, 40, 0, 0, 2, 7, 8));
    EXPECT_EQ(main.run.my_nick, "555-1234") << "only iOS takes the name from the player too";
}

TEST_F(ConnectionTest, WaitsForTheListAndGivesUpWhenThePlayerStartsARun) {
    launch();
    app.main().connection.connect();
    app.runFor(500);
    EXPECT_THAT(app.tcp.peers, IsEmpty());

    deliverList();
    app.frame();
    EXPECT_EQ(line().port, 444);

    app.tap(app.menu().playbtn);
    const gaim::Snake* player = &app.player();
    const std::size_t sockets = app.tcp.peers.size();
    // Even a long frame must not open another socket or put an online world in place of the run
    // that has begun.
    app.frame(4000);
    EXPECT_EQ(world().snake.get(), player);
    EXPECT_EQ(app.tcp.peers.size(), sockets);
    EXPECT_TRUE(line().closed);
}

TEST_F(ConnectionTest, SendsInputOnlyOnAChangeAndNotTooOften) {
    app.stageWidth = 1260; // Puts the centre of the screen on the grid that touches snap to.
    app.stored().flushed["control_mode"] = "1";
    join();
    const int finger = app.press({0, 99});
    app.frame(1);
    // The heading fits 251 steps to the turn. A finger straight below is a quarter turn, 62.75,
    // sent as 62; straight above is three quarters, 188.25, sent as 188.
    EXPECT_THAT(heard(), ElementsAre(Bytes{62}));

    app.drag(finger, {99, 99});
    app.frame(50);
    app.drag(finger, {0, -99});
    // After exactly 100 ms nothing may go out yet. One millisecond later only the latest heading
    // is sent, and the one between is never heard of.
    app.frame(50);
    EXPECT_THAT(heard(), IsEmpty());
    app.frame(1);
    EXPECT_THAT(heard(), ElementsAre(Bytes{188}));
    EXPECT_EQ(app.player().wang, 0) << "only the server turns the snake";

    // Twice as far out in the same direction is no new heading, so only the boost is reported.
    app.drag(finger, {0, -198});
    app.main().touches.snake_wmd = true;
    app.frame(101);
    EXPECT_THAT(heard(), ElementsAre(Bytes{253}));
    // The boost goes off and on again before the next message is due, so the server has nothing to
    // learn.
    for (const bool boosts : {false, true}) {
        app.main().touches.snake_wmd = boosts;
        app.frame(30);
    }
    playFor(200);
    EXPECT_THAT(heard(), IsEmpty());

    // The next server knows nothing of that heading, and speaks an older version.
    app.release(finger, {0, -198});
    rejoin({.version = 4});
    app.press({0, -99});
    app.frame();
    EXPECT_THAT(heard(), ElementsAre(ElementsAre('e', 0xBF, testing::_, testing::_)));
}

TEST_F(ConnectionTest, SlowsDownUntilALatePongArrives) {
    join();
    const double& pace = app.main().clock.lag_mult;
    app.frame(301);
    app.frame(500);
    EXPECT_THAT(heard(), ElementsAre(Bytes{251}));
    EXPECT_EQ(pace, 1);

    app.frame();
    app.frame();
    // Once the pong is overdue, each frame multiplies the pace by 0.85 until it reaches 0.01. No
    // second ping goes out while one is unanswered. The pong gives back only 0.05, so the game
    // picks up speed step by step.
    EXPECT_DOUBLE_EQ(pace, 0.85 * 0.85);
    app.runFor(2000);
    EXPECT_EQ(pace, 0.01);
    EXPECT_THAT(heard(), IsEmpty());

    say(Packet('p'));
    app.frame();
    EXPECT_DOUBLE_EQ(pace, 0.06);
    EXPECT_THAT(heard(), ElementsAre(Bytes{251}));
}

TEST_F(ConnectionTest, ShowsTheScoreAndHangsUpOnceTheMenuIsBack) {
    // The run scores 133. A stored best that is not a number counts as none, an equal one is no
    // new record, and a higher one is kept.
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {"damaged", "Your Best Score So Far!", "133"},
        {"133", "Your Best Score: 133", "133"},
        {"500", "Your Best Score: 500", "500"},
    };
    join();
    for (const auto& [before, verdict, after] : cases) {
        app.stored().pending["best_score"] = before;
        rejoin();
        playFor(1000);
        say(Packet('v').u8(0));
        EXPECT_EQ(textIn(app, app.menu().final_text_batch), "Your Score :  133!|" + verdict);
        EXPECT_EQ(app.stored().text("best_score"), after);

        playFor(2000);
        EXPECT_FALSE(line().closed);
        playFor(1000);
        EXPECT_TRUE(line().closed);
    }
    expectWorkingMenu(app);
}

TEST_F(ConnectionTest, ANegativeScoreIsRoundedDown) {
    launch();
    deliverList();
    logIn();
    setUp();
    say(wire::addSnake({.points = 1}));
    say(Packet('h').u16(1).share(0.1));
    playFor(100);
    say(Packet('v').u8(0));
    // The score lies between -4 and -3, so cutting off the fraction would have shown -3.
    EXPECT_EQ(textIn(app, app.menu().final_text_batch),
              "Your Score :  -4!|Your Best Score So Far!");
    EXPECT_EQ(app.stored().text("best_score"), "-4");
}

TEST_F(ConnectionTest, AVictoryFieldLeftAsItCameSendsNoWords) {
    join();
    playFor(1000);
    say(Packet('v').u8(1));
    playFor(4000);
    ASSERT_TRUE(app.atMenu());
    ASSERT_EQ(app.main().victoryMessage.text(), "Congratulations! You are the Winner!");
    // Forgets what was sent during the game, so that the check below sees only what follows the
    // tap. Other messages may be among it.
    heard();
    app.tap(app.screens().victory.savemsgbtn);
    EXPECT_THAT(heard(), testing::Contains(Bytes{255, 'v'}));
}

TEST_F(ConnectionTest, HangsUpOnAServerThatFallsSilentOrNeverEndsAWonGame) {
    join();
    playFor(1000);
    // Silence is borne for 14 seconds, and after 16 the client hangs up.
    app.runFor(14'000);
    EXPECT_FALSE(line().closed) << "a line may stall for a while";
    app.runFor(2000);
    EXPECT_TRUE(line().closed);
    expectWorkingMenu(app);

    rejoin();
    playFor(1000);
    say(Packet('v').u8(1));
    playFor(4000);
    app.tap(app.screens().victory.savemsgbtn);
    // This server keeps talking, so the silence limit does not apply. A separate wait of about 30
    // seconds for the end of the game starts with the saved message.
    playFor(29'000);
    EXPECT_FALSE(line().closed);
    playFor(2000);
    EXPECT_TRUE(line().closed);
    expectWorkingMenu(app);

    // Silent after the end, it would hold the way back to the menu at a crawl.
    rejoin();
    playFor(1000);
    say(Packet('v').u8(0));
    app.runFor(16'000);
    EXPECT_TRUE(line().closed);
    expectWorkingMenu(app);
}

TEST_F(ConnectionTest, BringsTheMenuBackWheneverTheGameBreaksOff) {
    struct Moment {
        const char* name;
        double playedMs;
        // 0 stands for a death and 1 for a victory; without a value the game is still going on
        // when it breaks off.
        std::optional<int> gameOver = std::nullopt;
        double sinceMs = 0;
    };
    const Moment moments[] = {
        {"while the menu zooms away", 200},
        {"in the middle of the game", 1000},
        {"just after a death", 1000, 0, 100},
        {"just after a victory", 1000, 1, 100},
        {"while the message is written", 1000, 1, 4000},
    };
    // Each break asks for line() only when it is called, so it acts on the connection made by the
    // latest rejoin(). With five moments that makes 25 combinations.
    const std::pair<const char*, std::function<void()>> breaks[] = {
        {"hung up", [&] { line().hangUp(); }},
        {"ended", [&] { say(Packet('v').u8(2)); }},
        {"set up anew and hung up",
         [&] {
             setUp();
             line().hangUp();
         }},
        {"ended and then won",
         [&] {
             say(Packet('v').u8(2));
             say(Packet('v').u8(1));
         }},
        {"deaf", [&] { line().refusesWrites = true; }},
    };
    join();
    for (const Moment& moment : moments) {
        for (const auto& [how, breakOff] : breaks) {
            SCOPED_TRACE(std::string(how) + ' ' + moment.name);
            rejoin();
            playFor(moment.playedMs);
            if (moment.gameOver)
                say(Packet('v').u8(*moment.gameOver));
            playFor(moment.sinceMs);
            breakOff();
            playFor(3000);
            expectWorkingMenu(app);
            EXPECT_TRUE(line().closed);
        }
    }
}

} // namespace
