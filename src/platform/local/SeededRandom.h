#pragma once

#include "platform/Random.h"

#include <cstdint>
#include <random>

namespace platform {

/// One seed gives the same numbers on every system.
class SeededRandom final : public Random {
public:
    explicit SeededRandom(std::uint64_t seed) : engine_(seed) {}

    // The standard fixes what the engine puts out, but not what its distributions make of that,
    // so the 53 bits of the fraction are taken by hand.
    double next() override { return static_cast<double>(engine_() >> 11) * 0x1p-53; }

    /// Gives the numbers of a new one with that seed.
    void reseed(std::uint64_t seed) { engine_.seed(seed); }

private:
    std::mt19937_64 engine_;
};

} // namespace platform
