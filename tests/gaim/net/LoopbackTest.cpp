// The whole app over the real network backends, against servers on this device.

#include "gaim/net/Readings.h"
#include "gaim/net/server/ScriptedServer.h"
#include "gaim/render/Hud.h"
#include "platform/net/AsioTcp.h"
#include "platform/net/CurlHttp.h"
#include "platform/net/WebServing.h"

#include <gmock/gmock.h>

#include <deque>
#include <map>

namespace {

using support::Client;
using support::LoopbackServer;
using support::plainAddress;
using support::reply;
using testing::ElementsAre;
using wire::Bytes;
using wire::Packet;
using wire::ScriptedServer;

/// Real sockets that reach the listed addresses only, each on the port that stands in for it:
/// binding the probe port itself takes root, and fixed ports would keep tests from running at once.
class MappedTcp final : public platform::Tcp {
public:
    // Maps the host and port the app asks for to the port really bound on this device.
    std::map<std::pair<std::string, int>, int> ports;
    platform::AsioTcp real;

    std::unique_ptr<platform::TcpSocket> createSocket(platform::TcpListener listener) override {
        return std::make_unique<Socket>(*this, real.createSocket(std::move(listener)));
    }

private:
    struct Socket final : platform::TcpSocket {
        Socket(MappedTcp& owner, std::unique_ptr<TcpSocket> socket)
            : tcp(owner), real(std::move(socket)) {}

        void connect(const std::string& host, int port) override {
            // The host passes through unchanged and just the port is swapped. An address that was
            // never listed makes at() throw, so a stray connection cannot go unnoticed.
            real->connect(host, tcp.ports.at({host, port}));
        }
        bool write(platform::ByteView bytes) override { return real->write(bytes); }
        void close() override { real->close(); }

        // Refers back to the owner for its port table, so the MappedTcp must outlive the sockets
        // it creates.
        MappedTcp& tcp;
        std::unique_ptr<TcpSocket> real;
    };
};

/// Counts the downloads that have ended, well or badly.
struct CountingHttp final : platform::Http {
    void get(const std::string& address, Completion done) override {
        // The count rises for a failed download too, where body is empty, and before the result is
        // passed on. The callback holds this object's address, so it must outlive its downloads.
        real.get(address, [this, done](std::optional<std::string> body) {
            ++ended;
            done(std::move(body));
        });
    }

    platform::CurlHttp real;
    int ended = 0;
};

// Puts the app on real HTTP and TCP and plays the servers' side in the same loop. Tests add
// servers first, then launch and measure, press play, and admit the player; each step relies on
// the one before. Waiting comes in two kinds: await() moves the network alone, while runUntil()
// also runs frames and so the game's clock.
struct LoopbackTest : testing::Test {
    LoopbackTest() {
        app.httpInUse = &http;
        app.tcpInUse = &tcp;
        // Without this hook the scripted servers and the sockets would stand still while frames
        // run.
        app.beforeFrame = [this] { poll(); };
    }

    void poll() {
        for (ScriptedServer& server : servers)
            server.poll();
        http.real.poll();
        tcp.real.poll();
    }

    /// Lets the network work while the game's clock stands still.
    bool await(const std::function<bool()>& done) { return support::pollUntil(*this, done); }

    /// Each in a cluster of its own, and farther away than the one before.
    ScriptedServer& addServer(ScriptedServer::Manner manner = ScriptedServer::Manner::Plays) {
        const int n = static_cast<int>(servers.size()) + 1;
        const std::string ip = "127.0.0." + std::to_string(n);
        ScriptedServer& server = servers.emplace_back(ip, manner);
        server.probeDelay = 10 * n;
        // The app asks for ports 81 and 444 on each address; these entries lead to whatever ports
        // this server was given.
        tcp.ports[{ip, 81}] = server.probe.number();
        tcp.ports[{ip, 444}] = server.game.number();
        list.push_back({.address = {127, 0, 0, n}, .gamePort = 444, .count = 50, .cluster = n});
        return server;
    }

    void launchAndMeasure() {
        // The handler reads the list when the request comes, so servers have to be added before
        // this call.
        const LoopbackServer web([&](Client client) {
            client.receive();
            client.send(reply(200, wire::serverList(list)));
        });
        app.settings.locations.downloads.servers_ipv4 = plainAddress(web);
        app.launch();
        ASSERT_TRUE(await([&] { return http.ended == 1; }));
        // all_of is true for an empty range, so without the wait above for the download this could
        // succeed before a single server was known.
        ASSERT_TRUE(app.runUntil([&] {
            return std::ranges::all_of(app.main().servers.clus, [](const auto& slot) {
                return slot.second.probe.finished();
            });
        }));
    }

    void pressPlay() {
        app.screens().servers.shown = true;
        // Gives the chooser time to come up before its button is tapped.
        app.runFor(300);
        app.tap(app.screens().servers.selectserversokbtn);
    }

    /// Sets up the arena and, behind the change of header in the same chunk, the player's snake.
    void admit(ScriptedServer& server) {
        server.sendSetup({});
        server.send(wire::addSnake({.points = 30}));
        ASSERT_TRUE(await([&] { return app.main().world.snake != nullptr; }));
    }

    // A deque keeps references valid when elements are added at its end, so a test can hold one
    // server while adding the next. Members are destroyed in reverse order: the app goes first,
    // while the network objects it uses still exist.
    std::deque<ScriptedServer> servers;
    std::vector<wire::Server> list;
    CountingHttp http;
    MappedTcp tcp;
    support::AppHarness app;
};

void furnishArena(ScriptedServer& server) {
    server.send(
        wire::addSnake({.id = 2, .x = 20150, .y = 20170, .points = 60, .skin = 7, .name = "Ada"}));
    // The remainders scatter the pellets without chance. For i = 7, x is 19700 + 1211 % 1100 =
    // 19811, y is 19700 + 679 % 600 = 19779, and the last value is 3 + 7 = 10.
    Packet pellets('F');
    for (int i = 0; i < 60; ++i)
        pellets.pellet(i % 9, 19700 + i * 173 % 1100, 19700 + i * 97 % 600, 3 + i % 12);
    server.send(pellets);
    server.send(wire::addPrey(5, 20500, 19800));
    // The player is placed second, which is why the row named "Bo" comes second below.
    Packet board = Packet('l').u8(2).u16(2).u16(57);
    server.send(board.u16(60).share(0).u8(7).name("Ada").u16(30).share(0).u8(3).name("Bo"));
    server.send(Packet('m').u24(300).share(0).name("Cy").text("Slow and steady coils the arena"));
}

TEST_F(LoopbackTest, AWholeGameFromTheListToTheVictoryMessage) {
    ScriptedServer& near = addServer();
    const ScriptedServer& far = addServer();
    app.stored().flushed["Nickname"] = "Bo";
    launchAndMeasure();
    EXPECT_EQ(near.probesAnswered + far.probesAnswered, 6);

    pressPlay();
    ASSERT_TRUE(await([&] { return near.login.has_value(); }));
    // The 2 is the length of the nickname that follows. The third byte is left open.
    EXPECT_THAT(*near.login, ElementsAre('s', 11, testing::_, 2, 'B', 'o', 0, 255));
    EXPECT_EQ(far.game.clientsSeen, 0);

    admit(near);
    furnishArena(near);
    gaim::Main& main = app.main();
    for (int move = 0; move < 6; ++move) {
        app.runFor(245);
        // Offsets are sent around 128, so 128 + 42 is 42 to the right and 128 is no change. An 'N'
        // adds a point without taking one from the tail.
        near.send(Packet('N', 250).u16(1).u8(128 + 42).u8(128).share(0));
        near.send(Packet('G').u16(2).u8(128 + 42).u8(128));
    }
    // The snake came with 30 points and six 'N' moves add one each, which makes 36.
    ASSERT_TRUE(await([&] { return app.player().sct == 36; }));
    EXPECT_FALSE(main.layers.login_layer.visible);
    EXPECT_EQ(main.world.snakes.size(), 2u);
    // cm1() is one less than the number of elements: 59 stands for the 60 pellets, and 0 for the
    // single prey.
    EXPECT_EQ(main.world.foods.cm1(), 59);
    EXPECT_EQ(main.world.preys.cm1(), 0);
    EXPECT_THAT(support::textIn(app, main.hud->highscore_batch), testing::HasSubstr("|#2Bo"));
    EXPECT_GE(near.pings, 3);

    // Drag the arrow round, and hold the boost control for a while.
    const int finger = app.press({-200, 0});
    app.drag(finger, {-400, 200});
    app.runFor(200);
    const int thumb = app.press(main.hud->boostPlace());
    app.runFor(200);
    app.release(thumb, main.hud->boostPlace());
    app.runFor(200);
    app.release(finger, {-400, 200});
    ASSERT_TRUE(await([&] { return near.commands.size() >= 3; }));
    // A full circle is cut into 251 steps, so an angle from 0 up to a full turn gives 0 to 250 and
    // never collides with 253 and 254, the boost's start and end. A quarter turn gives 62.75, cut
    // to 62.
    const auto heading = static_cast<int>(251 * main.steering.twang / gaim::pi2);
    EXPECT_THAT(near.commands, ElementsAre(ElementsAre(heading), Bytes{253}, Bytes{254}));

    // While pings go unanswered the game slows almost to a halt rather than run ahead of the
    // server; the next answers bring it back to full speed.
    near.answersPings = false;
    EXPECT_TRUE(app.runUntil([&] { return main.clock.lag_mult < 0.1; }));
    near.answersPings = true;
    EXPECT_TRUE(app.runUntil([&] { return main.clock.lag_mult == 1; }));

    near.send(Packet('s').u16(1).u8(1));
    // This ending carries 1, which leads to the victory message: the menu is reached, but its play
    // button stays hidden until the message is dealt with.
    near.send(Packet('v').u8(1));
    ASSERT_TRUE(app.runUntil([&] { return app.atMenu(); }));
    EXPECT_EQ(app.stored().text("best_score"), std::to_string(main.run.final_score));
    EXPECT_FALSE(app.menu().playbtn.holder.visible);
    EXPECT_EQ(app.menu().alert_ii.alpha, 0);

    // Drops the steering commands so that the message is the one thing left to compare.
    near.commands.clear();
    app.tap({0, 0});
    app.stage().textEntered("gg" + std::string(200, '!'));
    app.tap(app.screens().victory.savemsgbtn);
    EXPECT_EQ(main.victoryMessage.text().size(), 140u);
    ASSERT_TRUE(await([&] { return !near.commands.empty(); }));
    // Two bytes of header precede the text. Of the 202 characters typed 140 are kept, so the whole
    // is 142 bytes: the header, "gg" and 138 exclamation marks.
    Bytes message{255, 'v', 'g', 'g'};
    message.resize(2 + 140, '!');
    EXPECT_THAT(near.commands, ElementsAre(message));

    // The app lets go of the line once the server has answered the message with this.
    near.send(Packet('v').u8(2));
    ASSERT_TRUE(app.runUntil([&] { return !near.game.hasClient(); }));
    support::expectWorkingMenu(app);
}

TEST_F(LoopbackTest, PassesOverServersThatRefuseOrStaySilentAndOutlivesADroppedLine) {
    addServer(ScriptedServer::Manner::Refuses);
    const ScriptedServer& silent = addServer(ScriptedServer::Manner::StaysSilent);
    ScriptedServer& fickle = addServer();
    launchAndMeasure();

    pressPlay();
    // Measured on the game's clock, not in real time. The servers that fail have the shorter probe
    // delays, 10 and 20 against 30, so they are tried before the one that plays.
    const double began = app.clock.now();
    ASSERT_TRUE(app.runUntil([&] { return fickle.login.has_value(); }, 120'000));
    EXPECT_GT(app.clock.now() - began, 2 * 3300);
    EXPECT_GE(silent.game.clientsSeen, 1);

    admit(fickle);
    app.runFor(1000);
    EXPECT_FALSE(app.atMenu());
    // The server drops the line in mid-game without any farewell message; the app has to find its
    // own way back to the menu.
    fickle.game.hangUp();
    support::expectWorkingMenu(app);
}

TEST_F(LoopbackTest, BadDownloadsLeaveTheGameRunning) {
    std::atomic<bool> greeted = false;
    const LoopbackServer untrusted([&](Client client) { serveSelfSigned(client, greeted); });
    // The port listens but nothing ever replies on it, so a download from here neither succeeds
    // nor fails during the test.
    wire::Port silent("127.0.0.1");
    silent.listen();
    const std::string neverAnswered = "http://127.0.0.1:" + std::to_string(silent.number());
    // The reply starts with a genuine PNG signature, so looking at the first bytes is not enough
    // to turn it down.
    const LoopbackServer noPicture([](Client client) {
        client.receive();
        client.send(reply(200, "\x89PNG\r\n\x1A\n is all there is"));
    });
    const LoopbackServer web([&](Client client) {
        // One server gives three kinds of reply by path. The 404 carries a well-formed server
        // list, so its status alone is the reason to ignore it. The button list names the silent
        // server's picture first and the broken one second, both with empty links.
        const std::string request = client.receive();
        if (request.starts_with("GET /missing"))
            client.send(reply(404, wire::serverList({{{127, 0, 0, 1}}})));
        else if (request.starts_with("GET /huge"))
            client.send(reply(200, std::string(2 * platform::CurlHttp::maxReplyBytes, 'x')));
        else
            client.send(reply(200, neverAnswered + "$$" + plainAddress(noPicture) + "$"));
    });
    app.settings.locations.downloads = {.servers_ipv4 = plainAddress(web) + "/missing",
                                        .servers_ipv6 =
                                            "https://localhost:" + std::to_string(untrusted.port()),
                                        .filters = plainAddress(web) + "/huge",
                                        .extra_buttons = plainAddress(web) + "/buttons",
                                        .initial_data = ""};
    app.launch();
    // The five are the missing list, the self-signed server, the oversized filters, the button
    // list and the broken picture. The silent server's picture is the sixth request and does not
    // end; the empty address asks for nothing.
    EXPECT_TRUE(await([&] { return http.ended == 5; }));

    // The silent server's picture is still on its way: a frame that waited for it would never end.
    support::expectWorkingMenu(app);
    app.runFor(500);
    EXPECT_EQ(http.ended, 5);
    EXPECT_TRUE(app.main().servers.sos.empty());
    EXPECT_TRUE(app.main().nameFilter.flt_a.empty());
    EXPECT_FALSE(app.menu().extrabtn1);
}

} // namespace
