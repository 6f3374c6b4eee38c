#pragma once

#include "app/Backends.h"
#include "app/Options.h"
#include "display/Font.h"
#include "display/Stage.h"
#include "host/AppHost.h"
#include "host/BuildSettings.h"
#include "platform/gles/GlesGpu.h"
#include "platform/local/SteadyClock.h"
#include "platform/sdl/FramePacer.h"
#include "platform/sdl/SdlWindow.h"

namespace app {

/// The whole program. Whatever keeps it from starting is thrown as a std::runtime_error.
class App {
public:
    explicit App(const Options& options);

    /// Returns once the window is closed.
    void run();

private:
    void playFrame();
    void doze();
    void paint();

    // Each needs only those above it. The host goes first at the end, and flushes its stores.
    host::BuildSettings settings_;
    display::Font font_;
    platform::SteadyClock clock_;
    platform::FramePacer pacer_;
    platform::SdlWindow window_;
    platform::GlesGpu gpu_;
    display::Stage stage_;
    Backends backends_;
    host::AppHost host_;
};

} // namespace app
