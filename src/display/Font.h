#pragma once

#include "display/Path.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace display {

/// A typeface from a file. Sizes are em sizes, and results are in the same unit.
/// Texts are UTF-8. Nothing is hinted, so every measure scales with the size.
class Font {
public:
    /// Throws std::runtime_error, naming the file, when it is missing or no font.
    explicit Font(const std::filesystem::path& file);

    double textWidth(std::string_view text, double size) const;
    double lineHeight(double size) const;

    /// Breaks at blanks and line feeds into lines no wider than `width`; a longer word is cut.
    std::vector<std::string> wrap(std::string_view text, double size, double width) const;

    /// The shapes of one line that starts at `at` and hangs below it.
    Path outline(std::string_view text, double size, Point at) const;

private:
    struct Face;

    std::shared_ptr<const Face> face_;
};

} // namespace display
