/*
 * Puts an eighth-size copy of each texture sheet on the holder, the first four in a square of two
 * by two.
 */
#include "gaim/render/SheetPreviews.h"

#include "display/Image.h"

namespace gaim {

void showSheetPreviews(display::Sprite& holder, const TextureSheets& sheets) {
    constexpr double scale = 1.0 / 8;
    // The 30 sheet pixels leave a gap of 3.75 units.
    constexpr double pitch = (TextureSheets::sheetSize + 30) * scale;
    constexpr display::Bitmap::Argb faintRed = 0x40FF0000;

    int index = 0;
    for (const display::Texture& sheet : sheets.sprite_textures) {
        display::Bitmap preview(TextureSheets::sheetSize, TextureSheets::sheetSize, faintRed);
        // The red stays visible wherever the sheet is clear.
        preview.draw(sheet.toBitmap(), 0, 0);
        auto& image = holder.add<display::Image>(display::Texture(std::move(preview)));
        image.setScale(scale);
        if (index < 4)
            image.moveTo(index % 2 == 0 ? 0 : pitch, index < 2 ? 0 : pitch);
        ++index;
    }
}

} // namespace gaim
