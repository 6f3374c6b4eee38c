#pragma once

#include "display/Font.h"
#include "display/Overlay.h"
#include "display/Sprite.h"
#include "platform/Clock.h"
#include "platform/Gpu.h"
#include "platform/InputSink.h"
#include "platform/Signal.h"

#include <functional>
#include <vector>

namespace display {

/// The surface that the app lives on: the display tree, the overlay above it, and the events that
/// the overlay lets through.
class Stage final : public platform::InputSink {
public:
    /// The size, in pixels, stays for good.
    Stage(int width, int height, const Font& font, const platform::Clock& clock);

    int width() const { return width_; }
    int height() const { return height_; }
    const Font& font() const { return font_; }

    Sprite& root() { return root_; }
    Overlay& overlay() { return overlay_; }

    /// Runs `task` before the next frame. One posted by a task waits for the frame after.
    void post(std::function<void()> task);

    /// `enterFrame` fires only between these two. A new stage is stopped.
    void start() { started_ = true; }
    void stop() { started_ = false; }

    /// Runs the posted tasks, then fires `enterFrame` unless an alert is up.
    void frame();

    /// Draws the tree and the overlay. Changes nothing in the game, so it also serves to repaint.
    void render(platform::Gpu& gpu);

    platform::Signal<> enterFrame;
    platform::Signal<const platform::Touch&> touchBegin;
    platform::Signal<const platform::Touch&> touchMove;
    platform::Signal<const platform::Touch&> touchEnd;
    platform::Signal<platform::Key> keyDown;
    platform::Signal<> activate;
    platform::Signal<> deactivate;

    void touchBegan(const platform::Touch& touch) override;
    void touchMoved(const platform::Touch& touch) override;
    void touchEnded(const platform::Touch& touch) override;
    void keyPressed(platform::Key key) override;
    void textEntered(std::string_view text) override;
    void activeChanged(bool active) override;
    bool wantsText() const override;

private:
    int width_;
    int height_;
    const Font& font_;
    Sprite root_;
    Overlay overlay_;

    bool started_ = false;
    std::vector<std::function<void()>> tasks_;

    /// The ids of the live touches that began in the game. They stay the game's to their end.
    std::vector<int> gameTouches_;
};

} // namespace display
