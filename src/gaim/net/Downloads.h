#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace gaim {

class Main;

/// What the game fetches from the web. Nothing waits for any of it, and what fails to arrive is
/// simply missing.
class Downloads {
public:
    explicit Downloads(Main& controller) : main(controller) {}
    Downloads(const Downloads&) = delete;
    Downloads& operator=(const Downloads&) = delete;

    void loadWordFilters();
    void loadExtraButtons();

    /// Both server lists.
    void loadIPs();

    /// The host's items, and two more server lists. It alone is asked for until it arrives.
    void loadInitialData();

    /// A step of the frame: asks again for initial data that failed to arrive.
    void retryWhenDue();

    std::string extrabtn_click_url; ///< The page that the extra button opens; empty for none.

private:
    /// `got` is called only with a reply.
    void load(const std::string& address, std::function<void(std::string_view)> got);

    void gotFilters(std::string_view reply);
    void gotExtraButtonData(std::string_view reply);
    void loadedExtraButton(std::string_view file);
    void gotInitialData(std::string_view reply);

    Main& main;
    bool got_initial_data = false;
    std::optional<double> retryAt_; ///< In ms.
};

} // namespace gaim
