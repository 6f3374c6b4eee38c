#pragma once

#include "gaim/net/server/Wire.h"
#include "support/AppHarness.h"

namespace support {

/// The whole app, with the test in the place of its one game server, on a fake socket.
struct StagedServer {
    static constexpr auto listAddress = "https://lists.invalid/ipv4";

    /// Launches the app; the server list has not arrived yet.
    void launch() {
        app.settings.locations.downloads.servers_ipv4 = listAddress;
        app.launch();
    }

    void deliverList() { app.http.answer(listAddress, wire::serverList({{{127, 0, 0, 1}}})); }

    /// Takes the app through the handshake, and gives its login.
    wire::Bytes logIn() {
        app.main().connection.connect();
        headerBytes = 4;
        line().accept();
        line().send(wire::framed({1, 2, 3, 4}, headerBytes));
        return heard().back();
    }

    void setUp(const wire::Arena& arena = {}) {
        say(wire::setup(arena));
        headerBytes = arena.version >= 7 ? 2 : 4;
    }

    /// From the launch to a game in which the player's snake, id 1, is in view.
    void join(const wire::Arena& arena = {}) {
        launch();
        deliverList();
        rejoin(arena);
    }

    void rejoin(const wire::Arena& arena = {}) {
        logIn();
        setUp(arena);
        say(wire::addSnake({}, arena.version));
        app.frame();
        say(wire::Packet('p'));
        heard();
    }

    void say(const wire::Packet& packet) { line().send(wire::framed(packet.bytes, headerBytes)); }

    /// Runs frames, and answers every ping at once.
    void playFor(double ms) {
        for (const double end = app.clock.now() + ms; app.clock.now() < end;) {
            app.frame();
            if (std::erase(line().writes, wire::framed({251}, headerBytes)) > 0)
                say(wire::Packet('p', 0xFFFF));
        }
    }

    /// The messages that the app has sent since the last call.
    std::vector<wire::Bytes> heard() {
        std::vector<wire::Bytes> messages = std::exchange(line().writes, {});
        for (wire::Bytes& message : messages)
            message.erase(message.begin(), message.begin() + headerBytes);
        return messages;
    }

    FakePeer& line() { return app.tcp.peers.back(); }
    gaim::World& world() { return app.main().world; }

    AppHarness app;
    int headerBytes = 4;
};

} // namespace support
