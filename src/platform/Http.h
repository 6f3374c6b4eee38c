#pragma once

#include "platform/Interface.h"

#include <functional>
#include <optional>
#include <string>

namespace platform {

class Http : public Interface {
public:
    /// Gets the body of a successful reply, or nothing after a failure of any kind.
    using Completion = std::function<void(std::optional<std::string> body)>;

    /// Starts a GET and returns at once; `done` is called between frames. An empty address makes
    /// no request and never completes.
    virtual void get(const std::string& address, Completion done) = 0;
};

} // namespace platform
