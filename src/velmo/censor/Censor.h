#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velmo {

/// Rewrites bad words as clean ones. It sees through capitals, look-alike characters ("h3ck") and
/// separators ("h.e.c.k"), and the clean word keeps the case and the separators of the bad one.
class Censor {
public:
    struct Pair {
        std::string old_bytes;  ///< The bad word.
        std::string new_bytes;  ///< The clean one.
        bool word_only = false; ///< The old word matches only without separators inside it.
    };

    /// `censor_pairs` holds one `old:new` a line, in lower case; `old#:new` is word-only. Of two
    /// entries that match at one place the later is used, so `class:class` shields a harmless word
    /// from the entries above it. Lines of any other form are skipped.
    explicit Censor(std::string_view censor_pairs);

    /// Bytes outside ASCII never match, so UTF-8 passes through intact.
    std::string censor(std::string_view text) const;

    /// Whether `censor` would change the text.
    bool ultraSafeHasBadWord(std::string_view text) const { return censor(text) != text; }

private:
    std::vector<Pair> cps; ///< The pairs, in the order of the list.
};

} // namespace velmo
