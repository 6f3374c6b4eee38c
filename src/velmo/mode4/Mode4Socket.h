#pragma once

#include "platform/Bytes.h"
#include "platform/Tcp.h"

#include <functional>
#include <memory>
#include <string>

namespace velmo {

/// A TCP client socket that carries whole messages, each behind a big-endian length header.
///
/// Own it through a `shared_ptr`: it then stays alive until the event at hand is over, so a
/// callback may close it or drop it. Once closed it is never reopened.
class Mode4Socket : public std::enable_shared_from_this<Mode4Socket> {
public:
    /// No payload of this many bytes or more is sent, and a peer that announces one is cut off.
    static constexpr std::size_t payloadLimit = 0xFFFFFF;

    explicit Mode4Socket(platform::Tcp& tcp);
    Mode4Socket(const Mode4Socket&) = delete;
    Mode4Socket& operator=(const Mode4Socket&) = delete;

    /// `host` is a dotted IPv4 address, or an IPv6 address in square brackets.
    void connect(const std::string& host, int port);

    /// Drops a payload whose length does not fit the header; closes when the write fails.
    void sendBytes(platform::ByteView payload);

    /// May be called in any state, and fires `onClose` every time.
    void close();

    bool connecting = false;
    bool did_connect = false; ///< The connection is open.
    int hbc = 4;              ///< Bytes in a header, 1 to 4. May change from one frame to the next.

    template <class... Args>
    using Callback = std::function<void(Mode4Socket&, Args...)>;

    Callback<> onConnect = [](auto&) {};
    Callback<> onClose = [](auto&) {};
    Callback<const std::string&> onError = [](auto&, auto&) {}; ///< `onClose` follows it.
    Callback<platform::Bytes> receive = [](auto&, auto) {};     ///< One payload, never empty.

private:
    void opened();
    void deliverFrames(platform::ByteView chunk);
    void fail(const std::string& reason);
    [[nodiscard]] std::shared_ptr<Mode4Socket> holdAlive() { return weak_from_this().lock(); }

    std::unique_ptr<platform::TcpSocket> x; ///< Null when the platform had none: all is inert then.
    bool hal = false;                       ///< Listening to `x`: from construction to the close.
    platform::Bytes pba;                    ///< Received bytes that make no whole frame yet.
};

} // namespace velmo
