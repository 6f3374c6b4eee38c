/*
 * Draws a rounded pill with a text field on it, placed in the stage's overlay. The placeholder is
 * ordinary text in the field: focus takes it out and unfocus puts it back, and each changes the
 * alpha to match. The limit of the look is applied by typedWithinLimit, which gives a shortened
 * copy, and by cutToLimit, which shortens the field itself.
 */
#include "gaim/ui/PillField.h"

#include "display/Canvas.h"
#include "display/Image.h"
#include "display/Utf8.h"
#include "gaim/net/protocol/Outgoing.h"

namespace gaim {
namespace {

constexpr double pillHeight = 50;
constexpr double outlineWidth = 4;
constexpr double textSize = 16;

// The pill is drawn once into a bitmap, at the resolution given by pixelsPerUnit. The straight
// part leaves out the round ends, so a straightWidth of 180 makes a pill 230 wide.
void addPill(display::Sprite& clip, const PillField::Look& look, double pixelsPerUnit) {
    const auto pill = display::Rect::around({}, look.straightWidth + pillHeight, pillHeight);
    const auto outline = display::Path::roundedRectangle(pill, pillHeight / 2);
    const display::Rect room = pill.grown(outlineWidth);
    // Even sides, so that the centre falls between pixels and the edges stay sharp.
    const auto pixels = [=](double units) {
        // Halving before rounding up and doubling after gives an even number: 87 pixels become 2 *
        // 44 = 88.
        return 2 * toInt(std::ceil(units * pixelsPerUnit / 2));
    };

    display::Bitmap bitmap(pixels(room.width()), pixels(room.height()));
    display::Canvas canvas(bitmap);
    // The pill's rectangle lies around the origin, so the origin is moved to the middle of the
    // bitmap. After the scaling, everything is drawn in units, not pixels.
    canvas.translate(bitmap.width() / 2.0, bitmap.height() / 2.0).scale(pixelsPerUnit);
    canvas.fill(outline, look.fill);
    if (look.outline)
        canvas.stroke(outline, *look.outline, outlineWidth);
    clip.add<display::Image>(display::Texture(std::move(bitmap), pixelsPerUnit, false))
        .alignPivot(0.5, 0.5);
}

display::TextField& addPillAndField(display::OverlayClip& clip, const PillField::Look& look,
                                    double lineHeight, double pixelsPerUnit) {
    addPill(clip, look, pixelsPerUnit);
    // The field reaches 6 units into each round end: it is 192 wide where the straight part is
    // 180.
    const double width = look.straightWidth + 12;
    display::TextField& field = clip.addField(
        {.width = width,
         .height = lineHeight + 10,
         .style = {.size = textSize, .color = look.textColor, .align = display::Align::Centre}});
    field.moveTo(-width / 2, -lineHeight / 2 - 2);
    return field;
}

} // namespace

const PillField::Look PillField::nicknameLook{.y = 5,
                                              .straightWidth = 180,
                                              .fill = 0xC2C2C2,
                                              .outline = std::nullopt,
                                              .textColor = display::black,
                                              .placeholder = "Enter Your Name",
                                              .restingAlpha = 0.8,
                                              .typingAlpha = 1,
                                              .limit = protocol::maxNameLength};

const PillField::Look PillField::victoryLook{.y = 5,
                                             .straightWidth = 530,
                                             .fill = 0x4278BC,
                                             .outline = 0xDDE3FF,
                                             .textColor = display::white,
                                             .placeholder = "Congratulations! You are the Winner!",
                                             .restingAlpha = 0.4,
                                             .typingAlpha = 0.8,
                                             .limit = protocol::maxVictoryMessageLength};

// The field is made inside `clip`, so the class must declare `clip` before `field_`. The factor
// that scales the clip is also the pill's pixelsPerUnit; the two have to change together, or the
// bitmap no longer fits the size at which it is shown.
PillField::PillField(display::Stage& stage, const LogicalScreen& screen, const Look& look)
    : clip(stage.overlay().addClip()), look_(look),
      field_(addPillAndField(clip, look, stage.font().lineHeight(textSize),
                             1 / screen.force_game_scale)) {
    clip.setScale(1 / screen.force_game_scale);
    // Screen places are divided by the game's scale to give overlay places: with a width of 800
    // and a scale of 2, the middle is at 200.
    clip.moveTo(screen.ww / 2 / screen.force_game_scale,
                (screen.hh / 2 + look.y) / screen.force_game_scale);
    field_.focusIn.connect([this] { focus(); });
    field_.focusOut.connect([this] { unfocus(); });
    // Starts the empty field off with its placeholder and resting alpha.
    unfocus();
}

std::string PillField::typedWithinLimit() const {
    return std::string(display::utf8::firstCharacters(typed(), look_.limit));
}

void PillField::cutToLimit() {
    // What is kept is the beginning of the text, so a smaller size in bytes is enough to show that
    // something was cut. Text within the limit is not set again.
    if (const auto within = display::utf8::firstCharacters(text(), look_.limit);
        within.size() < text().size())
        setText(std::string(within));
}

void PillField::focus() {
    // Text that the player has typed stays, so coming back to the field goes on with it.
    if (text() != look_.placeholder)
        return;
    setText("");
    field_.alpha = look_.typingAlpha;
}

void PillField::unfocus() {
    // A field left with text in it also keeps its typing alpha; only an empty one goes back to
    // rest.
    if (!text().empty())
        return;
    setText(look_.placeholder);
    field_.alpha = look_.restingAlpha;
}

} // namespace gaim
