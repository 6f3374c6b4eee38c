#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace display {

/// A typeface from a file. Sizes are em sizes, and results are in the same unit.
class Font {
public:
    /// Throws std::runtime_error, naming the file, when it is missing or no font.
    explicit Font(const std::filesystem::path& file);

    double textWidth(std::string_view text, double size) const;
    double lineHeight(double size) const;

    /// Breaks at blanks into lines no wider than `width`.
    std::vector<std::string> wrap(std::string_view text, double size, double width) const;
};

} // namespace display
