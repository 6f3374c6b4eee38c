#pragma once

#include "Require.h"
#include "gaim/net/StagedServer.h"
#include "gaim/net/protocol/ByteReader.h"
#include "support/FakeGpu.h"

#include <cmath>

/// The whole app with the fuzzer in the place of its game server. It is launched once, since
/// building the textures takes as long as many games; each input then plays one game from the menu
/// and back, which empties the world and forgets the run.
struct ServerGame : support::StagedServer {
    ServerGame() {
        launch();
        deliverList();
        launched = app.stored();
    }

    /// Joins a game in that protocol version, with the player's snake (id 1), another snake and a
    /// prey (ids 0 and 1 are the easiest to hit upon) and two pellets in it. A frame has shown
    /// them, and the ping that it sent awaits its answer.
    void begin(int version) {
        startAlike();
        logIn();
        setUp();
        say(wire::addSnake({.points = 3}));
        say(wire::addSnake({.id = 0, .y = 20100, .points = 3, .skin = 20}));
        say(wire::addPrey(0, 20100, 19900));
        say(wire::Packet('F').pellet(0, 0, 0, 5).pellet(0, 0x4E4E, 0x4E4E, 5));
        app.frame();
        // The headers stay short, whatever this or a later setup says.
        say(wire::setup({.version = version}));
    }

    /// Takes the version from the input's first byte, 1 + the byte % 13.
    void begin(gaim::protocol::ByteReader& input) { begin(1 + input.u8() % 13); }

    /// Takes up to `length` bytes of one message, from its type on, and sends them as sent
    /// `sentAfter` ms after the message before.
    void sayFrom(gaim::protocol::ByteReader& input, int length, int sentAfter) {
        const std::string message = input.text(std::min(length, input.remaining()));
        if (!message.empty())
            say(wire::Packet(message[0], sentAfter).text(message.substr(1)));
    }

    /// Puts back what the end of a game leaves as it was.
    void startAlike() {
        // A result would otherwise be measured against the best score of an input before.
        app.stored() = launched;
        app.random.reseed(1);
        // A frame crosses whole ticks by where the count of them stands, and the background
        // scrolls with the camera.
        gaim::Main& main = app.main();
        main.clock.fr = std::floor(main.clock.fr);
        main.view.bgx = main.view.bgy = 0;
    }

    void runFrame(double ms) {
        app.frame(ms);
        app.stage().render(gpu);
    }

    /// Drops the line, and the menu must come back.
    void end() {
        line().hangUp();
        app.tcp.peers.pop_back();
        for (int frames = 0; frames < 100 && !backAtMenu(); ++frames)
            app.frame(2000);
        require(backAtMenu(), "the menu comes back");
    }

    bool backAtMenu() {
        const display::Sprite& layer = app.main().layers.login_layer;
        return app.atMenu() && !app.screens().victory.fading() && layer.visible &&
               layer.alpha == 1 && !app.menu().playbtn.disabled();
    }

    support::FakeGpu gpu;
    support::FakeStorage::Contents launched; ///< The game's store as the launch left it.
};
