/*
 * Feeds single server messages to a joined game and checks what they do to the world and the HUD.
 * Each test starts with the player's snake in place, sends packets with say(), and runs frames
 * where an effect needs time, such as fading or being eaten. Results are read from the world's own
 * objects or, for the HUD, from the characters actually drawn. Many packets name an unknown id or
 * an impossible value, which must leave the rest untouched.
 */
#include "gaim/net/Readings.h"
#include "gaim/net/StagedServer.h"
#include "gaim/render/Hud.h"

#include <gmock/gmock.h>

namespace {

using gaim::pi;
using gaim::Vec;
using support::textIn;
using testing::ElementsAre;
using testing::UnorderedElementsAre;
using wire::Packet;

// Passes when the distance to (x, y) is under a thousandth of a unit, which leaves room for float
// rounding.
MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "(" << arg.x << ", " << arg.y << ")";
    return gaim::length(arg - Vec(x, y)) < 1e-3;
}

struct MessagesTest : testing::Test, support::StagedServer {
    // Joining yields a snake with id 1 and ten points in a row, 40 apart along x, its head at
    // (20000, 20000).
    MessagesTest() { join(); }

    // The newest snake comes first and the player's own, which was there before the others, last.
    std::vector<int> snakeIds() {
        std::vector<int> ids;
        for (const auto& snake : world().snakes)
            ids.push_back(snake->id);
        return ids;
    }

    std::vector<double> pelletXs() {
        std::vector<double> xs;
        for (const auto& food : world().foods)
            xs.push_back(food->xx);
        return xs;
    }

    // Lines are parted by '|', while the columns of one line run together without a space.
    std::string leaderboard() { return textIn(app, app.main().hud->highscore_batch); }
    std::string dailyLongest() { return textIn(app, app.main().hud->victor_batch); }
};

TEST_F(MessagesTest, SnakesComeTurnAndGo) {
    say(wire::addSnake({.id = 7, .y = 20100, .points = 108, .name = "Ada", .accessory = 2}));
    say(wire::addSnake({.id = 8, .name = "call 5551234"}));
    say(wire::addSnake({.id = 9}));
    gaim::Snake& ada = *world().find(7);
    EXPECT_EQ(app.player().id, 1);
    EXPECT_EQ(ada.nick, "Ada");
    EXPECT_EQ(ada.look.accessory, 2);
    EXPECT_EQ(ada.sc, 2);
    EXPECT_EQ(ada.sp, 5.4);
    EXPECT_EQ(world().find(8)->nick, "");

    app.frame();
    // Angles are sent in 256ths of a circle: 192 is 1.5 pi and 224 is 1.75 pi. Id 404 belongs to
    // no snake and is passed over. For the player, the wanted angle in the packet is ignored.
    for (const int id : {1, 7, 404})
        say(Packet('E').u16(id).u8(192).u8(224).u8(36));
    EXPECT_EQ(ada.dir, gaim::Turn::Increasing);
    EXPECT_EQ(ada.ang, 1.5 * pi);
    // From 0 to 1.5 pi the short way is backwards, so the old heading counts as 2 pi and the drawn
    // one starts there.
    EXPECT_DOUBLE_EQ(ada.drawnHeading(), 2 * pi) << "it is drawn turning the shorter way";
    EXPECT_EQ(ada.eang, 1.75 * pi);
    EXPECT_EQ(app.player().eang, 0);
    EXPECT_DOUBLE_EQ(ada.spang, 2 / 4.8);

    // A 1 means death: the snake stays under deadId while it fades. A 0 means it merely left, and
    // it is gone at once.
    say(Packet('s').u16(7).u8(1));
    say(Packet('s').u16(8).u8(0));
    EXPECT_THAT(snakeIds(), ElementsAre(9, gaim::Snake::deadId, 1));
    EXPECT_FALSE(world().find(7) || world().find(8));
    playFor(500);
    EXPECT_THAT(snakeIds(), ElementsAre(9, 1));
}

TEST_F(MessagesTest, AMoveLaysAPointAndTightensWithoutAVisibleJump) {
    gaim::Snake& snake = app.player();
    const Vec drawnHead = snake.drawnHead();
    const double drawnCrawl = snake.chl + snake.fchls.offset();

    // The pong before it came a whole frame late; this one makes up for it.
    say(Packet('G', 17).u16(1).u8(128 + 40).u8(128 + 10));
    // A 'G' move adds a point in front and marks the oldest as dying instead of removing it. So
    // eleven points exist while sct still says ten.
    ASSERT_EQ(snake.pts.size(), 11u);
    EXPECT_EQ(snake.sct, 10);
    EXPECT_TRUE(snake.pts[0].dying && !snake.pts[1].dying);
    EXPECT_THAT(snake.pts[10].position(), IsAt(20040, 20010));
    EXPECT_THAT(snake.pts[9].position(), IsAt(20000, 20000));
    // Points behind the old head are drawn towards the one ahead, more strongly further back. This
    // one closes a tenth of its gap of 40, which is 4, to 19964; the next closes a fifth of its
    // gap to that, 44 * 0.2 = 8.8, to 19928.8.
    EXPECT_THAT(snake.pts[8].position(), IsAt(19960 + 4, 20000));
    EXPECT_THAT(snake.pts[7].position(), IsAt(19920 + 44 * 0.2, 20000));
    EXPECT_NEAR(snake.xx, 20040, 0.1);

    // The true positions have jumped, but the offsets added for drawing cancel the jump at this
    // moment.
    EXPECT_THAT(snake.drawnHead(), IsAt(drawnHead.x, drawnHead.y));
    EXPECT_THAT(snake.pts[10].drawn(), IsAt(drawnHead.x, drawnHead.y));
    EXPECT_THAT(snake.pts[7].drawn(), IsAt(19920, 20000));
    EXPECT_NEAR(snake.chl + snake.fchls.offset(), drawnCrawl - 1, 1e-9);
}

TEST_F(MessagesTest, ALateMoveIsCarriedAheadByHowLateItIs) {
    // Returns how much further ahead of its last point the head was put, in milliseconds: at speed
    // 5.4 it covers 5.4 units in 32 ms, so dividing by 5.4 and multiplying by 32 turns distance
    // into time.
    const auto leadAfter = [&](double waited, int sentAfter) {
        const double before = app.player().xx - app.player().pts.back().xx;
        app.clock.advance(waited);
        say(Packet('G', sentAfter).u16(1).u8(128).u8(128));
        return (app.player().xx - app.player().pts.back().xx - before) / 5.4 * 32;
    };
    leadAfter(0, 0);
    // Lateness is the time waited less the time the server says lay between messages: 50 - 20 =
    // 30. Next, 500 - 20 = 480 is held to 50, and a message that comes early takes 20 back.
    EXPECT_NEAR(leadAfter(50, 20), 30, 1e-6);
    EXPECT_NEAR(leadAfter(500, 20), 50, 1e-6);
    EXPECT_NEAR(leadAfter(0, 20), -20, 1e-6);

    app.frame();
    const gaim::Main& main = app.main();
    const double lead = main.connection.lag.catchUp(1, main.clock);
    app.frame(40);
    // The lead wears off by a factor of 0.993 for each 8 ms, so 40 ms makes five factors.
    EXPECT_NEAR(main.connection.lag.catchUp(1, main.clock), lead * std::pow(0.993, 5), 1e-9);
}

TEST_F(MessagesTest, LengthFollowsTheServerButNeverRunsOut) {
    const gaim::Snake& snake = app.player();
    // The length is the whole points plus a share of one: 10 becomes 11 + 0.2. An 'h' replaces
    // just the share, and an 'r' with no share in it takes a point and keeps the share, so 11.6
    // becomes 10.6.
    say(Packet('N').u16(1).u8(170).u8(128).share(0.2));
    EXPECT_NEAR(snake.tl, 11.2, 1e-6);
    say(Packet('h').u16(1).share(0.6));
    EXPECT_NEAR(snake.tl, 11.6, 1e-6);
    say(Packet('r').u16(1));
    EXPECT_NEAR(snake.tl, 10.6, 1e-6);

    // Twenty shrinks are more than the snake has points; the last point has to survive, since the
    // head needs one.
    for (int shrinks = 0; shrinks < 20; ++shrinks)
        say(Packet('r').u16(1).share(0));
    playFor(7000);
    EXPECT_EQ(snake.tl, 1);
    EXPECT_EQ(snake.pts.size(), 1u);
}

TEST_F(MessagesTest, PelletsAreAddedEatenAndCleared) {
    // The pellets of an 'F' are filed under one sector together, so the one at 5000 belongs with
    // its neighbours at 610 and 620.
    say(Packet('F').pellet(1, 610, 950, 8).pellet(116, 5000, 950, 8).pellet(1, 620, 950, 8));
    say(Packet('b').pellet(1, 630, 950, 8));
    say(Packet('f').pellet(1, 910, 950, 8));
    say(Packet('f').pellet(1, 920, 950, 8));
    EXPECT_EQ(world().foods[1]->cv, 1);
    EXPECT_EQ(world().foods[3]->rsp, 2);
    EXPECT_EQ(world().foods[4]->rsp, 1);
    playFor(1500);
    const gaim::FoodBatch& batch = *world().foods[0]->food_batch;
    // The four are 610, 5000, 620 and 630; those at 910 and 920 lie in another sector and so in
    // another batch.
    EXPECT_EQ(batch.count, 4);

    // With no eater, or with one that does not exist, a pellet goes at the next frame. Eaten by
    // the player, it leaves the batch's count at once but stays in the list until it has reached
    // the snake. The last packet matches no pellet, since y is one off.
    say(Packet('c').u16(610).u16(950));
    say(Packet('c').u16(620).u16(950).u16(1));
    say(Packet('c').u16(920).u16(950).u16(404));
    say(Packet('c').u16(910).u16(951));
    EXPECT_EQ(batch.count, 2);
    app.frame();
    EXPECT_THAT(pelletXs(), UnorderedElementsAre(5000, 620, 630, 910));
    playFor(400);
    EXPECT_THAT(pelletXs(), UnorderedElementsAre(5000, 630, 910));

    // Clearing the sector takes 5000 along with 630, because of how the 'F' was filed.
    say(Packet('w').u8(2).u8(3));
    EXPECT_THAT(pelletXs(), ElementsAre(910));
    EXPECT_EQ(batch.count, 0);
}

TEST_F(MessagesTest, PreyFleesAndIsCaught) {
    for (const int id : {5, 6, 7, 8})
        say(wire::addPrey(id, 300, 600));
    const gaim::Prey& prey = world().preys[0];
    EXPECT_EQ(prey.dir, gaim::Turn::Increasing);
    EXPECT_NEAR(prey.ang, pi / 2, 1e-6);
    EXPECT_NEAR(prey.wang, pi, 1e-6);
    EXPECT_EQ(prey.sz, 6);

    const gaim::Main& main = app.main();
    say(Packet('j').u16(5).u16(200).u16(300).share(0).u16(9000));
    // Coordinates are sent in thirds and shifted by one: 200 * 3 + 1 = 601 and 300 * 3 + 1 = 901.
    // As the angle is 0, the catching up shows in x alone.
    EXPECT_THAT(prey.position(), IsAt(601 + main.connection.lag.catchUp(3, main.clock), 901));
    EXPECT_THAT(prey.position() + prey.fxys.offset(), IsAt(300, 600));
    EXPECT_EQ(prey.sp, 9);

    // The same three cases as for pellets: no eater, an unknown one, and the player, whose catch
    // takes some time to vanish.
    say(Packet('y').u16(6));
    say(Packet('y').u16(7).u16(404));
    say(Packet('y').u16(8).u16(1));
    app.frame();
    EXPECT_EQ(world().preys.cm1(), 1);
    playFor(400);
    ASSERT_EQ(world().preys.cm1(), 0);
    EXPECT_EQ(world().preys[0].id, 5);
}

TEST_F(MessagesTest, TheLeaderboardNamesWhomItMay) {
    Packet board = Packet('l').u8(2).u16(2).u16(57);
    // The player's row reads "(You!)" whatever name was sent, and a name that looks like a phone
    // number is left blank, so "#3" is followed directly by its score of 10.
    board.u16(100).share(0).u8(1).name("Ada").u16(10).share(0).u8(2).name("not shown");
    board.u16(2).share(0).u8(114).name("5551234");
    say(board);
    EXPECT_EQ(leaderboard(), "#1Ada2050|#2(You!)133|#310");
    app.frame();
    EXPECT_EQ(textIn(app, app.main().hud->length_batch), "Your Score : 133Your Rank : 2");

    app.main().settings.shpns = false;
    say(board);
    EXPECT_EQ(leaderboard(), "#1:2050|#2 (You!):133|#3:10");
}

TEST_F(MessagesTest, TodaysLongestIsWordedByWhatIsKnown) {
    // Ten points make a length of 133. A message or name that fails the filter is left out of the
    // wording, and no points at all mean that nothing is shown.
    const std::tuple<int, std::string, std::string, std::string> cases[] = {
        {10, "Ada", "gg", "\"gg\"|- Ada, today's longest|with a length of 133"},
        {10, "Ada", "call 5551234", "Today's longest was Ada|with a length of 133"},
        {10, "5551234", "gg", "\"gg\"|- today's longest|with a length of 133"},
        {0, "Ada", "gg", ""},
        {10, "", "", "Today's longest: 133"},
    };
    for (const auto& [points, name, message, text] : cases) {
        say(Packet('m').u24(points).share(0).name(name).text(message));
        EXPECT_EQ(dailyLongest(), text);
    }
    line().hangUp();
    EXPECT_EQ(dailyLongest(), "") << "it would stay on in the local runs";
}

TEST_F(MessagesTest, WhatReachesOutsideATableIsDroppedWhole) {
    constexpr int mostPoints = 400 + 2048;
    // A complete first row, to which the next lines add one bad value each. Were rows taken as
    // they come, Ada would appear and the rank would become 9.
    const Packet board = Packet('l').u8(0).u16(9).u16(9).u16(10).share(0).u8(1).name("Ada");
    say(Packet(board).u16(10).share(0).u8(115).name(""));
    say(Packet(board).u16(mostPoints + 1).share(0).u8(1).name(""));
    say(Packet('m').u24(mostPoints + 1).share(0).name(""));
    EXPECT_EQ(leaderboard() + dailyLongest(), "");
    EXPECT_EQ(app.main().leaderboard.rank, 0);

    say(wire::addSnake({.id = 7, .x = 200000, .points = mostPoints + 1}));
    say(wire::addSnake({.id = 8, .x = 200000, .points = mostPoints}));
    // The snake already has 2448 points, the most allowed here, so growing must not take its count
    // past that.
    say(Packet('N').u16(8).u8(128).u8(128).share(0));
    EXPECT_THAT(snakeIds(), ElementsAre(8, 1));
    EXPECT_EQ(world().find(8)->sct, mostPoints);

    say(wire::setup({.maxPoints = 65535}));
    // With the larger table the score no longer fits, and it stops at the greatest 32-bit int
    // instead of wrapping round.
    say(Packet('m').u24(65535).share(1).name(""));
    EXPECT_EQ(dailyLongest(), "Today's longest: 2147483647");
}

TEST_F(MessagesTest, NothingMovesOrDiesOutsideAGame) {
    // Logged in but without a setup, so the game has not begun: the move and the death that follow
    // must be ignored.
    logIn();
    say(wire::addSnake({}));
    say(Packet('G').u16(1).u8(170).u8(128));
    say(Packet('v').u8(0));
    EXPECT_EQ(app.player().pts.size(), 10u);
    EXPECT_FALSE(app.main().run.dead_mtm);

    logIn();
    setUp();
    say(Packet('v').u8(0));
    EXPECT_FALSE(app.main().run.dead_mtm) << "there is no snake to score";
}

} // namespace
