/*
 * Checks the server chooser against fake TCP peers: how it ranks, pages and words its tiles. Each
 * test launches the app, feeds it a list, opens the chooser, and may then answer the probes one by
 * one. A tile is read back as its drawn text plus a mark for each lit bar, so one string shows
 * address, state and strength.
 */
#include "gaim/net/Readings.h"
#include "gaim/net/StagedServer.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

struct SelectServerTest : testing::Test, support::StagedServer {
    SelectServerTest() { launch(); }

    gaim::SelectServer& chooser() { return app.screens().servers; }

    /// Servers 127.0.0.1 and up, each of them listed twice.
    void list(int count) {
        std::vector<wire::Server> servers;
        for (int n = 0; n < 2 * count; ++n)
            servers.push_back({{127, 0, 0, count - n / 2}});
        app.http.answer(listAddress, wire::serverList(servers));
        chooser().addServerInfo(app.main().servers.sos);
    }

    void open() {
        chooser().shown = true;
        app.runFor(300);
    }

    void answerProbe(int server, double ms) {
        const std::string host = "127.0.0." + std::to_string(server);
        auto& peers = app.tcp.peers;
        // Searches from the newest peer back, since a refresh opens a second one to the same host.
        // A probe to this server must already be open.
        const auto peer =
            std::ranges::find(peers.rbegin(), peers.rend(), host, &support::FakePeer::host);
        // The time is counted from here, so what earlier answers took does not add to this one.
        peer->accept();
        app.clock.advance(ms);
        peer->send(wire::framed({'p'}, 4));
    }

    /// The texts of a tile, and a '#' for each lit bar.
    std::string tile(int index) {
        const gaim::ServerButton& button = chooser().ipButtons[index];
        std::string text = support::textIn(app, button.texts);
        for (const display::Image* bar : button.bars)
            if (bar->visible && bar->color == 0x47E241)
                text += '#';
        return text;
    }
};

TEST_F(SelectServerTest, RanksTheServersAsTheyAnswerAndAgainOnRefresh) {
    list(5);
    open();
    // Answered out of order. Fractions are cut, so 120.5 reads as 120 ms. Server 3 stays silent
    // and ranks behind those that answered.
    for (const auto& [server, ms] : {std::pair{1, 120.5}, {2, 40.5}, {4, 20}, {5, 60.5}})
        answerProbe(server, ms);
    EXPECT_THAT((std::array{tile(0), tile(1), tile(2), tile(3), tile(4), tile(5)}),
                ElementsAre("127.0.0.4|Ping time: 20 ms#####", "127.0.0.2|Ping time: 40 ms####",
                            "127.0.0.5|Ping time: 60 ms###", "127.0.0.1|Ping time: 120 ms",
                            "127.0.0.3|Ping...", "Loading..."));

    // Taken before the refresh, which closes it.
    support::FakePeer& replaced = line();
    app.tap(chooser().selectserversrefreshbtn);
    EXPECT_TRUE(replaced.closed);
    answerProbe(3, 10);
    EXPECT_EQ(tile(0), "127.0.0.3|Ping time: 10 ms");
    // A server not yet measured again keeps its place from the last round.
    EXPECT_EQ(tile(1), "127.0.0.4|Ping...");
}

TEST_F(SelectServerTest, TurnsPagesAndChoosesARow) {
    list(11);
    EXPECT_TRUE(chooser().nextserverbtn.disabled()) << "hidden, it would take the menu's touches";
    open();
    EXPECT_TRUE(chooser().prevserverbtn.disabled());

    app.tap(chooser().nextserverbtn);
    EXPECT_TRUE(chooser().nextserverbtn.disabled());
    EXPECT_EQ(tile(0), "127.0.0.11|Ping...");
    app.tap(chooser().ipButtons[0].btn);
    // Ten rows fill a page, so the first row of the second page is index 10. The row below it is
    // empty, and tapping that takes the choice back.
    EXPECT_EQ(chooser().currentServer, 10);
    app.tap(chooser().ipButtons[1].btn);
    EXPECT_FALSE(chooser().currentServer);

    app.tap(chooser().prevserverbtn);
    EXPECT_EQ(tile(9), "127.0.0.10|Ping...");
    app.tap(app.menu().skinbtn);
    EXPECT_FALSE(app.main().run.playing) << "the menu beneath it refuses";

    app.tap(chooser().selectserversclosebtn);
    support::expectWorkingMenu(app);
}

TEST_F(SelectServerTest, ListsALongAddressOnlyForItsClusterAndCutsIt) {
    gaim::ServerLists& servers = app.main().servers;
    // Sixteen bytes make an address of 41 characters with its brackets; the tile keeps the first
    // 23 and adds dots.
    servers.internalGotIPfile(wire::serverList({{std::vector(16, 0xAB)}}), true);
    chooser().addServerInfo(servers.sos);
    EXPECT_EQ(tile(0), "Loading...");
    chooser().addServerInfo2(servers.clus);
    EXPECT_EQ(tile(0), "[abab:abab:abab:abab:ab...|Ping...");
}

} // namespace
