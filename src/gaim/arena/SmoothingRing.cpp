/*
 * Fills the fall-off curves at start-up by easing evenly spaced values from 1 down to 0.
 */
#include "gaim/arena/SmoothingRing.h"

#include "gaim/Math.h"

namespace gaim {
namespace {

// Ticks must be at least 2, because the spacing divides by Ticks - 1.
template <std::size_t Ticks>
FallOff<Ticks> fallOff(double secondPass = 0) noexcept {
    FallOff<Ticks> curve{};
    for (std::size_t i = 0; i < Ticks; ++i)
        curve[i] = easeTwice(static_cast<double>(Ticks - 1 - i) / (Ticks - 1), secondPass);
    return curve;
}

} // namespace

const FallOff<128> lfas = fallOff<128>();
const FallOff<66> rfas = fallOff<66>();
const FallOff<92> hfas = fallOff<92>();
const FallOff<30> afas = fallOff<30>();
const FallOff<100> vfas = fallOff<100>(0.5);

} // namespace gaim
