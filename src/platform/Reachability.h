#pragma once

#include "platform/Interface.h"
#include "platform/Signal.h"

namespace platform {

class Reachability : public Interface {
public:
    virtual bool isReachable() const = 0;

    /// Fires between frames.
    Signal<> changed;
};

} // namespace platform
