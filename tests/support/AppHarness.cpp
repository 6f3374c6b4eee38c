/*
 * Runs the app against the fakes that the harness holds, and lets tests drive it with simulated
 * time and touches. `launch` builds an `App` and runs frames until the game has settled or shows
 * an alert; from then on `frame` is the one step by which time passes. `stage`, `host` and all
 * that use them need a launched app, since they follow `app_` without a check.
 */
#include "support/AppHarness.h"

namespace support {

// Fields are built from top to bottom and destroyed in reverse. The stage uses the font, the ads
// use the stage's overlay and the host uses both stage and ads, so their order must stay.
struct AppHarness::App {
    explicit App(AppHarness& harness)
        : font(harness.settings.locations.assets / "font/LilitaOne.ttf"),
          stage(harness.stageWidth, harness.stageHeight, font, harness.clock),
          ads(harness.clock, stage.overlay().adCard(),
              {.interstitials = harness.settings.ads.interstitials,
               .rewardedSeconds = harness.settings.ads.rewarded_seconds}),
          host(stage,
               {.clock = harness.clock,
                .random = harness.random,
                .storage = harness.storage,
                .device = harness.device,
                .alerts = stage.overlay().alerts(),
                .ads = ads,
                .analytics = harness.analytics,
                .reachability = harness.reachability,
                .http = *harness.httpInUse,
                .tcp = *harness.tcpInUse},
               harness.settings, harness.flags) {}

    display::Font font;
    display::Stage stage;
    platform::LocalAds ads;
    host::AppHost host;
};

AppHarness::AppHarness(std::uint64_t seed) : random(seed) {
    settings.locations.assets = ASSETS_FOLDER;
    settings.ads.app_key = "0123abcde";
}

AppHarness::~AppHarness() = default;

void AppHarness::launch() {
    // The old app has to go before the new one is built, because both use the same fakes.
    quit();
    app_ = std::make_unique<App>(*this);
    // `host().main` is tested before `main()` is used. An alert ends the wait too, so a launch
    // that is held up by one still returns.
    runUntil([this] {
        return host().main &&
               (main().clock.ccfr == gaim::FrameClock::settlingFrames || !alertTitle().empty());
    });
}

void AppHarness::quit() {
    app_.reset();
    // The fakes outlive the app, and must not call into it any more.
    reachability.changed = {};
    analytics.remoteConfigStatus = {};
}

display::Stage& AppHarness::stage() {
    return app_->stage;
}

host::AppHost& AppHarness::host() {
    return app_->host;
}

// The clock moves first, so `beforeFrame`, the ads and the stage all see the new time. What
// `beforeFrame` changes is in place before the other two run.
void AppHarness::frame(double ms) {
    clock.advance(ms);
    if (beforeFrame)
        beforeFrame();
    app_->ads.poll();
    stage().frame();
}

void AppHarness::runFor(double ms) {
    runUntil([] { return false; }, ms);
}

bool AppHarness::runUntil(const std::function<bool()>& done, double withinMs) {
    // `done` is asked before the first frame and after each one, so a condition that already holds
    // costs no frame, and one met by the last frame still counts. The limit is checked between
    // frames, so the last may run past it.
    for (const double end = clock.now() + withinMs; !done(); frame())
        if (clock.now() >= end)
            return false;
    return true;
}

platform::Touch AppHarness::touchAt(int id, gaim::Vec place) {
    const gaim::LogicalScreen& screen = main().screen;
    // Places count from the screen's centre in game units. With a centre of 320,180 and a scale of
    // 2, the place 10,20 becomes 330,200 and then the pixel 165,100.
    const gaim::Vec pixel = (place + screen.centre()) * (1 / screen.force_game_scale);
    return {.id = id, .x = pixel.x, .y = pixel.y};
}

int AppHarness::press(gaim::Vec place) {
    // Every press has its own id, so several fingers can be down at once; `drag` and `release`
    // need the id returned here.
    const int id = nextTouch_++;
    stage().touchBegan(touchAt(id, place));
    return id;
}

void AppHarness::drag(int touch, gaim::Vec place) {
    stage().touchMoved(touchAt(touch, place));
}

void AppHarness::release(int touch, gaim::Vec place) {
    stage().touchEnded(touchAt(touch, place));
}

void AppHarness::tap(gaim::Vec place) {
    const int touch = press(place);
    // Keeps press and release in separate frames, so that the game can see the touch held; the
    // frame after the release lets it respond.
    frame();
    release(touch, place);
    frame();
}

void AppHarness::tapPixel(display::Point pixel) {
    // The inverse of `touchAt`: pixel 165,100 at scale 2 with the centre 320,180 gives 10,20,
    // which `tap` turns back into the same pixel.
    tap(gaim::Vec{pixel.x, pixel.y} * main().screen.force_game_scale - main().screen.centre());
}

display::Rect AppHarness::boundsOf(const gaim::Btn& button) {
    // The bounds are in the coordinates of `all_layer`, and so is the centre that `centreOf` takes
    // from them.
    return button.ii.boundsIn(main().layers.all_layer);
}

gaim::Vec AppHarness::centreOf(const gaim::Btn& button) {
    const display::Rect bounds = boundsOf(button);
    return {(bounds.left + bounds.right) / 2, (bounds.top + bounds.bottom) / 2};
}

std::string AppHarness::alertTitle() {
    const platform::Alert* alert = stage().overlay().alerts().current();
    return alert ? alert->title : "";
}

void AppHarness::answerAlert(const std::string& label) {
    // `value` throws when no button has this label, so a wrong label stops the test here and taps
    // nothing.
    tapPixel(stage().overlay().alerts().buttonCentre(label).value());
}

void AppHarness::closeAdCard() {
    tapPixel(stage().overlay().adCard().closeCentre().value());
}

bool AppHarness::atMenu() {
    const auto overlays = screens().overlays();
    // Besides an idle run, nothing may lie over the menu: no alert, no ad card and no overlay
    // screen.
    return main().run.idle() && main().run.jcfr == 0 && alertTitle().empty() && !adCardShown() &&
           std::ranges::none_of(overlays, &gaim::Screen::shown);
}

} // namespace support
