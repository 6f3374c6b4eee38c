#pragma once

#include "gaim/arena/FrameClock.h"
#include "gaim/ui/Btn.h"

#include <list>
#include <optional>
#include <vector>

namespace gaim {

struct BtnStyle {
    double scale = 1;
    double touch_padding = 0;
    bool mirrored = false;
};

/// Owns every button, and finds the one that a touch is meant for. Places are in screen units from
/// the screen's top left corner.
class Buttons {
public:
    explicit Buttons(const display::Sprite& root) : root_(root) {}

    /// Makes a button of `holder`, which lies on a screen's layer and is or holds `face`.
    Btn& makeBtn(display::DisplayObject& holder, display::Image& face,
                 std::function<void()> clicked);

    /// Puts a picture on the layer, its pivot at the top left, and makes a button of it.
    Btn& makeBtn(display::Sprite& layer, display::Texture picture, const BtnStyle& style,
                 std::function<void()> clicked);

    /// Presses the enabled button at that place whose layer can be seen. False when there is none.
    bool press(int touchId, Vec place);
    void drag(int touchId, Vec place);

    /// True when the touch ends on the button that it pressed.
    bool release(int touchId, Vec place);

    /// Dims the pressed buttons, and brightens those let go.
    void easeTints(const FrameClock& clock);

private:
    friend class Btn;

    struct TouchRegion {
        Btn* tgo;              ///< Its button.
        display::Rect r;       ///< Where the button was when the last touch began.
        std::ptrdiff_t depth;  ///< The place of the button's screen in the order of drawing.
        std::optional<int> id; ///< The touch that last pressed it.
    };

    /// Where a touch finds the button as it stands now.
    display::Rect reachOf(const Btn& btn) const;
    void setTouchRegion(Btn& btn, const display::Rect& rect);
    void clearTouchRegion(const Btn& btn);
    TouchRegion* regionPressedBy(int touchId);
    void forget(const Btn& btn);

    const display::Sprite& root_;
    std::list<Btn> btns; ///< In the order in which they were made.

    /// One for each enabled button: by depth, and within a screen the latest enabled last.
    /// The last that holds a touch takes it.
    std::vector<TouchRegion> touch_regions;
};

} // namespace gaim
