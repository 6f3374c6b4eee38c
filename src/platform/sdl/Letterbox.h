#pragma once

namespace platform {

/// In pixels.
struct Size {
    int width = 0;
    int height = 0;

    bool operator==(const Size&) const = default;
};

/// The stage for a window of that size: all of it, but never narrower than 16:9, as the outer
/// buttons of the menu would then lie off the screen.
Size stageSizeFor(Size window);

/// Where the stage lies in the window: as large as fits, between two bars.
struct Letterbox {
    Letterbox(Size stageSize, Size windowSize);

    Size stage;
    Size window;
    Size shown; ///< The stage, in the window's pixels.
    int left = 0;
    int top = 0;

    int bottomBar() const { return window.height - shown.height - top; }

    /// From a share of the window's width or height to stage pixels. A place on a bar or outside
    /// the window gives the nearest edge: the game parks buttons off the stage.
    double stageX(double share) const;
    double stageY(double share) const;
};

} // namespace platform
