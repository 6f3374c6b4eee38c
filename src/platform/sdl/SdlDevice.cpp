/*
 * Answers questions about the device through SDL and passes a few requests on to the system. Facts
 * are gathered afresh on each call, and what SDL cannot tell about language or density falls back
 * to the defaults of `DeviceFacts`. Strings that SDL allocates are copied out and released with
 * its own `SDL_free`.
 */
#include "platform/sdl/SdlDevice.h"

#include <SDL.h>

#include <memory>
#include <optional>
#include <string_view>

namespace platform {
namespace {

template <class Type>
using SdlOwned = std::unique_ptr<Type, decltype(&SDL_free)>;

std::filesystem::path takePath(char* text) {
    const SdlOwned<char> owned(text, SDL_free);
    return text ? text : "";
}

std::optional<std::string> preferredLanguage() {
    // SDL returns the whole list as one allocation, so a single free releases its strings too.
    // Only the first entry is used.
    const SdlOwned<SDL_Locale> locales(SDL_GetPreferredLocales(), SDL_free);
    // "C" and "POSIX" stand where a language would, but are none.
    if (!locales || !locales->language || !SDL_islower(locales->language[0]))
        return std::nullopt;
    const std::string language = locales->language;
    // The country is optional: "en" with "US" gives "en-US", and without a country plain "en".
    return locales->country ? language + "-" + locales->country : language;
}

std::string runtimeVersion() {
    constexpr std::pair<std::string_view, const char*> systems[] = {
        {"Mac OS X", "MAC"}, {"Windows", "WIN"}, {"Android", "AND"}, {"iOS", "IOS"}};
    // Stays for every platform that the table does not name.
    std::string system = "LNX";
    for (const auto& [name, code] : systems)
        if (name == SDL_GetPlatform())
            system = code;

    SDL_version sdl;
    SDL_GetVersion(&sdl);
    return system + " " + std::to_string(sdl.major) + "." + std::to_string(sdl.minor) + "." +
           std::to_string(sdl.patch);
}

/// A screen that does not know its own size reports nothing, zero or nonsense.
std::optional<double> screenDensity() {
    constexpr float lowestDpi = 20;
    constexpr float highestDpi = 1000;
    float dpi = 0;
    if (SDL_GetDisplayDPI(0, &dpi, nullptr, nullptr) == 0 && dpi >= lowestDpi && dpi <= highestDpi)
        return dpi;
    return std::nullopt;
}

bool isPage(const std::string& address) {
    const bool localPage = address.starts_with("file:///") && address.ends_with(".html") &&
                           address.find_first_of("?#") == std::string::npos;
    const auto hasScheme = [&](std::string_view scheme) {
        return SDL_strncasecmp(address.c_str(), scheme.data(), scheme.size()) == 0;
    };
    return localPage || hasScheme("https://") || hasScheme("http://") || hasScheme("market://");
}

} // namespace

std::filesystem::path programFolder() {
    return takePath(SDL_GetBasePath());
}

std::filesystem::path preferenceFolder(const char* appName) {
    return takePath(SDL_GetPrefPath("", appName));
}

DeviceFacts SdlDevice::facts() const {
    // Zeroed first, so that a failed query reports a size of 0 by 0.
    SDL_DisplayMode screen{};
    SDL_GetDesktopDisplayMode(0, &screen);
    const DeviceFacts usual;
    return {.language = preferredLanguage().value_or(usual.language),
            .runtimeVersion = runtimeVersion(),
            .fullScreenWidth = screen.w,
            .fullScreenHeight = screen.h,
            .dpi = screenDensity().value_or(usual.dpi)};
}

void SdlDevice::keepAwake() {
    SDL_DisableScreenSaver();
}

bool SdlDevice::openAddress(const std::string& address) {
    // `c_str()` ends at the first NUL for SDL, so with one inside, the address opened would not be
    // the one that `isPage` checked.
    return isPage(address) && address.find('\0') == std::string::npos &&
           SDL_OpenURL(address.c_str()) == 0;
}

void SdlDevice::exit() {
    // Only queued here: the window counts as closed once `SdlWindow::deliverEvents` polls this
    // event.
    SDL_Event quit{.type = SDL_QUIT};
    SDL_PushEvent(&quit);
}

} // namespace platform
