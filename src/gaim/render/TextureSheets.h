#pragma once

#include "display/Bitmap.h"
#include "display/Texture.h"

#include <deque>
#include <vector>

namespace gaim {

/// A bitmap on its way into a sheet.
struct TextureRecord {
    display::Bitmap bm; ///< The bitmap, until it is drawn into its sheet.
    int sheet = 0;
    int inset = 0;                 ///< Pixels left out on every side, for one that is stretched.
    display::PixelRect r = {};     ///< Its place in the sheet, once packed.
    display::Texture texture = {}; ///< Its part of the sheet's texture, once packed.
};

/// Packs the many small generated bitmaps into a few large textures, so that the whole arena is
/// drawn with a handful of draw calls.
class TextureSheets {
public:
    static constexpr int sheetSize = 2048;
    static constexpr int lastSheet = 9;

    /// Holds what a local run draws, and the glyphs.
    static constexpr int arenaSheet = 0;
    /// Holds the menus' pictures, the accessories and the prey.
    static constexpr int menuSheet = 1;

    /// Queues a bitmap. The record stays where it is for as long as the sheets do.
    /// One for a sheet beyond the last never gets a texture.
    const TextureRecord* prepareTexture(display::Bitmap bitmap, int sheet = arenaSheet,
                                        int inset = 0);

    /// Queues a piece of artwork, with a clear margin of one pixel before scaling.
    const TextureRecord* prepareTextureFromClip(const display::Bitmap& clip, double scale = 1,
                                                int sheet = arenaSheet);

    /// Gives every record its texture. Throws when a sheet has no room for all of its bitmaps.
    void finishTextures();

    /// The texture of each sheet, once finished.
    std::vector<display::Texture> sprite_textures;

private:
    display::Texture packSheet(int sheet);

    std::deque<TextureRecord> textures; ///< The queue.
    int sheetCount_ = 1;
};

} // namespace gaim
