/*
 * Checks the made-up leaderboard that a local game shows: its names, the player's rank, the drift
 * of the entries and the count of players. Each case sets points, entries or the random draw,
 * moves the clock on and updates the board.
 */
#include "gaim/arena/ArenaFixture.h"

#include <set>

namespace gaim {
namespace {

std::string numberedNames(int count) {
    std::string names;
    for (int i = 0; i < count; ++i)
        names += std::to_string(i) + "\n";
    return names;
}

/// With every draw at a half, all fifty entries are 125.77 points long and stay so.
class Standing : public ArenaTest {
protected:
    void updateAfter(double ms) {
        clock.ctm += ms;
        updateLeaderboard(board, world, rules.tables, clock, random);
    }

    Leaderboard board{numberedNames(60), random};
    Snake& player = addSnake({}, 0, 2);
};

TEST_F(Standing, NoNameIsBothOnTheBoardAndInTheArena) {
    std::set<std::string> names(board.fake_names.begin(), board.fake_names.end());
    for (const Leaderboard::Entry& entry : board.fake_top)
        EXPECT_TRUE(names.insert(entry.n).second) << entry.n;
    // Fifty made-up entries and the player's. Of the 60 names 10 are left over for snakes in the
    // arena, and a list of just 50 is refused.
    EXPECT_EQ(board.fake_top.size(), 51u);
    EXPECT_EQ(board.fake_names.size(), 10u);
    EXPECT_THROW(Leaderboard(numberedNames(50), random), std::runtime_error);
}

TEST_F(Standing, TheRankClimbsThroughTheCrowdAndThenUpTheBoard) {
    board.snake_count = 500;
    board.fake_top[0].v = 75;
    board.fake_top[1].v = 325;
    // Below the lowest entry, 75, the rank is estimated within the crowd of 500. Above it, it
    // counts the entries ahead: 76 points leave 49 of them, so the rank is 50.
    for (const auto& [points, rank] :
         {std::pair{2, 488}, {40, 260}, {74, 56}, {76, 50}, {126, 2}, {326, 1}}) {
        player.sct = points;
        updateAfter(1501);
        EXPECT_EQ(board.rank, rank) << points << " points";
    }
    player.sct = 2;
    // An update needs more than 1500 ms since the last, so the old rank stands although the points
    // have dropped.
    updateAfter(1500);
    EXPECT_EQ(board.rank, 1) << "the next update is not due yet";
}

TEST_F(Standing, EqualEntriesKeepTheirOrder) {
    const std::vector<Leaderboard::Entry> before = board.fake_top;
    updateAfter(0);
    // With 2 points the player's entry sorts to the front and moves the fifty equal ones along by
    // one.
    for (std::size_t i = 0; i < 50; ++i)
        ASSERT_EQ(board.fake_top[i + 1].n, before[i].n);
}

TEST_F(Standing, TheEntriesDriftWithinBounds) {
    // The lowest draw takes about 0.267 off an entry of 100, but 75 and 325 are the ends of the
    // range and hold.
    for (const auto& [draw, from, to] :
         {std::tuple{0.0, 100.0, 100 - 0.53403 / 2}, {0.0, 75.0, 75.0}, {0.999, 325.0, 325.0}}) {
        random.value = draw;
        for (Leaderboard::Entry& entry : board.fake_top)
            entry.v = from;
        updateAfter(1501);
        EXPECT_NEAR(board.fake_top.back().v, to, 1e-5);
    }
}

TEST_F(Standing, ThePlayerCountIsPushedBackIntoItsRange) {
    // A draw of 0.33 leaves the count alone, while 0.32 moves it by one: upwards as far as 531,
    // then back down.
    for (const auto& [draw, from, to] :
         {std::tuple{0.33, 469, 469}, {0.32, 469, 470}, {0.32, 530, 531}, {0.32, 531, 530}}) {
        random.value = draw;
        board.snake_count = from;
        updateAfter(1501);
        EXPECT_EQ(board.snake_count, to);
    }
}

} // namespace
} // namespace gaim
