/*
 * Starts a stage over a fake clock and records what gets through to the game as words in `heard`,
 * in order of arrival. Tests send in touches and keys by hand, run the frames themselves and
 * compare that list.
 */
#pragma once

#include "display/Stage.h"
#include "support/FakeClock.h"
#include "support/FakeGpu.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace display {

/// A running stage of 1.5 pixels to a unit, and a note of every event that reaches the game.
class StageFixture : public testing::Test {
protected:
    StageFixture() {
        stage.touchBegin.connect([this](const auto&) { heard.emplace_back("begin"); });
        stage.touchMove.connect([this](const auto&) { heard.emplace_back("move"); });
        stage.touchEnd.connect([this](const auto&) { heard.emplace_back("end"); });
        stage.keyDown.connect([this](platform::Key) { heard.emplace_back("key"); });
        stage.enterFrame.connect(note("frame"));
        stage.start();
    }

    std::function<void()> note(std::string event) {
        // Copies the word, since the callback runs after the argument is gone.
        return [this, event] { heard.push_back(event); };
    }

    platform::Touch press(Point at) {
        // A fresh id for each press keeps two touches apart while both are down.
        const platform::Touch touch{++lastTouchId, at.x, at.y};
        stage.touchBegan(touch);
        return touch;
    }

    void tap(Point at) { stage.touchEnded(press(at)); }

    const Font font{ASSETS_FOLDER "/font/LilitaOne.ttf"};
    support::FakeClock clock;
    support::FakeGpu gpu;
    // Takes font and clock, so both have to be declared above it.
    Stage stage{1280, 720, font, clock};
    Overlay& overlay = stage.overlay();
    std::vector<std::string> heard;
    int lastTouchId = 0;
};

} // namespace display
