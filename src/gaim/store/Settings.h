#pragma once

namespace gaim {

enum class ControlMode { Finger = 1, Arrow = 2, JoyStick = 3 };

constexpr int themeCount = 21;

/// The player's choices in force.
struct Settings {
    ControlMode control_mode = ControlMode::Arrow;
    int Econtrol_mode = 1;         ///< 1 "Filters", 2 "No Filters"; only its own screen shows it.
    int Fcontrol_mode = 1;         ///< Look of the prey, 1 to 3; applies from the next start.
    bool flipped_controls = false; ///< Boost on the left, joystick on the right.
    bool shpns = true;             ///< Show the players' names.
    int currentBgIndex = 0;        ///< The theme in use.

    /// In finger mode the only way to boost is the double tap.
    bool hasBoostControl() const { return control_mode != ControlMode::Finger; }
};

} // namespace gaim
