/*
 * Runs TCP connections on one asio context, whose handlers run only inside `poll`. A socket is a
 * thin owner of a shared connection, which goes from new through connecting and open to closed,
 * never back. Writes are queued in `unsent_`, sent as far as the system takes them at once, and
 * the rest follows when the socket is writable. Failures met inside a call are posted to the
 * context, so listeners hear of them from `poll` rather than in the middle of their own call.
 */
#include "platform/net/AsioTcp.h"

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>

#include <array>
#include <optional>

namespace platform {
namespace {

using asio::ip::tcp;

// A peer that never stops sending must not keep the next frame waiting.
constexpr int maxEventsPerPoll = 128;
constexpr std::size_t maxBytesPerEvent = 8192;

// A peer that never reads must not use up the memory.
constexpr std::size_t maxUnsentBytes = 32'000'000;

/// Takes no names: looking one up would block.
std::optional<tcp::endpoint> parseEndpoint(const std::string& host, int port) {
    asio::error_code error;
    asio::ip::address address;
    // An IPv6 address must come in brackets: `[::1]` is parsed as `::1`, while a bare `::1` goes
    // to the IPv4 parser and fails.
    if (host.starts_with('[') && host.ends_with(']'))
        address = asio::ip::make_address_v6(host.substr(1, host.size() - 2), error);
    else
        address = asio::ip::make_address_v4(host, error);
    if (error || port < 1 || port > 65535)
        return std::nullopt;
    return tcp::endpoint(address, static_cast<std::uint16_t>(port));
}

/// Shared with the operations under way, so that a listener may destroy its own socket.
class Connection : public std::enable_shared_from_this<Connection> {
public:
    Connection(asio::io_context& context, TcpListener listener)
        : socket_(context), listener_(std::move(listener)) {}

    void connect(const std::string& host, int port) {
        // A connection is used once; a second call, or one after `close`, does nothing.
        if (state_ != State::New)
            return;
        state_ = State::Connecting;
        if (const std::optional<tcp::endpoint> endpoint = parseEndpoint(host, port))
            socket_.async_connect(*endpoint, onSuccess(&Connection::opened));
        else
            failLater(asio::error::invalid_argument);
    }

    bool write(ByteView bytes) {
        // Bytes are taken whole or not at all. With 31,999,000 waiting, 1000 more just reach the
        // limit, and 1001 are refused with the queue unchanged.
        if (state_ == State::New || state_ == State::Closed ||
            unsent_.size() + bytes.size() > maxUnsentBytes)
            return false;
        // Looked up before the bytes are added. A queue that is not empty already has a wait for
        // writability under way, and before the connection opens, `opened` will send it.
        const bool idle = state_ == State::Open && unsent_.empty();
        unsent_.insert(unsent_.end(), bytes.begin(), bytes.end());
        if (idle)
            sendUnsent();
        return true;
    }

    void close() {
        // Set before the socket is closed: the operations this cancels still run their handlers,
        // which then find the state closed and tell the listener nothing.
        state_ = State::Closed;
        asio::error_code ignored;
        socket_.close(ignored);
    }

private:
    enum class State { New, Connecting, Open, Closed };

    /// A handler that goes on with `step`, unless the operation failed or the socket was closed.
    template <class... Results>
    std::function<void(asio::error_code, Results...)>
    onSuccess(void (Connection::*step)(Results...)) {
        // The captured pointer keeps the connection, and with it the buffer being read into, alive
        // until the handler has run.
        return [self = shared_from_this(), step](asio::error_code error, Results... results) {
            if (error)
                self->end(error);
            else if (self->state_ != State::Closed)
                (*self.*step)(results...);
        };
    }

    void opened() {
        state_ = State::Open;
        asio::error_code ignored;
        // Makes `write_some` return `would_block` where it would otherwise hold up the caller.
        socket_.non_blocking(true, ignored);
        socket_.set_option(tcp::no_delay(true), ignored);
        // Sends what was written while the connection was still being made.
        sendUnsent();
        awaitData();
        if (listener_.connected)
            listener_.connected();
    }

    void awaitData() {
        socket_.async_read_some(asio::buffer(inbox_), onSuccess(&Connection::received));
    }

    void received(std::size_t count) {
        // The view points into `inbox_`, which the next read overwrites, so it holds good only
        // during this call.
        if (listener_.received)
            listener_.received(ByteView(inbox_).first(count));
        // The listener may have closed the socket just now; then no further read is started.
        if (state_ == State::Open)
            awaitData();
    }

    void sendUnsent() {
        asio::error_code error;
        const std::size_t sent = socket_.write_some(asio::buffer(unsent_), error);
        // Only what was sent leaves the queue: if 600 of 1000 bytes went out, the last 400 move to
        // the front and wait.
        unsent_.erase(unsent_.begin(), unsent_.begin() + static_cast<std::ptrdiff_t>(sent));
        if (error && error != asio::error::would_block)
            failLater(error);
        else if (!unsent_.empty())
            socket_.async_wait(tcp::socket::wait_write, onSuccess(&Connection::sendUnsent));
    }

    void failLater(asio::error_code error) {
        asio::post(socket_.get_executor(),
                   [self = shared_from_this(), error] { self->end(error); });
    }

    void end(asio::error_code error) {
        // Reading and writing may both fail; the first to arrive closes the connection, so the
        // listener hears of one end only.
        if (state_ == State::Closed)
            return;
        close();
        // The end of the stream means that the peer closed in order, and is reported as closed,
        // not as a failure.
        if (error != asio::error::eof && listener_.failed)
            listener_.failed(error.message());
        if (error == asio::error::eof && listener_.closed)
            listener_.closed();
    }

    tcp::socket socket_;
    TcpListener listener_;
    State state_ = State::New;
    Bytes unsent_;
    std::array<std::uint8_t, maxBytesPerEvent> inbox_{};
};

class AsioSocket final : public TcpSocket {
public:
    AsioSocket(asio::io_context& context, TcpListener listener)
        : connection_(std::make_shared<Connection>(context, std::move(listener))) {}

    // The connection may outlive this object while handlers are pending, so it is closed here to
    // keep them from reaching the listener.
    ~AsioSocket() override { close(); }

    void connect(const std::string& host, int port) override { connection_->connect(host, port); }
    bool write(ByteView bytes) override { return connection_->write(bytes); }
    void close() override { connection_->close(); }

private:
    std::shared_ptr<Connection> connection_;
};

} // namespace

AsioTcp::AsioTcp() : context_(std::make_unique<asio::io_context>()) {}
AsioTcp::~AsioTcp() = default;

void AsioTcp::poll() {
    context_->restart(); // It stops whenever it runs out of work.
    int events = 0;
    // Handlers run one at a time so that they can be counted; after 128 the rest wait for the next
    // poll.
    while (events < maxEventsPerPoll && context_->poll_one() > 0)
        ++events;
}

std::unique_ptr<TcpSocket> AsioTcp::createSocket(TcpListener listener) {
    try {
        return std::make_unique<AsioSocket>(*context_, std::move(listener));
    } catch (const asio::system_error&) {
        return nullptr;
    }
}

} // namespace platform
