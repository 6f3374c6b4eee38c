/*
 * Turns numbers into text and back, with a strict reading built on the lenient one:
 * canonicalNumber reads with toNumber, writes the result again and compares.
 */
#include "gaim/store/NumberText.h"

#include "gaim/Math.h"

#include <array>
#include <charconv>

namespace gaim {

std::string numberText(double number) {
    // Room for every double, written without an exponent.
    std::array<char, 400> digits{};
    // Adding 0 turns -0 into 0.
    const auto end =
        std::to_chars(digits.begin(), digits.end(), number + 0.0, std::chars_format::fixed);
    return {digits.begin(), end.ptr};
}

std::optional<double> canonicalNumber(std::string_view text) {
    const double number = toNumber(text);
    // "5.0" reads as 5, is written as "5" and so is refused; the empty text reads as 0 and fails
    // against "0".
    return !std::isnan(number) && numberText(number) == text ? std::optional(number) : std::nullopt;
}

double toNumber(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos)
        return 0;
    text = text.substr(first, text.find_last_not_of(blanks) - first + 1);
    // std::from_chars accepts no leading plus.
    if (text.starts_with('+'))
        text.remove_prefix(1);

    double number = unset;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // Text left over, as in "12px", is refused, and so is the "inf" that from_chars would accept.
    return error == std::errc() && end == text.end() && std::isfinite(number) ? number : unset;
}

} // namespace gaim
