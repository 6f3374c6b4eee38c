#pragma once

#include "display/Stage.h"
#include "gaim/Main.h"
#include "gaim/screens/Screens.h"
#include "host/AppHost.h"
#include "platform/local/LocalAds.h"
#include "platform/local/SeededRandom.h"
#include "support/FakeAnalytics.h"
#include "support/FakeClock.h"
#include "support/FakeDevice.h"
#include "support/FakeHttp.h"
#include "support/FakeReachability.h"
#include "support/FakeStorage.h"
#include "support/FakeTcp.h"

#include <functional>
#include <memory>

namespace support {

/// The real host and game on a real stage, with fake services and a clock that moves only when it
/// is stepped. Set it up through the fields, launch() it, and then play it by touch.
/// Places are in screen units from the centre of the screen, as the menus are laid out.
class AppHarness {
public:
    static constexpr double frameMs = 1000.0 / 60;

    explicit AppHarness(std::uint64_t seed = 1);
    ~AppHarness();

    int stageWidth = 1280;
    int stageHeight = 720;
    host::BuildSettings settings;
    gaim::BuildFlags flags = host::AppHost::releaseFlags;

    FakeClock clock;
    platform::SeededRandom random;
    FakeStorage storage;
    FakeDevice device;
    FakeAnalytics analytics;
    FakeReachability reachability;
    FakeHttp http;
    FakeTcp tcp;

    // For a test that brings a network of its own: used in place of the fakes, and polled before
    // every frame.
    platform::Http* httpInUse = &http;
    platform::Tcp* tcpInUse = &tcp;
    std::function<void()> beforeFrame;

    /// Starts the app, ending the one before it, and runs it until the menu takes touches or an
    /// alert is up.
    void launch();
    void quit();

    display::Stage& stage();
    host::AppHost& host();
    gaim::Main& main() { return *host().main; }
    gaim::Screens& screens() { return *main().screens; }
    gaim::MainMenu& menu() { return screens().menu; }
    gaim::Snake& player() { return *main().world.snake; }

    /// The store "game".
    FakeStorage::Contents& stored() { return storage["game"]; }

    void frame(double ms = frameMs);
    void runFor(double ms);

    /// False when that has not come about within the time.
    bool runUntil(const std::function<bool()>& done, double withinMs = 10'000);

    /// Gives the id of the new touch.
    int press(gaim::Vec place);
    void drag(int touch, gaim::Vec place);
    void release(int touch, gaim::Vec place);

    /// Presses for one frame, and runs one more after the release.
    void tap(gaim::Vec place);
    void tap(const gaim::Btn& button) { tap(centreOf(button)); }

    display::Rect boundsOf(const gaim::Btn& button);
    gaim::Vec centreOf(const gaim::Btn& button);

    /// The title of the alert that is up; empty when there is none.
    std::string alertTitle();
    void answerAlert(const std::string& label);

    bool adCardShown() { return stage().overlay().adCard().shown(); }
    void closeAdCard();

    /// The menu is all there, with nothing over it.
    bool atMenu();

private:
    struct App;

    platform::Touch touchAt(int id, gaim::Vec place);
    void tapPixel(display::Point pixel);

    std::unique_ptr<App> app_;
    int nextTouch_ = 1;
};

} // namespace support
