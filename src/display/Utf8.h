#pragma once

#include <algorithm>
#include <bit>
#include <string_view>

/// Stepping through UTF-8. Damaged text gives odd characters, never a step outside it.
namespace display::utf8 {

inline bool continuesCharacter(char byte) {
    return (byte & 0xC0) == 0x80;
}

/// Where the character after the one at `index` starts; at most the text's size.
inline std::size_t next(std::string_view text, std::size_t index) {
    do
        ++index;
    while (index < text.size() && continuesCharacter(text[index]));
    return std::min(index, text.size());
}

/// Where the character before `index` starts; at least 0.
inline std::size_t previous(std::string_view text, std::size_t index) {
    while (index > 0 && continuesCharacter(text[--index])) {
    }
    return index;
}

/// The text up to its `count`th character, or the whole of a shorter one.
inline std::string_view firstCharacters(std::string_view text, std::size_t count) {
    std::size_t end = 0;
    for (; count > 0 && end < text.size(); --count)
        end = next(text, end);
    return text.substr(0, end);
}

inline char32_t characterAt(std::string_view text, std::size_t index) {
    const auto lead = static_cast<unsigned char>(text[index]);
    char32_t character = lead & 0x7F >> std::countl_one(lead);
    for (const char byte : text.substr(index + 1, next(text, index) - index - 1))
        character = character << 6 | (byte & 0x3F);
    return character;
}

} // namespace display::utf8
