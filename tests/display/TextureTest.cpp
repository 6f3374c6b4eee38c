/*
 * Checks that parts of a texture share the pixels and the upload of their sheet, and that an asset
 * store finds pictures by name and reports bad folders and files by name.
 */
#include "display/AssetStore.h"
#include "support/FakeGpu.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

namespace display {
namespace {

auto throwsNaming(const char* name) {
    return testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(name));
}

TEST(Texture, PartsOfPartsKeepTheirPixelsAndShareOneUploadForEachContext) {
    Bitmap bitmap(16, 16);
    bitmap.setPixel(6, 9, 0xFF123456);
    const Texture sheet(bitmap, 2);
    // The offsets add up: 4 + 2 and 8 + 1 lead to pixel (6, 9), the one set above. At two pixels
    // to a unit, 4 by 6 pixels measure 2 by 3.
    const Texture part = sheet.sub({4, 8, 8, 8}).sub({2, 1, 4, 6});
    EXPECT_EQ(part.width(), 2);
    EXPECT_EQ(part.height(), 3);
    EXPECT_EQ(part.toBitmap().pixel(0, 0), 0xFF123456);

    support::FakeGpu gpu;
    // Sheet and part together cost one upload, and one more once the context is lost.
    for (const int uploads : {1, 2}) {
        sheet.on(gpu);
        part.on(gpu);
        EXPECT_EQ(gpu.uploads, uploads);
        gpu.loseContext();
    }
}

TEST(AssetStore, GivesPicturesByNameAtTheirDensity) {
    const AssetStore assets(ASSETS_FOLDER "/textures", 2);
    const Texture tile = assets.texture("GpBg_1");
    EXPECT_EQ(tile.width(), 256);
    // 256 units at density 2 are 512 pixels, so this is the last corner.
    EXPECT_EQ(tile.toBitmap().pixel(511, 511) >> 24, 255U);
    EXPECT_THAT([&] { assets.texture("Nowhere"); }, throwsNaming("Nowhere"));
}

TEST(AssetStore, NamesAMissingFolderOrADamagedPictureAtOnce) {
    const support::TemporaryFolder folder;
    folder.write("Broken.png", "not a picture");
    EXPECT_THAT([&] { AssetStore(folder.path() / "gone", 1); }, throwsNaming("gone"));
    // The constructor itself throws, before any picture is asked for.
    EXPECT_THAT([&] { AssetStore(folder.path(), 1); }, throwsNaming("Broken.png"));
}

} // namespace
} // namespace display
