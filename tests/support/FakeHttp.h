#pragma once

#include "platform/Http.h"

#include <utility>
#include <vector>

namespace support {

/// Holds every request until the test answers it.
class FakeHttp final : public platform::Http {
public:
    std::vector<std::string> requested; ///< Every address asked for, in order.

    void get(const std::string& address, Completion done) override {
        if (address.empty())
            return;
        requested.push_back(address);
        waiting_.push_back({address, std::move(done)});
    }

    /// Completes the requests that now wait for `address`, and tells how many they were.
    /// Without a body they fail.
    int answer(const std::string& address, const std::optional<std::string>& body) {
        std::vector<Request> due;
        for (Request& request : std::exchange(waiting_, {}))
            (request.address == address ? due : waiting_).push_back(std::move(request));
        for (const Request& request : due)
            request.done(body);
        return static_cast<int>(due.size());
    }

private:
    struct Request {
        std::string address;
        Completion done;
    };

    std::vector<Request> waiting_;
};

} // namespace support
