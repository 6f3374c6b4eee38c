/*
 * Checks how downloaded lists become servers and how one of those is picked. The decoding tests
 * call decodeServerList directly. The others load lists into a ServerLists on a fake network and
 * clock, let it time its probes or write the timings into the clusters themselves, and then call
 * pickServer. Random picks are counted by port and compared with the expected shares.
 */
#include "gaim/net/protocol/ServerLists.h"

#include "gaim/net/protocol/ServerPick.h"
#include "gaim/net/server/Wire.h"
#include "platform/local/SeededRandom.h"
#include "support/FakeClock.h"
#include "support/FakeTcp.h"

#include <gmock/gmock.h>

namespace {

using gaim::decodeServerList;
using testing::_;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::Key;
using testing::Pair;

TEST(ServerList, SpellsOutAddressesPortsAndClusters) {
    // The count 70000 does not fit in two bytes, and the next field is that count plus 5.
    EXPECT_THAT(decodeServerList(wire::serverList({{{127, 0, 0, 200}, 443, 70000, 255}}), false),
                ElementsAre(FieldsAre("127.0.0.200", 443, 70000, 70005, 255, _, false)));
    const std::vector address{0, 10, 0xAB, 0xCD, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
    // A cluster from an IPv6 list is raised by 222, so that 255 becomes 477 and cannot collide
    // with one from an IPv4 list.
    EXPECT_THAT(decodeServerList(wire::serverList({{address, 65536 + 443, 0, 255}}), true),
                ElementsAre(FieldsAre("[a:abcd:0:0:0:0:0:1]", 65979, 0, 5, 477, _, false)));
}

TEST(ServerList, EndsWhereTheTextStopsBeingOne) {
    const std::string list = wire::serverList({{{127, 0, 0, 1}}, {{127, 0, 0, 2}}});
    const auto with = [&](std::size_t at, char c) {
        return std::string(list).replace(at, 1, 1, c);
    };
    // After the leading 1, an IPv4 server takes 11 bytes, thus 22 letters. Position 30 lies in the
    // second server, so damage there still leaves the first; a missing last letter costs only the
    // second as well.
    const std::pair<std::string, std::size_t> cases[] = {
        {"", 0},
        {"1", 0},
        {list + "\r\n", 2},
        {list.substr(0, list.size() - 1), 1},
        {with(30, '?'), 1},
        {with(1, 'A'), 0}, // In the alphabet, but not among the 16 that count at this place.
        {"flt_a:\nBADNAMESGETBANNEDHEREANDEVERYWHERE\nflt_g:\nworse", 0},
        {std::string(200, 'M'), 0},
    };
    for (const auto& [text, servers] : cases)
        EXPECT_EQ(decodeServerList(text, false).size(), servers) << text;
}

struct ServerListsTest : testing::Test {
    /// The servers of these tests are told apart by their ports.
    static wire::Server server(int port, int cluster, int count = 0) {
        return {{127, 0, 0, cluster}, port, count, cluster};
    }

    void load(const std::vector<wire::Server>& list) {
        servers.internalGotIPfile(wire::serverList(list), false);
    }

    std::map<int, int> picksByPort(int picks = 100) {
        std::map<int, int> counts;
        while (picks-- > 0)
            ++counts[pickServer(servers, random).po];
        return counts;
    }

    // Keeps earlier marks, so calls for several ports add up.
    void taint(int port) {
        for (const auto& entry : servers.sos)
            entry->tainted |= entry->po == port;
    }

    support::FakeTcp tcp;
    support::FakeClock clock;
    // The fixed seed makes the random picks the same in each run. These members must stay above
    // servers, whose initializer uses them.
    platform::SeededRandom random{1};
    gaim::ServerLists servers{tcp, clock, random};
};

TEST_F(ServerListsTest, ProbesEachClusterOnce) {
    load({server(100, 1), server(101, 1), server(200, 2)});
    load({server(102, 1), server(300, 3)});

    std::vector<std::pair<std::string, int>> probed;
    for (const support::FakePeer& peer : tcp.peers)
        probed.emplace_back(peer.host, peer.port);
    // The second list probes only cluster 3, since cluster 1 is already known from the first.
    EXPECT_THAT(probed,
                ElementsAre(Pair("127.0.0.2", 81), Pair("127.0.0.1", 81), Pair("127.0.0.3", 81)));
    EXPECT_THAT(servers.clus.at(1).sis, ElementsAre("127.0.0.1"));
    // An empty server weighs 5, and the three of cluster 1 add up to 15 across both lists.
    EXPECT_EQ(servers.clus.at(1).swg, 15);
}

TEST_F(ServerListsTest, TimesThreeRoundTripsAndHangsUp) {
    int measured = 0;
    servers.clusterMeasured.connect([&] { ++measured; });
    load({server(100, 1)});
    support::FakePeer& peer = tcp.peers.front();
    const wire::Bytes probe{0, 0, 0, 1, 'p'};

    // The time before the connection is accepted must not count as a round trip.
    clock.advance(500);
    peer.accept();
    for (const double ms : {40, 60}) {
        // A frame that does not start with p is no answer: it must neither end the timing nor
        // trigger another probe.
        peer.send({0, 0, 0, 2, 'x', 'p'});
        clock.advance(ms);
        peer.send(probe);
    }
    EXPECT_EQ(measured, 0);
    clock.advance(50);
    // The third answer counts although a byte follows its p. The further answer in the same chunk
    // comes after the hang-up and must not add a fourth timing.
    peer.send({0, 0, 0, 2, 'p', '!', 0, 0, 0, 1, 'p'});

    EXPECT_THAT(servers.clus.at(1).probe.ptms, ElementsAre(40, 60, 50));
    EXPECT_THAT(peer.writes, ElementsAre(probe, probe, probe));
    EXPECT_TRUE(peer.closed);
    EXPECT_EQ(measured, 1);
    // The plain mean of the three timings would be 50, so the estimate is not simply that.
    EXPECT_EQ(pickServer(servers, random).ptm, 47.5);
}

TEST_F(ServerListsTest, PicksByWeightInTheNearestCluster) {
    load({server(100, 1), server(200, 2, 0), server(201, 2, 10), server(300, 3), server(400, 4)});
    servers.clus.at(1).probe.ptms = {30};
    // The mean here is 35, yet this cluster must beat those at 30 and 31. Cluster 4 has no timing
    // and must not be picked.
    servers.clus.at(2).probe.ptms = {20, 50};
    servers.clus.at(3).probe.ptms = {31};

    const std::map<int, int> picks = picksByPort(4000);
    EXPECT_THAT(picks, ElementsAre(Key(200), Key(201)));
    // The counts 0 and 10 give the weights 5 and 15, so port 200 gets a quarter of 4000 picks.
    EXPECT_NEAR(picks.at(200), 1000, 100);

    taint(201);
    EXPECT_THAT(picksByPort(), ElementsAre(Key(200)));
}

TEST_F(ServerListsTest, FallsBackToTheNearestBusyServerWithTheLowestPort) {
    load({server(500, 1, 99), server(400, 2, 21), server(300, 2, 21), server(200, 3, 21),
          server(100, 2, 20)});
    // No cluster is timed yet. Port 100 is lower, but its count of 20 falls just short of what the
    // fallback accepts, while 21 is enough.
    EXPECT_THAT(picksByPort(), ElementsAre(Key(200)));

    servers.clus.at(1).probe.ptms = {10};
    servers.clus.at(2).probe.ptms = {50};
    taint(500);
    // The random starting point stands when nothing is as near as it.
    EXPECT_THAT(picksByPort(), ElementsAre(Key(300), Key(500)));
}

} // namespace
