/*
 * Turns the command line into Options. Each option that takes a value has a callback that parses
 * the text and stores it while the line is being parsed; options not given keep their defaults. A
 * bad size or seed throws from its callback, with a message that quotes the text.
 */
#include "app/Options.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <stdexcept>

namespace app {
namespace {

constexpr int shortestSide = 100;
constexpr int longestSide = 8192;

// The number must fill the whole text: "", " 5", "+5" and "12a" give nothing, and neither does a
// value too large for the type.
template <class Number>
std::optional<Number> parseWhole(std::string_view text) {
    Number number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return number;
}

platform::Size parseSize(const std::string& text) {
    // Both limits are allowed, and a side that didn't parse fails here too.
    const auto fits = [](std::optional<int> side) {
        return side && *side >= shortestSide && *side <= longestSide;
    };
    // The cut is at the first 'x', so "800x600x2" leaves "600x2" as the height, which is refused.
    if (const std::size_t cross = text.find('x'); cross != std::string::npos) {
        const std::optional width = parseWhole<int>(text.substr(0, cross));
        const std::optional height = parseWhole<int>(text.substr(cross + 1));
        if (fits(width) && fits(height))
            return {*width, *height};
    }
    throw std::runtime_error("--size: \"" + text + "\" is not WxH with sides from " +
                             std::to_string(shortestSide) + " to " + std::to_string(longestSide));
}

std::uint64_t parseSeed(const std::string& text) {
    // Parsed as unsigned, so "-1" is refused and doesn't wrap round to a huge seed.
    if (const std::optional seed = parseWhole<std::uint64_t>(text))
        return *seed;
    throw std::runtime_error("--seed: \"" + text + "\" is not a whole number from 0 to 2^64 - 1");
}

} // namespace

std::optional<Options> parseOptions(int argc, const char* const* argv, std::ostream& out) {
    Options options;
    CLI::App line("Glowcoil, a snake arena game.", "glowcoil");
    // The callbacks hold references to `options` and run inside line.parse, so it has to be
    // declared before them and outlive the parse.
    const auto add = [&](const char* name, const char* value, const char* help, auto take) {
        line.add_option_function<std::string>(name, take, help)->type_name(value);
    };

    add("--size", "WxH", "The window's size in pixels (1280x720)",
        [&](const std::string& text) { options.size = parseSize(text); });
    line.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
    add("--data-dir", "DIR", "Where scores, settings and the log are kept",
        [&](const std::string& text) { options.dataDir = text; });
    add("--config", "FILE", "Settings to lay over those of assets/config.json",
        [&](const std::string& text) { options.config = text; });
    add("--seed", "N", "Seed the random numbers, to get the same ones again",
        [&](const std::string& text) { options.seed = parseSeed(text); });

    try {
        // Only the request for help is caught below. Other CLI11 errors go on to the caller, and
        // are std::runtime_errors as well.
        line.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        out << line.help();
        return std::nullopt;
    }
    return options;
}

} // namespace app
