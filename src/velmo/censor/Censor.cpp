#include "velmo/censor/Censor.h"

#include "velmo/Text.h"

#include <algorithm>
#include <optional>

namespace velmo {
namespace {

bool isOneOf(char c, std::string_view set) {
    return set.find(c) != std::string_view::npos;
}

bool isSeparator(char c) {
    return isOneOf(c, "\n .-,[]^'/_()*:");
}

/// The digits count that look like a capital.
bool readsAsCapital(char c) {
    return c != toLower(c) || isOneOf(c, "0569");
}

std::string_view lookAlikes(char letter) {
    switch (letter) {
    case 'l': return "|\\!i";
    case 'i': return "|\\!1l";
    case 'o': return "0@q";
    case 'a': return "4@";
    case 'g': return "69";
    case 'e': return "3";
    case 's': return "5";
    default: return "";
    }
}

bool readsAs(char c, char letter) {
    return toLower(c) == letter || isOneOf(toLower(c), lookAlikes(letter));
}

/// The start of the text that spells the pair's old word, up to its last letter.
std::optional<std::string_view> match(std::string_view text, const Censor::Pair& pair) {
    std::size_t letters = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (isSeparator(text[at])) {
            if (pair.word_only || letters == 0)
                break;
        } else if (!readsAs(text[at], pair.old_bytes[letters])) {
            break;
        } else if (++letters == pair.old_bytes.size()) {
            return text.substr(0, at + 1);
        }
    }
    return std::nullopt;
}

/// The ends of the word take their case from the ends of the match, the rest from the letters
/// between them.
std::string inCaseOf(std::string_view matched, std::string word) {
    std::string letters(matched);
    std::erase_if(letters, isSeparator);
    const std::size_t lastLetter = letters.size() - 1;
    const std::size_t last = word.size() - 1;
    for (std::size_t j = 0; j < word.size(); ++j) {
        const std::size_t model = j == 0      ? 0
                                  : j == last ? lastLetter
                                              : 1 + lastLetter * (j - 1) / last;
        if (readsAsCapital(letters[std::min(model, lastLetter)]))
            word[j] = toUpper(word[j]);
    }
    return word;
}

/// Gives each matched letter its share of the new word, and leaves the separators where they are.
std::string replacement(std::string_view matched, const Censor::Pair& pair) {
    const std::string word = inCaseOf(matched, pair.new_bytes);
    std::string result;
    std::size_t letters = 0;
    std::size_t written = 0;
    for (const char c : matched) {
        if (isSeparator(c)) {
            result += c;
            continue;
        }
        const std::size_t end = word.size() * ++letters / pair.old_bytes.size();
        result.append(word, written, end - written);
        written = end;
    }
    return result;
}

/// Moves one bad word, rewritten, or else one byte from the start of `text` to `result`.
void rewriteStart(std::string_view& text, const std::vector<Censor::Pair>& pairs,
                  std::string& result) {
    for (std::size_t i = pairs.size(); i-- > 0;) {
        if (const auto matched = match(text, pairs[i])) {
            result += replacement(*matched, pairs[i]);
            text.remove_prefix(matched->size());
            return;
        }
    }
    result += text.front();
    text.remove_prefix(1);
}

} // namespace

Censor::Censor(std::string_view censor_pairs) {
    for (const std::string_view line : split(censor_pairs, "\r\n")) {
        std::vector<std::string_view> words = split(line, ":");
        const bool word_only = words.front().ends_with('#');
        if (word_only)
            words.front().remove_suffix(1);
        if (words.size() == 2 && !words.front().empty())
            cps.push_back({std::string(words.front()), std::string(words.back()), word_only});
    }
}

std::string Censor::censor(std::string_view text) const {
    std::string result;
    while (!text.empty())
        rewriteStart(text, cps, result);
    return result;
}

} // namespace velmo
