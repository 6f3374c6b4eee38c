#pragma once

#include "display/Texture.h"

#include <filesystem>
#include <string>

namespace display {

/// The pictures of a folder, as textures named after their files.
class AssetStore {
public:
    /// `density` is the number of pixels to a unit in those files. Throws std::runtime_error,
    /// naming what is missing or damaged.
    AssetStore(const std::filesystem::path& folder, double density);

    /// Throws std::runtime_error, naming the picture, when there is none of that name.
    Texture texture(const std::string& name) const;
};

} // namespace display
