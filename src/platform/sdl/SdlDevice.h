#pragma once

#include "platform/Device.h"

#include <filesystem>

namespace platform {

/// The folder that the program lies in.
std::filesystem::path programFolder();

/// Where the system wants an app of that name to keep its files; empty if there is no such place.
std::filesystem::path preferenceFolder(const char* appName);

/// To be used while an `SdlWindow` is open.
class SdlDevice final : public Device {
public:
    DeviceFacts facts() const override;
    void keepAwake() override;

    /// Opens pages of the web and local HTML files, and nothing else: the system would as soon
    /// start a program, and some addresses come from a download.
    bool openAddress(const std::string& address) override;

    /// Closes the window, as the player would.
    void exit() override;
};

} // namespace platform
