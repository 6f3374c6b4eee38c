#pragma once

#include <filesystem>
#include <string>

namespace gaim {

/// The four flags that the host fixes at start-up.
struct BuildFlags {
    bool has_ads = false;
    bool is_android = false;
    bool is_kindle = false;
    bool final_build = false; ///< A release build; any other shows its texture sheets.

    bool is_ios() const { return !is_android && !is_kindle; }
};

/// Where each download comes from. An empty address is not asked.
struct DownloadAddresses {
    std::string servers_ipv4;
    std::string servers_ipv6;
    std::string filters;
    std::string extra_buttons;
    std::string initial_data;
};

/// Pixels to a unit in the pictures of assets/textures/, as the build renders them.
constexpr double pictureDensity = 2;

/// Where the game finds its files and its pages on the web.
struct Locations {
    std::filesystem::path assets; ///< An absolute path.
    DownloadAddresses downloads;
    std::string store_page;   ///< Empty when not set.
    std::string privacy_page; ///< The page among the assets, unless one is set.
};

} // namespace gaim
