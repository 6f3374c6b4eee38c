/*
 * Redraws the leaderboard and the note on the day's longest snake, each in its own HUD batch. Both
 * handlers first check the numbers against the tables, and a message that fails leaves the old
 * drawing standing. Names from the server pass through the name filter; the player's own comes
 * from the run.
 */
#include "gaim/Main.h"
#include "gaim/net/ApplyMessage.h"
#include "gaim/render/Hud.h"

namespace gaim {
namespace {

using Row = protocol::Leaderboard::Row;

void drawRow(Main& main, const Row& row, int n, bool own) {
    const TextLook look = Hud::rowLook(n, row.color, own);
    std::string place = '#' + std::to_string(n);
    std::string name;
    // With `shpns` off the name stays empty and the place carries the colon, as in "#3:", with
    // `blanknick` before it on the player's own row.
    if (!main.settings.shpns)
        place += own ? " " + main.blanknick + ":" : ":";
    else if (own)
        name = main.run.my_nick.empty() ? main.blanknick : main.run.my_nick;
    else
        name = main.nameFilter.shown(row.name);

    const double placeX = main.settings.shpns ? -28 : 66;
    main.glyphs.drawText(place, main.hud->highscore_batch, {placeX, Hud::rowY(n)}, look);
    // Unlike every other score, a server's row is cut toward zero.
    const int score = platform::toIntClamped(main.rules.tables.exactScore(row.sct, row.fam));
    main.hud->drawNameAndScore(n, name, 0, score, look);
}

void drawDailyLongest(Main& main, const std::string& name, const std::string& message, int score) {
    double y = 28; // Beneath the score line.
    const auto write = [&](const std::string& text, double x, TextLook look) {
        look.wrap = true;
        // Each text starts where the one before ended, so a message that wraps pushes the rest
        // down.
        y += main.glyphs.drawText(text, main.hud->victor_batch, {x, y}, look).h;
    };
    const auto note = [&](const std::string& text, double width = 240) {
        write(text, 13, {.size = 11, .alpha = 0.35, .maxWidth = width});
    };

    if (name.empty() && message.empty())
        return note("Today's longest: " + std::to_string(score));
    if (message.empty()) {
        note("Today's longest was " + name);
    } else {
        write('"' + message + '"', 10, {.size = 12, .alpha = 0.75, .maxWidth = 230});
        y += 8;
        if (name.empty())
            note("- today's longest", 200);
        else
            note("- " + name + ", today's longest");
    }
    note("with a length of " + std::to_string(score));
}

} // namespace

void applyMessage(Main& main, const protocol::Leaderboard& message) {
    const auto withinTables = [&](const Row& row) {
        return row.color < paletteSize && main.rules.tables.covers(row.sct);
    };
    // One bad row rejects the whole message before anything has changed, so the board is never
    // half drawn.
    if (!std::ranges::all_of(message.rows, withinTables))
        return;
    main.leaderboard.rank = message.rank;
    main.leaderboard.snake_count = message.snake_count;
    main.world.wumsts = true;
    main.hud->highscore_batch.reset();
    for (int n = 1; const Row& row : message.rows) {
        drawRow(main, row, n, n == message.ownRow);
        ++n;
    }
}

void applyMessage(Main& main, const protocol::DailyLongest& message) {
    if (!main.rules.tables.covers(message.sct))
        return;
    // Cleared before the score is known, so a score of 0 takes the old note away.
    main.hud->victor_batch.reset();
    if (const int score = main.rules.tables.score(message.sct, message.fam); score > 0)
        drawDailyLongest(main, main.nameFilter.shown(message.name),
                         main.nameFilter.shown(message.message), score);
}

} // namespace gaim
