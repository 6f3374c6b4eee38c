#pragma once

#include "platform/Interface.h"
#include "platform/Numbers.h"

namespace platform {

class Random : public Interface {
public:
    /// Uniform in [0, 1).
    virtual double next() = 0;

    /// A uniform whole number from 0 to `count` - 1.
    int below(int count) { return toInt(next() * count); }

    bool chance(double probability) { return next() < probability; }
};

} // namespace platform
