#pragma once

#include "display/Texture.h"

#include <filesystem>
#include <map>
#include <string>

namespace display {

/// The pictures of a folder, as textures named after their files.
/// Each is decoded when it is first drawn, so the start waits only for those on the first screen.
class AssetStore {
public:
    /// `density` is the number of pixels to a unit in those files. Throws std::runtime_error,
    /// naming what is missing or damaged.
    AssetStore(const std::filesystem::path& folder, double density);

    /// Throws std::runtime_error, naming the picture, when there is none of that name.
    Texture texture(const std::string& name) const;

private:
    std::filesystem::path folder_;
    std::map<std::string, Texture> textures_;
};

} // namespace display
