/*
 * Collects bitmaps in a queue and later paints each sheet's share of them into one large texture.
 * A caller gets a pointer to its record at once, but the texture in it stays empty until
 * finishTextures() has run packSheet() for the record's sheet. Sheets are finished in order of
 * number, so a sheet's number is also its index in sprite_textures.
 */
#include "gaim/render/TextureSheets.h"

#include "display/Canvas.h"
#include "display/RectanglePacker.h"
#include "gaim/Math.h"

#include <stdexcept>
#include <string>

namespace gaim {

const TextureRecord* TextureSheets::prepareTexture(display::Bitmap bitmap, int sheet, int inset) {
    if (sheet <= lastSheet)
        sheetCount_ = std::max(sheetCount_, sheet + 1);
    textures.push_back({.bm = std::move(bitmap), .sheet = sheet, .inset = inset});
    // A deque leaves its elements in place when it grows at the end, which keeps the pointers
    // handed out earlier valid.
    return &textures.back();
}

const TextureRecord* TextureSheets::prepareTextureFromClip(const display::Bitmap& clip,
                                                           double scale, int sheet) {
    const auto withMargin = [scale](int side) { return toInt(std::ceil((side + 2) * scale)); };
    display::Bitmap bitmap(withMargin(clip.width()), withMargin(clip.height()));
    display::Canvas(bitmap).scale(scale).drawBitmap(clip, {1, 1});
    return prepareTexture(std::move(bitmap), sheet);
}

// Call it once, after the last bitmap is queued: packing empties the records' bitmaps, and the
// sheets are appended.
void TextureSheets::finishTextures() {
    for (int sheet = 0; sheet < sheetCount_; ++sheet)
        sprite_textures.push_back(packSheet(sheet));
}

display::Texture TextureSheets::packSheet(int sheet) {
    constexpr int gap = 1;
    display::RectanglePacker packer(sheetSize, sheetSize, gap);
    std::vector<TextureRecord*> records;
    for (TextureRecord& record : textures) {
        if (record.sheet != sheet)
            continue;
        // The id is the index in records, which leads from a placed rectangle back to its record.
        packer.insert(record.bm.width(), record.bm.height(), static_cast<int>(records.size()));
        records.push_back(&record);
    }

    const auto placed = packer.pack();
    if (placed.size() < records.size())
        throw std::runtime_error(std::to_string(records.size() - placed.size()) +
                                 " of the bitmaps do not fit into texture sheet " +
                                 std::to_string(sheet));

    display::Bitmap pixels(sheetSize, sheetSize);
    for (const auto& [id, rect] : placed) {
        records[id]->r = rect;
        pixels.draw(records[id]->bm, rect.x, rect.y);
        records[id]->bm = {};
    }

    display::Texture whole(std::move(pixels));
    for (TextureRecord* record : records) {
        const auto [x, y, width, height] = record->r;
        const int inset = record->inset;
        // An inset of 2 turns a place 64 wide into a texture 60 wide, starting 2 pixels in.
        record->texture = whole.sub({x + inset, y + inset, width - 2 * inset, height - 2 * inset});
    }
    return whole;
}

} // namespace gaim
