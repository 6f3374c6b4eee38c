#pragma once

#include "gaim/render/Hud.h"
#include "support/AppHarness.h"

#include <gmock/gmock.h>

#include <limits>

namespace support {

/// The whole app as a fixture, with the steps that most ways through it share.
class FlowTest : public testing::Test, public AppHarness {
protected:
    static constexpr auto rewardEvent = "ad reward_received rewarded_video local 0123abcde";
    static constexpr auto interstitialEvent = "ad shown interstitial local 0123abcde";
    static constexpr gaim::Vec namePill{0, 5};

    static std::string click(const std::string& control) { return "design ButtonClick:" + control; }

    /// The analytics events since the last call.
    std::vector<std::string> newEvents() { return std::exchange(analytics.events, {}); }

    /// Longer than any fade.
    void settle() { runFor(1100); }

    void tapAndSettle(const gaim::Btn& button) {
        tap(button);
        settle();
    }

    /// Down and up between two frames.
    void flick(const gaim::Btn& button) { release(press(centreOf(button)), centreOf(button)); }

    bool reachesMenu() {
        return runUntil([this] { return atMenu(); }) && main().layers.login_layer.visible &&
               main().layers.login_layer.alpha == 1 && nameShown() && !main().world.snake;
    }

    bool nameShown() { return !stage().overlay().shownFields().empty(); }

    /// Replaces what the field holds.
    void typeName(std::string_view name) {
        tap(namePill);
        stage().keyPressed(platform::Key::End);
        for (std::size_t left = main().nickname.text().size(); left > 0; --left)
            stage().keyPressed(platform::Key::Backspace);
        stage().textEntered(name);
        frame();
    }

    void watchVideo() {
        EXPECT_TRUE(adCardShown());
        EXPECT_TRUE(runUntil([this] { return !adCardShown(); }));
    }

    /// From now on the player has the arena to itself, and dies only when the test says so.
    void keepRivalsOut() {
        main().world.timers.last_fake_snake_creation_tm = std::numeric_limits<double>::max();
    }

    void playOnline() {
        keepRivalsOut();
        tapAndSettle(menu().playbtn);
    }

    /// Through the start-size chooser and its video, to the first frame of a big run.
    void startBig() {
        keepRivalsOut();
        tapAndSettle(menu().offlinebtn);
        tap(screens().startSize.bigSnakebtn);
        watchVideo();
    }

    void playBig() {
        startBig();
        settle();
    }

    /// Puts the head beyond the border, and runs the frame in which it dies.
    void die() {
        player().moveHeadTo({0, 0});
        frame();
        EXPECT_TRUE(player().dead);
    }

    /// Whether the glyphs of `text` follow one another somewhere in the batch.
    bool reads(const display::QuadBatch& batch, std::string_view text) {
        display::QuadBatch wanted;
        main().glyphs.drawText(text, wanted, {}, {});
        const auto sameGlyph = [](const platform::Quad& a, const platform::Quad& b) {
            return a[0].u == b[0].u && a[0].v == b[0].v;
        };
        return !std::ranges::search(batch.quads(), wanted.quads(), sameGlyph).empty();
    }
};

} // namespace support
