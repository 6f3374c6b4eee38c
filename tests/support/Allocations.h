#pragma once

#include <cstddef>

namespace support {

/// How often this thread has called `operator new`. A program that asks has that operator replaced.
std::size_t allocationsSoFar();

/// How often `work` allocates.
template <class Work>
std::size_t allocationsIn(Work work) {
    const std::size_t before = allocationsSoFar();
    work();
    return allocationsSoFar() - before;
}

} // namespace support
