#pragma once

#include "display/Dialog.h"
#include "display/QuadBatch.h"

namespace display {

/// The ad card's ring: a snake that curls around the seconds left and shrinks with them.
/// Until it is set it lies at full length around a star.
class CountdownCoil final : public Sprite {
public:
    /// From its middle to its outer edge.
    static constexpr double reach = 76;

    /// The dialog, which it must not outlive, paints its pictures.
    CountdownCoil(const Dialog& dialog, const Font& font);

    void set(double secondsLeft, double secondsInAll);

private:
    void laySnake(double shareLeft);
    void showSeconds(int seconds);

    const Dialog& dialog_;
    const Font& font_;
    Image bead_;
    Image eyes_;
    Image* middle_ = nullptr;
    QuadBatch* snake_ = nullptr;
    int secondsShown_ = -1;
};

} // namespace display
