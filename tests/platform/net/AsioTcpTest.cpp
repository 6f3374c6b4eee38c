/*
 * Drives `AsioTcp` sockets against real servers on the loopback interface. A `Caller` holds the
 * `AsioTcp` and one socket, and notes events and bytes while the test polls; the server's function
 * runs on a thread of its own. Each test declares its server before its `Caller`, so the
 * connection goes first and a server function that waits for the client to leave can return before
 * the server joins its thread.
 */
#include "platform/net/AsioTcp.h"

#include "platform/net/LoopbackServer.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <utility>

namespace platform {
namespace {

using support::Client;
using support::LoopbackServer;
using testing::ElementsAre;
using testing::IsEmpty;

/// A socket, and all that it has reported.
struct Caller {
    Caller(const std::string& host, int port) {
        // The callbacks capture `this`, so a `Caller` has to stay where it was built.
        socket = tcp.createSocket({
            .connected = [this] { events.emplace_back("connected"); },
            .received =
                [this](ByteView bytes) {
                    // `onData` may destroy the socket. The lines after it still use the captured
                    // `this` and `bytes`, so both must outlive that.
                    onData();
                    received.insert(received.end(), bytes.begin(), bytes.end());
                },
            .closed = [this] { events.emplace_back("closed"); },
            .failed = [this](const std::string&) { events.emplace_back("failed"); },
        });
        socket->connect(host, port);
        EXPECT_THAT(events, IsEmpty()) << "reported from inside the call";
    }

    bool awaitEvents(std::size_t count) {
        return support::pollUntil(tcp, [&] { return events.size() >= count; });
    }

    // Declared before `socket`, so that the socket is destroyed while this still exists.
    AsioTcp tcp;
    std::unique_ptr<TcpSocket> socket;
    std::vector<std::string> events;
    Bytes received;
    std::function<void()> onData = [] {};
};

// Never reads, and returns only when a send fails, which happens once the client has gone.
void flood(Client client) {
    while (client.send(std::string(100'000, 'x'))) {
    }
}

TEST(AsioTcp, CarriesMoreThanTheSystemBuffersInOrderBothWays) {
    Bytes message(8'000'000);
    // 251 shares no factor with buffer sizes such as 65536, so a lost or misplaced block shifts
    // the pattern and shows up in the comparison.
    for (std::size_t i = 0; i < message.size(); ++i)
        message[i] = i % 251;
    const LoopbackServer server([&](Client client) {
        std::string all;
        // The "?" only gets the loop started: it is overwritten before anything is appended. An
        // empty `next` means that the client left early.
        for (std::string next = "?"; all.size() < message.size() && !next.empty(); all += next)
            next = client.receive();
        client.send(all);
    });

    Caller caller("127.0.0.1", server.port());
    // Nothing has been polled yet, so these 10 bytes are accepted before `connected` is reported.
    // The later writes add 7,000,000 and 999,990 bytes, which makes 8,000,000.
    EXPECT_TRUE(caller.socket->write(ByteView(message).first(10)));
    ASSERT_TRUE(caller.awaitEvents(1));
    EXPECT_TRUE(caller.socket->write(ByteView(message).subspan(10, 7'000'000)));
    EXPECT_TRUE(caller.socket->write(ByteView(message).subspan(7'000'010)));
    ASSERT_TRUE(caller.awaitEvents(2));

    EXPECT_THAT(caller.events, ElementsAre("connected", "closed"));
    EXPECT_TRUE(caller.received == message);
    EXPECT_FALSE(caller.socket->write(message));
}

TEST(AsioTcp, TakesAnIpv6AddressInBrackets) {
    // The function returns at once and the server then closes the connection, hence "connected"
    // and "closed".
    const LoopbackServer server([](Client) {}, LoopbackServer::Family::V6);
    if (server.port() == 0)
        GTEST_SKIP() << "This system has no IPv6.";
    Caller caller("[::1]", server.port());
    caller.awaitEvents(2);
    EXPECT_THAT(caller.events, ElementsAre("connected", "closed"));
}

TEST(AsioTcp, FailsForANameAWrappedPortOrNobodyListening) {
    const LoopbackServer server([](Client) {});
    // The temporary server is destroyed at the end of this statement, so nobody listens on its
    // port any more.
    const int deserted = LoopbackServer([](Client) {}).port();
    // A port cut down to 16 bits would hide the error: 40000 + 65536 = 105536 becomes 40000 again
    // and would reach the live server.
    const std::pair<const char*, int> targets[] = {
        {"localhost", server.port()},
        {"[127.0.0.1]", server.port()},
        {"127.0.0.1", server.port() + 65536},
        {"127.0.0.1", server.port() - 65536},
        {"127.0.0.1", deserted},
    };
    for (const auto& [host, port] : targets) {
        Caller caller(host, port);
        caller.awaitEvents(1);
        EXPECT_THAT(caller.events, ElementsAre("failed")) << host << ':' << port;
    }
}

TEST(AsioTcp, AListenerMayDestroyItsSocketAndHearsNoMore) {
    const LoopbackServer server(flood);
    Caller caller("127.0.0.1", server.port());
    int calls = 0;
    caller.onData = [&] {
        caller.socket.reset();
        ++calls;
    };
    ASSERT_TRUE(support::pollUntil(caller.tcp, [&] { return calls > 0; }));
    caller.tcp.poll();
    EXPECT_EQ(calls, 1);
    EXPECT_THAT(caller.events, ElementsAre("connected"));
}

TEST(AsioTcp, APeerThatFloodsAndNeverReadsGetsNeitherTheFrameNorTheMemory) {
    const LoopbackServer server(flood);
    Caller caller("127.0.0.1", server.port());
    // Slows the reader down, so that the flood can keep more data waiting than one poll should
    // take.
    caller.onData = [] { std::this_thread::sleep_for(std::chrono::microseconds(200)); };
    std::size_t inAll = 0;
    std::size_t mostInOnePoll = 0;
    ASSERT_TRUE(support::pollUntil(caller.tcp, [&] {
        // Emptying `received` each time makes `count` the yield of a single poll. `pollUntil` asks
        // once more after success; `inAll` keeps its sum, so the answer stays true.
        const std::size_t count = std::exchange(caller.received, {}).size();
        mostInOnePoll = std::max(mostInOnePoll, count);
        return (inAll += count) > 6'000'000;
    }));
    EXPECT_LT(mostInOnePoll, 2'000'000);

    // The peer reads nothing, so accepted blocks pile up. Ten would be 100 MB, and a write must be
    // refused before that.
    const Bytes block(10'000'000);
    int accepted = 0;
    while (accepted < 10 && caller.socket->write(block))
        ++accepted;
    EXPECT_LT(accepted, 10);
}

} // namespace
} // namespace platform
