/*
 * Plays the app by throwing dice. Each round may move fingers, use keys, disturb the device or cut
 * a run short; then the app gets one frame of uneven length, is rendered, and goes to the caller's
 * check. Every choice is drawn from dice_, so a seed repeats its session only while the order of
 * the throws stays the same, and an added throw changes all that follow. fingers_ mirrors the
 * touches the app has been told of, and reached_ shows afterwards whether the session got anywhere
 * worth testing.
 */
#include "monkey/Monkey.h"

#include <utility>

namespace monkey {

using gaim::Vec;

namespace {

// Each entry is equally likely, so a repeated value weighs more: in {0.0, 0.1, 1.0, 3.0, 3.0} the
// 3.0 comes up two times in five.
template <class Value, std::size_t Count>
Value oneOf(platform::Random& dice, const Value (&values)[Count]) {
    return values[dice.below(Count)];
}

} // namespace

// The app gets the seed itself and the dice its complement, so that the two do not start from the
// same number.
Monkey::Monkey(std::uint64_t seed) : dice_(~seed), app_(seed) {
    app_.stageWidth = oneOf(dice_, {1280, 1441, 1600});
    app_.settings.ads.interstitials = dice_.chance(0.6);
    app_.settings.ads.rewarded_seconds = oneOf(dice_, {0.0, 0.1, 1.0, 3.0, 3.0});
    app_.settings.locations.store_page = dice_.chance(0.5) ? "https://store.invalid/" : "";
    launch();
}

void Monkey::launch() {
    // The fingers are forgotten, not released: their touches belong to the session that has ended.
    fingers_.clear();
    // Left set, this would make abuse() launch again after every frame.
    app_.device.exited = false;
    app_.launch();
    if (dice_.chance(0.5))
        app_.analytics.deliverRemoteConfig(
            {{"Continue_Feq", "0"}, {"AdsInSetting", "1"}, {"AdsInSkins", "1"}});
}

// Each round counts as frameMs, however long its frame really was, so `minutes` fixes the number
// of frames and not the time on the app's clock.
void Monkey::abuse(double minutes, const std::function<bool(support::AppHarness&)>& check) {
    for (double played = 0; played < minutes * 60'000; played += support::AppHarness::frameMs) {
        // Changes the mood about once in 200 frames, so calm stretches long enough to play in
        // alternate with wild ones.
        if (dice_.chance(0.005))
            frenzy_ = oneOf(dice_, {0.01, 0.05, 0.2, 0.6});
        moveFingers();
        useKeys();
        disturbDevice();
        endRunEarly();

        const bool stalls = dice_.chance(0.002);
        // About one frame in 500 stalls, for up to five seconds. The others include frames in
        // which no time passes.
        app_.frame(stalls ? 5000 * dice_.next() : oneOf(dice_, {0.0, 16.0, 17.0, 17.0, 33.0}));
        app_.stage().render(gpu_);
        // Comes before the check, so that the frame on which the check ends the session is counted
        // too.
        noteSituation();
        if (!check(app_))
            return;
        if (app_.device.exited)
            launch();
    }
}

// The app still belongs to the monkey, so the reference is good only while the monkey lives.
support::AppHarness& Monkey::letGo() {
    liftAllFingers();
    return app_;
}

/// Anywhere, but half the time where some screen has a button.
Vec Monkey::somewhere() {
    // Places are measured from the middle of the screen: with a width of 1000, x runs from -500 to
    // 500.
    const gaim::LogicalScreen& screen = app_.main().screen;
    if (dice_.chance(0.5))
        return {(dice_.next() - 0.5) * screen.mww, (dice_.next() - 0.5) * screen.mhh};
    const gaim::Screens& s = app_.screens();
    // Any stray tap on the small snake ends the choice, so the big one needs a head start.
    if (s.startSize.shown && dice_.chance(0.5))
        return app_.centreOf(s.startSize.bigSnakebtn);
    // The button's screen need not be up. The press then lands on whatever lies there instead.
    return app_.centreOf(*oneOf<const gaim::Btn*>(
        dice_, {&s.menu.playbtn, &s.menu.offlinebtn, &s.menu.FreeSkinBtn, &s.menu.skinbtn,
                &s.menu.selectthemesbtn, &s.menu.settingsbtn, &s.settings.sfabtn,
                &s.settings.sffbtn, &s.settings.sfjbtn, &s.skins.skinokbtn, &s.skins.prevskinbtn,
                &s.skins.nextskinbtn, &s.startSize.smallSnakebtn, &s.startSize.bigSnakebtn,
                &s.continuePrompt.noButton, &s.continuePrompt.yesButton}));
}

void Monkey::moveFingers() {
    constexpr std::size_t mostFingers = 5;
    // Several rounds, so that presses and releases also fall between the same two frames.
    for (int round = 0; round < 3; ++round) {
        // Three rounds at a third of frenzy_ add up to it: at 0.6 each round presses with a chance
        // of 0.2, which makes 0.6 presses a frame on average until five fingers are down.
        if (fingers_.size() < mostFingers && dice_.chance(frenzy_ / 3)) {
            const Vec place = somewhere();
            fingers_.push_back({app_.press(place), place});
        }
        if (fingers_.empty())
            continue;
        // The iterator is good until the erase below, after which the round must not touch it. The
        // 0.02 added to the chance of a release lets fingers go even in the calmest mood.
        const auto finger = fingers_.begin() + dice_.below(static_cast<int>(fingers_.size()));
        // Two drags in three move by at most 3 along each axis, the third by up to 200. The steps
        // add up, so a finger may wander off the screen.
        if (dice_.chance(0.1)) {
            finger->place +=
                Vec{dice_.next() - 0.5, dice_.next() - 0.5} * oneOf(dice_, {6, 6, 400});
            app_.drag(finger->touch, finger->place);
        } else if (dice_.chance(frenzy_ / 2 + 0.02)) {
            app_.release(finger->touch, finger->place);
            fingers_.erase(finger);
        }
    }
}

void Monkey::liftAllFingers() {
    for (const Finger& finger : std::exchange(fingers_, {}))
        app_.release(finger.touch, finger.place);
}

void Monkey::useKeys() {
    using platform::Key;
    if (dice_.chance(0.002))
        app_.stage().keyPressed(Key::Back);
    if (!dice_.chance(0.2))
        return;
    // The texts include a two-byte letter, a byte that is never valid UTF-8 followed by control
    // characters, and an overlong name.
    if (dice_.chance(0.5))
        app_.stage().keyPressed(oneOf(dice_, {Key::Backspace, Key::Delete, Key::Left, Key::Right,
                                              Key::Home, Key::End, Key::Enter, Key::Menu}));
    else
        app_.stage().textEntered(
            oneOf<const char*>(dice_, {"a", " ", "~", "\xC3\xA9", "\xFF\n\t",
                                       "a name that is much too long to keep"}));
}

void Monkey::disturbDevice() {
    // The fingers come off first, so that no touch lasts across the break. The frame in between
    // lets up to a minute pass while the app is inactive.
    if (dice_.chance(0.0005)) {
        liftAllFingers();
        app_.stage().activeChanged(false);
        app_.frame(60'000 * dice_.next());
        app_.stage().activeChanged(true);
    }
    if (dice_.chance(0.001))
        app_.reachability.changeTo(dice_.chance(0.8));
    // The render in the same round is the first to meet the lost context.
    if (dice_.chance(0.0005))
        gpu_.loseContext();
    // Left to its fingers alone, an alert would hold up most of its time.
    if (!app_.alertTitle().empty() && dice_.chance(0.05))
        app_.stage().keyPressed(platform::Key::Back);
}

/// The one thing no player can do. A run may last for minutes, and the faults lie around its end.
void Monkey::endRunEarly() {
    const gaim::Main& main = app_.main();
    // Only the head is moved; `dead` is left for the game to set. The test for a run comes first,
    // so that player() is asked for only during one.
    if (main.run.single_player && !app_.player().dead && dice_.chance(0.001))
        app_.player().moveHeadTo({0, 0});
}

void Monkey::noteSituation() {
    const gaim::Main& main = app_.main();
    const gaim::Screens& screens = app_.screens();
    const std::pair<const char*, bool> situations[] = {
        {"runs", main.run.single_player},
        {"big runs", main.run.single_player && app_.player().sct > gaim::bigStart / 2},
        {"deaths", main.run.single_player && app_.player().dead},
        {"settings", screens.settings.shown},
        {"skin choosers", screens.skins.shown},
        {"theme choosers", screens.themes.shown},
        {"continue prompts", screens.continuePrompt.shown},
        {"ad cards", app_.adCardShown()},
        {"alerts", !app_.alertTitle().empty()},
        {"typing", app_.stage().wantsText()},
    };
    // Counts beginnings, not frames: an alert that stays for 40 frames adds 1, and one that goes
    // and returns adds 2.
    for (const auto& [name, holds] : situations) {
        const bool held = std::exchange(holding_[name], holds);
        // Adding 0 still creates the entry, so a situation that never came is listed with 0 and
        // can be noticed by whoever reads reached().
        reached_[name] += holds && !held ? 1 : 0;
    }
}

} // namespace monkey
