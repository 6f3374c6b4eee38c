/*
 * Records window input for tests: touches, text and changes of activity become lines in the order
 * of arrival, while keys go to a list of their own. `takeLines` hands the lines over and starts
 * afresh, so each check sees only what came since the last one.
 */
#pragma once

#include "platform/InputSink.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace support {

/// Keeps what a window delivers as lines such as "began 1 at 640,360".
class RecordingSink final : public platform::InputSink {
public:
    // The answer of `wantsText`; a test sets it to act as a text field in use.
    bool editing = false;
    // Not emptied by `takeLines`, so it gathers the keys of every delivery.
    std::vector<platform::Key> keys;

    std::vector<std::string> takeLines() { return std::exchange(lines_, {}); }

    void touchBegan(const platform::Touch& touch) override { record("began", touch); }
    void touchMoved(const platform::Touch& touch) override { record("moved", touch); }
    void touchEnded(const platform::Touch& touch) override { record("ended", touch); }
    void keyPressed(platform::Key key) override { keys.push_back(key); }
    void textEntered(std::string_view text) override { lines_.emplace_back(text); }
    void activeChanged(bool active) override { lines_.emplace_back(active ? "awake" : "asleep"); }
    bool wantsText() const override { return editing; }

private:
    void record(const std::string& what, const platform::Touch& touch) {
        // Rounds to whole numbers, so 159.6 reads as 160 and small floating-point errors do not
        // show.
        lines_.push_back(what + " " + std::to_string(touch.id) + " at " +
                         std::to_string(std::lround(touch.x)) + "," +
                         std::to_string(std::lround(touch.y)));
    }

    std::vector<std::string> lines_;
};

} // namespace support
