#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <thread>

namespace support {

/// The server's end of a connection. Its calls block.
struct Client {
    int socket;

    /// Whatever comes next; empty once the client has gone.
    std::string receive() const;

    /// False once the client has gone.
    bool send(std::string_view bytes) const;
};

/// Listens on a free port of this device, and serves one client after another on its own thread.
class LoopbackServer {
public:
    enum class Family { V4, V6 };

    explicit LoopbackServer(std::function<void(Client)> serve, Family family = Family::V4);
    ~LoopbackServer();

    /// 0 when the system lacks the family.
    int port() const { return port_; }

private:
    int listener_;
    int port_ = 0;
    std::jthread thread_;
};

/// Polls `service` until `done`; false if that never comes.
bool pollUntil(auto& service, const auto& done) {
    const auto patience = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!done() && std::chrono::steady_clock::now() < patience) {
        service.poll();
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    return done();
}

} // namespace support
