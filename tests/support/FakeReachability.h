/*
 * Answers with a flag the test sets; changeTo() stores it before emitting, even when unchanged, so
 * listeners read the new value.
 */
#pragma once

#include "platform/Reachability.h"

namespace support {

class FakeReachability final : public platform::Reachability {
public:
    bool reachable = true; ///< Setting it directly fires nothing.

    bool isReachable() const override { return reachable; }

    void changeTo(bool nowReachable) {
        reachable = nowReachable;
        changed.emit();
    }
};

} // namespace support
