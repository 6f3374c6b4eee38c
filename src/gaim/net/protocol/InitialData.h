#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gaim {

/// The fields of the initial-data download, as views into its text; empty where it has none.
struct InitialData {
    std::string_view iosHostData;
    std::string_view androidHostData;
    std::string_view ipv4List;
    std::string_view ipv6List;
};

InitialData splitInitialData(std::string_view text);

/// The items of a host-data field; nothing when its checksum does not hold.
std::optional<std::vector<std::string>> decodeHostData(std::string_view field);

} // namespace gaim
