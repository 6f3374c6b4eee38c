#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace gaim {

/// The shortest plain decimal text that reads back as the number: "12", "-0.5".
std::string numberText(double number);

/// The number, only where the text is exactly its numberText: not "05", "+5", "5.0", "" or "NaN".
std::optional<double> canonicalNumber(std::string_view text);

/// The lenient reading: blanks around it are ignored, the empty text is 0, and what is no finite
/// number is not-a-number.
double toNumber(std::string_view text);

} // namespace gaim
