#pragma once

#include <optional>
#include <string>

namespace platform {

/// An address that may be fetched: HTTPS anywhere, or plain HTTP on this device.
struct WebAddress {
    std::string text; ///< As curl reads it, so that what was checked is what is fetched.
    bool secure = false;
    bool loopback = false;

    /// Nothing for any other address.
    static std::optional<WebAddress> parse(const std::string& text);

    /// Like `parse`, but a secure address leads only to another: no server in the world gets to
    /// send the game to a plain service of this device.
    std::optional<WebAddress> redirectedTo(const std::string& location) const;
};

} // namespace platform
