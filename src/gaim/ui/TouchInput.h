#pragma once

#include "gaim/arena/Finger.h"
#include "platform/InputSink.h"

#include <optional>

namespace gaim {

class Main;

/// Where every touch enters the game. It never moves the snake: it leaves the steering point and
/// the wish to boost for the next frame. Places are in screen units from the top left corner.
class TouchInput {
public:
    explicit TouchInput(Main& controller) : main(controller) {}

    /// Offers the touch to the boost and flip controls, then steers by it, then offers it to the
    /// buttons; if none takes it, it may be the second of a double tap.
    void startTouch(const platform::Touch& touch);
    void trackTouch(const platform::Touch& touch);
    void endTouch(const platform::Touch& touch);

    /// Lets go of everything, as the world is cleared.
    void reset();

    /// The boost control is held.
    bool boosting() const { return boost_touch_id.has_value(); }

    LiveList<Finger> fingers; ///< The arrow markers, held and fading.
    bool snake_wmd = false;   ///< The player wants to boost.

private:
    bool settled() const;
    bool inPlay() const;
    Vec placeOf(const platform::Touch& touch) const;

    bool pressControl(int touchId, Vec place);
    void flipControls();
    void startSteering(int touchId, Vec place);
    void steerByTouch(Vec place);
    void steerByArrow(const Finger& finger);
    Finger* heldFinger();

    void unhandledInputDown(Vec place);
    void unhandledInputUp();
    void endDoubleTapBoost();
    void setAcceleration(bool on);

    Main& main;
    std::optional<int> boost_touch_id;   ///< The touch on the boost control.
    std::optional<int> control_touch_id; ///< The touch that steers, by finger or by joystick.
    bool double_tap_accel = false;       ///< The boost that is on came from a double tap.
    std::optional<Vec> lastTap_;         ///< The last touch that no button took, unless dragged.
    double last_touch_mtm = 0;           ///< Its time, in ms.
};

} // namespace gaim
