#pragma once

#include "display/Canvas.h"
#include "display/Image.h"
#include "display/Sprite.h"
#include "display/Surface.h"
#include "platform/InputSink.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace display {

/// Pictures and buttons that pop up over a dimmed stage. Its units are those of a screen 480 high,
/// with the origin in the middle.
class Dialog {
public:
    /// Draws in the dialog's units.
    using Painter = std::function<void(Canvas&)>;

    explicit Dialog(const Surface& surface);

    Sprite& content() { return content_; }

    /// What `painter` draws within `box`, pixel on pixel with the stage, pivoting on its middle.
    Image paint(const Rect& box, const Painter& painter) const;

    /// `chosen` may destroy the dialog.
    void addButton(std::string label, const Rect& box, const Painter& painter,
                   std::function<void()> chosen);

    /// In stage pixels.
    std::optional<Point> buttonCentre(std::string_view label) const;

    /// A button is chosen by a touch that begins and ends on it.
    void touchBegan(const platform::Touch& touch);
    void touchMoved(const platform::Touch& touch);
    void touchEnded(const platform::Touch& touch);

    /// Forgets the touch that holds a button.
    void letGo();

    void chooseLast();

    void render(const RenderState& state);

private:
    struct Button {
        std::string label;
        Rect touchArea; ///< In stage pixels.
        Image* image;
        std::function<void()> chosen;
    };

    struct Press {
        int touchId;
        std::size_t button;
    };

    Rect onStage(const Rect& box) const;
    static void showPressed(const Button& button, bool pressed);
    static void choose(const Button& button);

    const platform::Clock& clock_;
    double openedAt_; ///< In ms.
    double density_;  ///< Stage pixels to a unit.
    Image backdrop_;
    Sprite content_;
    std::vector<Button> buttons_;
    std::optional<Press> press_;
};

} // namespace display
