/*
 * Keeps the images and text batches of a run's overlay as children of one display layer, added
 * once and from then on moved, refilled or hidden. Steering carries the joystick's base from
 * repositionControls to drawKnob, so the first must run before the knob is drawn. The score line
 * empties its batch before it prints, but the leaderboard only appends, so highscore_batch has to
 * be reset before each redraw. The dot on the minimap is placed relative to the minimap's own
 * position.
 */
#include "gaim/render/Hud.h"

#include "gaim/Backwards.h"
#include "gaim/render/Recipes.h"

#include <cstdio>

namespace gaim {
namespace {

using display::Image;
using display::QuadBatch;

constexpr int leaderboardRows = 10;
constexpr double leaderboardWidth = 183;

Image& addControl(display::Sprite& layer, display::Texture texture, double scale, double alpha) {
    auto& image = layer.add<Image>(std::move(texture));
    image.alignPivot(0.5, 0.5);
    image.setScale(scale);
    image.alpha = alpha;
    return image;
}

} // namespace

// C++ initialises members in the order of their declaration in the class, and each of these adds a
// child to the layer. Moving a field in the header therefore changes what is drawn on top.
Hud::Hud(display::Sprite& stats_layer, const Textures& textures,
         const display::AssetStore& pictures, Glyphs& glyphs, const LogicalScreen& screen)
    : minimap_ii(addControl(stats_layer, textures.minimap_t->texture, 1, 0.7)),
      myloc_ii(addControl(stats_layer, textures.myloc_t->texture, 1, 0.5)),
      highscore_batch(stats_layer.add<QuadBatch>()), victor_batch(stats_layer.add<QuadBatch>()),
      length_batch(stats_layer.add<QuadBatch>()),
      boost_ii(addControl(stats_layer, pictures.texture("Booster"), 0.9, 0.35)),
      joystick_bg_ii(addControl(stats_layer, textures.joystick_bg_t->texture, 0.9, 0.35)),
      joystick_ii(addControl(stats_layer, textures.joystick_t->texture, 0.375, 0.35)),
      flippa_ii(addControl(stats_layer, pictures.texture("MoveControls"), 0.5, 0.7)),
      glyphs_(glyphs), screen_(screen) {
    // Undoes the centring by addControl: moveOwnDot adds half the map's side to its position,
    // which is right only from the top left corner.
    minimap_ii.alignPivot(0, 0);
    minimap_ii.visible = myloc_ii.visible = false;
    // Drawn beneath the first menu, they would make it wait for the upload of the arena's sheet.
    hideControls();
    flippa_ii.alignPivot(0.5, 0);
    flippa_ii.moveTo(0, 6 - screen.mhh2);
    victor_batch.moveTo(-screen.mww2, -screen.mhh2);
    highscore_batch.moveTo(screen.mww2 - leaderboardWidth - screen.wdxo, -screen.mhh2);
    length_batch.moveTo(screen.wdxo - screen.mww2, screen.mhh2);
}

void Hud::repositionControls(bool flipped, Steering& steering) {
    // With mww2 at 427, the boost control sits at 337 and the joystick at -337; flipping swaps the
    // signs.
    const double side = (screen_.mww2 - 90) * (flipped ? -1 : 1);
    const double y = screen_.mhh2 - 80;
    boost_ii.moveTo(side, y);
    joystick_bg_ii.moveTo(-side, y);
    steering.jsx = -side;
    steering.jsy = y;
    steering.knobAngle.reset();
    // When flipped, side - 90 equals -mww2, so the map's left edge meets that of the screen.
    if (flipped)
        minimap_ii.moveTo(side - 90, y - 28);
    else
        minimap_ii.moveTo(side, y);
    // The dot depends on the minimap, which has just moved, so the time of its last move is
    // cleared.
    locu_mtm = 0;
}

void Hud::showControls(const Settings& settings, Steering& steering) {
    joystick_bg_ii.visible = joystick_ii.visible = settings.control_mode == ControlMode::JoyStick;
    boost_ii.visible = flippa_ii.visible = settings.hasBoostControl();
    steering.knobAngle.reset();
}

void Hud::hideControls() {
    for (Image* control : {&joystick_bg_ii, &joystick_ii, &boost_ii, &flippa_ii})
        control->visible = false;
}

void Hud::animateBoostControl(bool held, const FrameClock& clock) {
    const double step = 0.05 * clock.vfr;
    // Fades up to 0.6 while held and down to 0.3 after. Following reset(), boost_a is 0, and the
    // first call without a press jumps straight to 0.3.
    boost_a = held ? std::min(0.6, boost_a + step) : std::max(0.3, boost_a - step);
    boost_ii.alpha = boost_a;
}

void Hud::drawKnob(const Steering& steering) {
    constexpr double travel = 24;
    // The knob has only two distances from its base: 24 units with an angle, none without.
    const Vec push = steering.knobAngle ? unitVector(*steering.knobAngle) * travel : Vec();
    joystick_ii.moveTo(steering.jsx + push.x, steering.jsy + push.y);
}

void Hud::moveOwnDot(const Snake& player, const ArenaRules& rules, const FrameClock& clock) {
    constexpr double intervalMs = 1000;
    if (!clock.due(locu_mtm, intervalMs))
        return;
    // Scales the arena so that its rim falls on the map's: a head halfway out lies 18.5 units from
    // the middle.
    const Vec onMap =
        (player.head() - rules.centre()) * (recipes::minimapRadius / rules.gameRadius);
    constexpr double middle = recipes::minimapSide / 2.0;
    myloc_ii.moveTo(minimap_ii.x + middle + onMap.x, minimap_ii.y + middle + onMap.y);
}

void Hud::drawScoreLine(int score, const Leaderboard& board, bool online) {
    // The batch lies at the bottom edge; this is just below the top one.
    constexpr double y = -475;
    const auto print = [&](double x, double alpha, const char* format, auto... numbers) {
        std::array<char, 48> text{};
        // Cuts the text at 47 characters, which leaves room for the terminator.
        std::snprintf(text.data(), text.size(), format, numbers...);
        glyphs_.drawText(text.data(), length_batch, {x, y}, {.size = 14, .alpha = alpha});
    };

    length_batch.reset();
    print(14, 1, "Your Score : %d", score);
    // The batch starts at the left edge, so right(), half the width, leads back to about the
    // middle of the screen.
    if (online)
        print(screen_.right() + 50, 0.6, "Your Rank : %d", board.rank);
    else
        print(screen_.right() + 170, 1, "Your Rank : %d / %d", board.rank, board.snake_count);
}

void Hud::drawLeaderboard(const Leaderboard& board, const ScoreTables& tables) {
    int n = 0;
    // Read from the end, so the last entry of fake_top becomes row 1.
    for (const Leaderboard::Entry& entry : backwards(board.fake_top)) {
        if (++n > leaderboardRows)
            break;
        const TextLook look = rowLook(n, entry.cv, entry.is_me);
        const int points = toInt(entry.v);
        glyphs_.drawText(std::to_string(n) + ".", highscore_batch, {25, rowY(n)}, look);
        drawNameAndScore(n, entry.n, 40, tables.score(points, entry.v - points), look);
    }
}

double Hud::rowY(int n) {
    return 5 + 14 * (n - 1);
}

TextLook Hud::rowLook(int n, int cv, bool own) {
    // Row 1 gets 0.9 * (0.2 + 0.8 * 0.81), about 0.76, and row 10 gets 0.18. The player's own row
    // ignores this and stays opaque.
    const double fadingDownward = 0.9 * (0.2 + 0.8 * square(1 - n / double{leaderboardRows}));
    return {.size = 11, .color = palette[cv], .alpha = own ? 1 : fadingDownward};
}

void Hud::drawNameAndScore(int n, std::string_view name, double nameX, int score, TextLook look) {
    TextLook nameLook = look;
    // Set on a copy, since the limit is meant for the name and not for the score.
    nameLook.maxWidth = 125;
    glyphs_.drawText(name, highscore_batch, {nameX, rowY(n)}, nameLook);
    look.align = Align::Right;
    glyphs_.drawText(std::to_string(score), highscore_batch, {173, rowY(n)}, look);
}

void Hud::reset() {
    highscore_batch.reset();
    victor_batch.reset();
    length_batch.reset();
    boost_a = 0;
}

} // namespace gaim
