#pragma once

#include "platform/Interface.h"

#include <string>

namespace platform {

struct DeviceFacts {
    std::string language = "en"; ///< A language code, perhaps with a region: "pt-BR".
    std::string runtimeVersion;  ///< Begins with the system: "LNX", "MAC", "WIN", "AND" or "IOS".
    int fullScreenWidth = 0;     ///< In pixels.
    int fullScreenHeight = 0;
    double dpi = 96;
};

/// The device and the system that the app runs on.
class Device : public Interface {
public:
    virtual DeviceFacts facts() const = 0;
    virtual void keepAwake() = 0;

    /// Hands the address to the system's browser; false when that fails.
    virtual bool openAddress(const std::string& address) = 0;

    /// Ends the app, once the current frame or event is done.
    virtual void exit() = 0;
};

} // namespace platform
