/*
 * Puts the program together and drives its main loop. Each turn delivers the window's events, then
 * either plays a frame or, while the window is inactive, sleeps until something happens. Within a
 * frame, the backends' completions arrive before the stage advances, so the picture painted last
 * already shows their effects.
 */
#include "app/App.h"

#include <thread>

namespace app {

App::App(const Options& options)
    : settings_(host::loadBuildSettings(platform::programFolder() / "assets", options.config)),
      font_(settings_.locations.assets / "font/LilitaOne.ttf"),
      window_("Glowcoil", options.size, options.fullscreen),
      gpu_(window_.stageSize().width, window_.stageSize().height),
      stage_(window_.stageSize().width, window_.stageSize().height, font_, clock_),
      backends_(options, settings_, clock_, stage_.overlay()),
      host_(stage_, backends_.services(), settings_) {
    window_.contextRecreated.connect([this] { gpu_.contextRecreated(); });
}

void App::run() {
    paint(); // The loading screen: the first frames are the start-up, and take their time.
    // Events are delivered again before each check, so a close ends the loop without another
    // frame.
    for (window_.deliverEvents(stage_); !window_.isClosed(); window_.deliverEvents(stage_)) {
        if (window_.isActive())
            playFrame();
        else
            doze();
    }
}

void App::playFrame() {
    const double nextFrame = pacer_.beginFrame(clock_.now());
    backends_.poll();
    stage_.frame();
    paint();
    // A frame that overran makes this negative, and sleep_for then returns at once.
    std::this_thread::sleep_for(
        std::chrono::duration<double, std::milli>(nextFrame - clock_.now()));
}

void App::doze() {
    if (window_.needsRepaint())
        paint();
    platform::SdlWindow::awaitEvents();
}

void App::paint() {
    const platform::Letterbox box = window_.letterbox();
    gpu_.setViewport(box.left, box.bottomBar(), box.shown.width, box.shown.height);
    stage_.render(gpu_);
    window_.swap();
}

} // namespace app
