#pragma once

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

namespace platform {

/// The folder that the game's files are kept in. Nothing here throws: the game runs on without
/// its files, and the first failure alone is reported.
class DataFolder {
public:
    /// Makes the folder if need be.
    DataFolder(std::filesystem::path path, std::ostream& warnings);

    /// Whether there may be such a file: false only when there is certainly none.
    bool mayHold(const std::string& name) const;

    std::optional<std::string> read(const std::string& name);

    /// A kill or a power cut at any moment leaves either the old content or the new.
    bool replace(const std::string& name, std::string_view content);

    /// A file that would outgrow `maxBytes` first becomes NAME.1, in place of any older one.
    void appendRotating(const std::string& name, std::string_view content, std::size_t maxBytes);

    /// Renames a file that makes no sense to NAME.damaged, or to a numbered name if that is taken.
    bool setAside(const std::string& name);

private:
    /// Reports the system's last error, if it is the first one. Always false.
    bool fail();

    std::filesystem::path path_;
    std::ostream& warnings_;
    bool warned_ = false;
};

} // namespace platform
