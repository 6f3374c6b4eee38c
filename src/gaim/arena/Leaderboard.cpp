/*
 * Ranks the player among 50 made-up rivals and a larger unnamed crowd. The constructor deals out
 * names and starting lengths; each update then drifts the rivals, copies in the player's length,
 * sorts the board and reads the rank from the order.
 */
#include "gaim/arena/Leaderboard.h"

#include "velmo/Text.h"

#include <stdexcept>

namespace gaim {
namespace {

constexpr std::size_t rivals = 50;
constexpr double shortestRival = 75;
constexpr double longestRival = 325;
constexpr int rivalColors = 8;
constexpr double updateIntervalMs = 1500;

void driftPlayerCount(int& count, platform::Random& random) {
    constexpr int fewest = 470;
    constexpr int most = 530;
    constexpr double chanceOfChange = 0.33;
    if (!random.chance(chanceOfChange))
        return;
    // Below 470 it can only rise and above 530 only fall; between them either is as likely.
    const bool rises = count < fewest || (count <= most && random.chance(0.5));
    count += rises ? 1 : -1;
}

int rankOfPlayer(const Leaderboard& board) {
    const auto& top = board.fake_top;
    const auto me = std::ranges::find_if(top, &Leaderboard::Entry::is_me);
    // The board is sorted shortest first, so the distance to the end is the rank: 1 for the last
    // entry, 51 for the first.
    const int place = static_cast<int>(top.end() - me);
    if (me != top.begin())
        return place;
    // Below the whole board, the rank climbs through the unnamed crowd as the snake grows.
    return place + toInt(std::floor((board.snake_count - place) * (1 - me->v / shortestRival)));
}

} // namespace

Leaderboard::Leaderboard(std::string_view names, platform::Random& random) {
    for (const std::string_view name : velmo::split(names, "\r\n"))
        if (!name.empty())
            fake_names.emplace_back(name);
    // At least one name must be left over, because spawnFakeSnake draws from the remainder.
    if (fake_names.size() <= rivals)
        throw std::runtime_error("the list of names is too short");
    while (fake_top.size() < rivals) {
        const auto name = fake_names.begin() + random.below(static_cast<int>(fake_names.size()));
        // The power crowds rivals toward the short end: a draw of 0.5 gives a share of 0.2 and a
        // length of about 126.
        const double share = std::pow(random.next(), 2.3);
        fake_top.push_back({.n = std::move(*name),
                            .v = shortestRival + share * (longestRival - shortestRival),
                            .cv = random.below(rivalColors)});
        fake_names.erase(name);
    }
    fake_top.push_back({.n = "", .is_me = true});
}

// Looked up anew each time, since sorting moves the entry; a reference kept across an update may
// end up naming a rival.
Leaderboard::Entry& Leaderboard::fake_me() {
    return *std::ranges::find_if(fake_top, &Entry::is_me);
}

void updateLeaderboard(Leaderboard& board, World& world, const ScoreTables& tables,
                       const FrameClock& clock, platform::Random& random) {
    if (!clock.due(board.lfhsutm, updateIntervalMs))
        return;
    driftPlayerCount(board.snake_count, random);
    for (Leaderboard::Entry& entry : board.fake_top) {
        if (entry.is_me)
            entry.v = world.snake->sct + world.snake->fam;
        else
            entry.v = std::clamp(entry.v + tables.growth(entry.v) * (random.next() - 0.5),
                                 shortestRival, longestRival);
    }
    // Must come before rankOfPlayer, which relies on this order.
    std::ranges::stable_sort(board.fake_top, {}, &Leaderboard::Entry::v);
    board.rank = rankOfPlayer(board);
    board.rows_changed = true;
    world.wumsts = true;
}

} // namespace gaim
