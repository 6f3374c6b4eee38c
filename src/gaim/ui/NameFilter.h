#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace gaim {

/// Decides which names may be shown. The lists are downloaded; their entries are taken as they
/// come, so only those in lower case can match.
struct NameFilter {
    std::vector<std::string> flt_a; ///< Refused anywhere in a name.
    std::vector<std::string> flt_g; ///< Refused anywhere among its letters and digits.
    std::vector<std::string> flt_w; ///< Refused as a whole word.

    /// "Good name": on none of the lists, and without what could be a telephone number.
    bool gdnm(std::string_view name) const;

    /// The name if it is a good one, else nothing.
    std::string shown(const std::string& name) const { return gdnm(name) ? name : ""; }
};

} // namespace gaim
