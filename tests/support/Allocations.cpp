#include "support/Allocations.h"

#include <algorithm>
#include <cstdlib>
#include <new>

namespace {

// The operator has nowhere else to keep it.
thread_local std::size_t allocations = 0; // NOLINT(*-avoid-non-const-global-variables)

} // namespace

std::size_t support::allocationsSoFar() {
    return allocations;
}

// The sanitizers bring each form of their own, so every form that pairs with these is replaced too.

void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    ++allocations;
    return std::malloc(std::max<std::size_t>(size, 1));
}

void* operator new(std::size_t size) {
    if (void* memory = operator new(size, std::nothrow))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
