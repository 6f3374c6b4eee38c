/*
 * Tests a name in three forms, so that spacing and punctuation do not hide a listed entry: the
 * lower-case text, its words, and its letters and digits run together.
 */
#include "gaim/ui/NameFilter.h"

#include "velmo/Text.h"

#include <algorithm>

namespace gaim {
namespace {

constexpr int digitsOfAPhoneNumber = 7;

// Knows lower-case letters only, so the text must be lowered first. Bytes outside ASCII count as
// separators.
bool isLetterOrDigit(char c) {
    return velmo::isDigit(c) || (c >= 'a' && c <= 'z');
}

bool holdsPhoneNumber(std::string_view lettersAndDigits) {
    int run = 0;
    return std::ranges::any_of(lettersAndDigits, [&](char c) {
        // Any letter starts the count again: "555a1234" has runs of 3 and 4 and passes.
        run = velmo::isDigit(c) ? run + 1 : 0;
        return run >= digitsOfAPhoneNumber;
    });
}

/// Keeps the characters for which `keep` holds; every run of the others becomes one blank.
std::string squeezed(std::string_view text, bool (*keep)(char)) {
    std::string result;
    for (const char c : text) {
        if (keep(c))
            result += c;
        else if (!result.ends_with(' '))
            result += ' ';
    }
    return result;
}

bool containsAny(std::string_view text, const std::vector<std::string>& entries) {
    return std::ranges::any_of(entries, [&](const std::string& entry) {
        return text.find(entry) != std::string_view::npos;
    });
}

} // namespace

// "B.a-d 1" gives the words "b a d 1" and the glued text "bad1", in which an entry "bad" of flt_g
// is found although no single word matches it.
bool NameFilter::gdnm(std::string_view name) const {
    const std::string lower = velmo::lowerCase(name);
    const std::string words = squeezed(lower, isLetterOrDigit);
    std::string glued = words;
    std::erase(glued, ' ');

    const auto isListed = [this](std::string_view word) {
        return std::find(flt_w.begin(), flt_w.end(), word) != flt_w.end();
    };
    return !holdsPhoneNumber(glued) &&
           !containsAny(squeezed(lower, [](char c) { return c != ' '; }), flt_a) &&
           !containsAny(glued, flt_g) && std::ranges::none_of(velmo::split(words, " "), isListed);
}

} // namespace gaim
