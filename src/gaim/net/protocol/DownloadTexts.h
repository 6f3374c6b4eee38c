#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace gaim {

/// The entries that a filter download adds to the name filter's three lists.
struct FilterEntries {
    std::vector<std::string> flt_a; ///< Banned anywhere in a name.
    std::vector<std::string> flt_g; ///< Banned anywhere in its letters and digits.
    std::vector<std::string> flt_w; ///< Banned as a whole word.
};

FilterEntries parseFilters(std::string_view text);

/// What the extra-button list offers. It holds nothing but web addresses: any other scheme would
/// let the list read local files or start other programs.
struct ExtraButtonOffer {
    std::vector<std::string> pictures; ///< The first of these to arrive becomes the button.
    std::string clickAddress;          ///< Empty when there is none to open.
};

ExtraButtonOffer parseExtraButtons(std::string_view text);

} // namespace gaim
