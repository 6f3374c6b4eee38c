#pragma once

#include "platform/sdl/Letterbox.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>

namespace app {

struct Options {
    platform::Size size{1280, 720};
    bool fullscreen = false;
    std::optional<std::filesystem::path> dataDir;
    std::optional<std::filesystem::path> config;
    std::optional<std::uint64_t> seed;
};

/// Nothing when the help was asked for, which goes to `out`. Throws std::runtime_error, with one
/// line that names the fault.
std::optional<Options> parseOptions(int argc, const char* const* argv, std::ostream& out);

} // namespace app
