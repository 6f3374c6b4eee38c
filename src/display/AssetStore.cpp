/*
 * Indexes a folder's PNG files by their names without extension; the constructor reads sizes, and
 * a callback decodes the pixels later.
 */
#include "display/AssetStore.h"

#include <stdexcept>

namespace display {

AssetStore::AssetStore(const std::filesystem::path& folder, double density) : folder_(folder) {
    if (!std::filesystem::is_directory(folder))
        throw std::runtime_error("the folder " + folder.string() + " is missing");
    // The extension test is case-sensitive, so "a.PNG" is skipped. The lambda copies the path
    // because the loop variable is gone by decoding time.
    for (const std::filesystem::path& file : std::filesystem::directory_iterator(folder))
        if (file.extension() == ".png")
            textures_[file.stem().string()] =
                Texture(Bitmap::measure(file), density, [file] { return Bitmap::load(file); });
}

Texture AssetStore::texture(const std::string& name) const {
    const auto found = textures_.find(name);
    if (found == textures_.end())
        throw std::runtime_error("the picture " + name + " is missing from " + folder_.string());
    return found->second;
}

} // namespace display
