#pragma once

#include <iterator>

namespace gaim {

/// Walks a list from its last entry to its first: `for (auto& entry : backwards(list))`.
/// It stands in for std::views::reverse, which Clang 14 (lint, fuzzing) cannot compile.
template <class List>
auto backwards(List& list) {
    struct Range {
        List& entries;
        auto begin() const { return std::make_reverse_iterator(entries.end()); }
        auto end() const { return std::make_reverse_iterator(entries.begin()); }
    };
    return Range{list};
}

} // namespace gaim
