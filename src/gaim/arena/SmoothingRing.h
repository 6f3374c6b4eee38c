#pragma once

#include <array>
#include <cstddef>

namespace gaim {

/// Falls from 1 to 0 along half a cosine, one entry a tick.
template <std::size_t Ticks>
using FallOff = std::array<double, Ticks>;

extern const FallOff<128> lfas; ///< For a snake's length.
extern const FallOff<66> rfas;  ///< For the position of a head or a prey, and the crawl progress.
extern const FallOff<92> hfas;  ///< For a body point that was moved.
extern const FallOff<30> afas;  ///< For a heading.
extern const FallOff<100> vfas; ///< For the camera; steeper, and one entry a drawn frame.

/// Hides the jumps of a value. What is shown is the true value plus offset(), which cancels a jump
/// at the moment it happens and then dies away along the curve.
template <const auto& Curve, class Value = double>
class SmoothingRing {
public:
    Value offset() const { return offset_; }

    /// The true value has just changed by `jump`.
    void absorb(Value jump) {
        for (std::size_t k = 0; k < size; ++k)
            slots_[(position_ + k) % size] -= jump * Curve[k];
        offset_ = slots_[position_];
        toPlay_ = size;
    }

    /// The last slot of a jump holds 0, so the offset comes to rest there.
    void play(int ticks) {
        for (; ticks > 0 && toPlay_ > 0; --ticks, --toPlay_) {
            offset_ = slots_[position_];
            slots_[position_] = {};
            position_ = (position_ + 1) % size;
        }
    }

private:
    static constexpr std::size_t size = sizeof(Curve) / sizeof(double);

    std::array<Value, size> slots_{};
    std::size_t position_ = 0;
    std::size_t toPlay_ = 0;
    Value offset_{};
};

} // namespace gaim
