#include "velmo/mode4/Mode4Socket.h"

#include "support/FakeTcp.h"
#include "velmo/Text.h"

#include <gmock/gmock.h>

namespace {

using platform::Bytes;
using testing::ElementsAre;
using velmo::Mode4Socket;

struct Mode4SocketTest : testing::Test {
    Mode4SocketTest() {
        socket->onConnect = [this](Mode4Socket&) { events.push_back("connect"); };
        socket->onClose = [this](Mode4Socket&) { events.push_back("close"); };
        socket->onError = [this](Mode4Socket&, const std::string&) { events.push_back("error"); };
        socket->receive = [this](Mode4Socket&, const Bytes& frame) {
            events.emplace_back(velmo::asText(frame));
            afterFrame();
        };
        socket->connect("127.0.0.1", 443);
        peer.accept();
    }

    support::FakeTcp tcp;
    std::shared_ptr<Mode4Socket> socket = std::make_shared<Mode4Socket>(tcp);
    support::FakePeer& peer = tcp.peers.front();
    std::vector<std::string> events;
    std::function<void()> afterFrame = [] {};
};

TEST_F(Mode4SocketTest, DeliversTheSameFramesHoweverTheStreamIsCut) {
    // Two frames with an empty one between them; after the first the headers are 2 bytes wide.
    const Bytes stream{0, 0, 0, 2, 'a', 'b', 0, 0, 0, 3, 'c', 'd', 'e'};
    afterFrame = [&] { socket->hbc = 2; };
    for (auto chunk = 1; chunk <= std::ssize(stream); ++chunk) {
        events.clear();
        socket->hbc = 4;
        for (auto at = stream.begin(); at != stream.end();) {
            const auto end = at + std::min<std::ptrdiff_t>(chunk, stream.end() - at);
            peer.send({std::exchange(at, end), end});
        }
        EXPECT_THAT(events, ElementsAre("ab", "cde")) << "chunks of " << chunk;
    }
}

TEST_F(Mode4SocketTest, SendsOnlyWhatItsHeaderCanAnnounce) {
    const std::pair<int, Bytes> longestHeaders[] = {
        {1, {0xFF}}, {2, {0xFF, 0xFF}}, {3, {0xFF, 0xFF, 0xFE}}, {4, {0, 0xFF, 0xFF, 0xFE}}};
    for (const auto& [hbc, header] : longestHeaders) {
        const std::size_t longest = std::min((1ul << 8 * hbc) - 1, 0xFFFFFEul);
        peer.writes.clear();
        socket->hbc = hbc;
        socket->sendBytes(Bytes(longest + 1));
        socket->sendBytes(Bytes(longest));
        ASSERT_EQ(peer.writes.size(), 1u) << hbc;
        EXPECT_EQ(peer.writes[0].size(), hbc + longest);
        EXPECT_EQ(Bytes(peer.writes[0].begin(), peer.writes[0].begin() + hbc), header);
    }
    EXPECT_TRUE(socket->did_connect);
}

TEST_F(Mode4SocketTest, CutsOffAPeerThatAnnouncesAnOversizedFrame) {
    peer.send({0, 0, 0, 1, 'a', 0, 0xFF, 0xFF, 0xFF});
    EXPECT_THAT(events, ElementsAre("connect", "a", "error", "close"));
    EXPECT_TRUE(peer.closed);
}

TEST_F(Mode4SocketTest, ClosesWhenAWriteFailsAndReportsEveryClose) {
    peer.refusesWrites = true;
    socket->sendBytes(Bytes{1});
    EXPECT_FALSE(socket->did_connect);
    socket->close();
    EXPECT_THAT(events, ElementsAre("connect", "close", "close"));
}

TEST_F(Mode4SocketTest, FinishesTheChunkWhenACallbackDropsIt) {
    afterFrame = [&] { socket.reset(); };
    peer.send({0, 0, 0, 1, 'a', 0, 0, 0, 1, 'b'});
    EXPECT_THAT(events, ElementsAre("connect", "a", "b"));
    EXPECT_TRUE(peer.closed);
}

TEST_F(Mode4SocketTest, SurvivesBeingDroppedOnAnError) {
    socket->onError = [&](Mode4Socket&, const std::string&) { socket.reset(); };
    peer.fail();
    EXPECT_THAT(events, ElementsAre("connect", "close"));
}

TEST(Mode4Socket, IsInertWithoutAPlatformSocket) {
    support::FakeTcp tcp;
    tcp.failsToCreate = true;
    Mode4Socket socket(tcp);
    int closes = 0;
    socket.onClose = [&](Mode4Socket&) { ++closes; };
    socket.connect("127.0.0.1", 443);
    socket.sendBytes(Bytes{1});
    socket.close();
    EXPECT_EQ(closes, 1);
}

} // namespace
