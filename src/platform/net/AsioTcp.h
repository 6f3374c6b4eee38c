#pragma once

#include "platform/Tcp.h"

namespace asio {
class io_context;
}

namespace platform {

/// Sockets whose events wait for `poll`. It must outlive them.
class AsioTcp final : public Tcp {
public:
    AsioTcp();
    ~AsioTcp() override;

    /// Delivers the events that have come in, without waiting for more.
    void poll();

    std::unique_ptr<TcpSocket> createSocket(TcpListener listener) override;

private:
    std::unique_ptr<asio::io_context> context_;
};

} // namespace platform
