#pragma once

#include "platform/Interface.h"

#include <functional>
#include <optional>
#include <string>

namespace platform {

struct AlertButton {
    std::string label;
    std::function<void()> chosen = {}; ///< Called between frames; may be empty.
};

struct Alert {
    std::string title;
    std::string message;
    AlertButton first;
    std::optional<AlertButton> second = std::nullopt;
};

class Alerts : public Interface {
public:
    /// Shows the alert, once those before it are answered. The game stands still beneath it.
    virtual void show(Alert alert) = 0;
};

} // namespace platform
