#pragma once

#include <deque>
#include <functional>
#include <utility>

namespace platform {

/// An event with any number of listeners, called in the order in which they connected.
/// A listener stays connected for good, so it must live for as long as the event can fire.
template <class... Args>
class Signal {
public:
    void connect(std::function<void(Args...)> listener) {
        listeners_.push_back(std::move(listener));
    }

    void emit(Args... args) const {
        // By index, over a deque: a listener may connect another.
        for (std::size_t i = 0, count = listeners_.size(); i < count; ++i)
            listeners_[i](args...);
    }

private:
    std::deque<std::function<void(Args...)>> listeners_;
};

} // namespace platform
