#pragma once

#include "platform/Device.h"

#include <vector>

namespace support {

/// A desktop, unless a test changes `reported`. Remembers what was asked of it.
class FakeDevice final : public platform::Device {
public:
    platform::DeviceFacts reported{
        .runtimeVersion = "LNX 1.0", .fullScreenWidth = 1280, .fullScreenHeight = 720};
    bool hasBrowser = true;

    std::vector<std::string> opened; ///< The addresses that reached the browser.
    bool keptAwake = false;
    bool exited = false;

    platform::DeviceFacts facts() const override { return reported; }
    void keepAwake() override { keptAwake = true; }
    void exit() override { exited = true; }

    bool openAddress(const std::string& address) override {
        if (hasBrowser)
            opened.push_back(address);
        return hasBrowser;
    }
};

} // namespace support
