#pragma once

#include "platform/Random.h"

namespace support {

/// Gives `value` at every draw.
class FixedRandom final : public platform::Random {
public:
    double value = 0.5;

    double next() override { return value; }
};

} // namespace support
