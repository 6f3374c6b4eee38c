/*
 * Builds the picture shown while the game loads: a plain background, the title and a caption, all
 * on one sprite in the stage's overlay. The sprite is returned so that the caller can empty it
 * later.
 */
#include "host/LoadingScreen.h"

#include "display/Canvas.h"
#include "display/DialogLook.h"
#include "display/Image.h"
#include "gaim/BuildConfig.h"
#include "gaim/render/LogicalScreen.h"

namespace host {
namespace {

constexpr display::Bitmap::Argb night = 0xFF0D0B24;

display::Image& addCentred(display::Sprite& holder, display::Bitmap bitmap, double y) {
    auto& image =
        holder.add<display::Image>(display::Texture(std::move(bitmap), gaim::pictureDensity));
    image.alignPivot(0.5, 0.5);
    image.y = y;
    return image;
}

display::Bitmap caption(const display::Font& font) {
    display::Bitmap bitmap(320, 64);
    // The x given is the middle of the bitmap, 160, since the text is centred on it.
    display::Canvas(bitmap).drawText(
        font, "Loading...", {bitmap.width() / 2.0, 4},
        {.size = 44, .color = display::look::mint, .align = display::Align::Centre});
    return bitmap;
}

} // namespace

display::Sprite& showLoadingScreen(display::Stage& stage, const std::filesystem::path& assets) {
    const gaim::LogicalScreen screen(stage.width(), stage.height());
    auto& holder = stage.overlay().pictures().add<display::Sprite>();
    holder.moveTo(stage.width() / 2.0, stage.height() / 2.0);
    // Undoes the screen's scale, so that the sizes and offsets below are in screen units from the
    // centre.
    holder.setScale(1 / screen.force_game_scale);

    // Added first, to lie beneath the rest. A bitmap of 2 by 2 pixels is enough, as it has one
    // colour and is stretched.
    addCentred(holder, {2, 2, night}, 0).setSize(screen.mww, screen.mhh);
    addCentred(holder, display::Bitmap::load(assets / "textures/Title.png"), -30);
    addCentred(holder, caption(stage.font()), 80);
    return holder;
}

} // namespace host
