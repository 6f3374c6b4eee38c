// Any messages, in any version, reach the whole app in the middle of a game, with frames run and
// drawn between them. Afterwards the line drops, and the menu must come back.
//
// The input is the version, then steps: a byte below 128 and that many bytes of a message from its
// type on, or a byte from 128 up that runs frames.

#include "Require.h"
#include "gaim/net/StagedServer.h"
#include "gaim/net/protocol/ByteReader.h"
#include "support/FakeGpu.h"

namespace {

using wire::Packet;

constexpr int firstFrameStep = 128;
constexpr int mostFramesRun = 200; ///< For one input, to keep the fuzzer quick.

/// Launched once, since building the textures takes as long as many games.
struct Game : support::StagedServer {
    Game() {
        launch();
        deliverList();
    }

    /// Ids 0 and 1 are the easiest to hit upon.
    void begin(int version) {
        rejoin();
        say(wire::addSnake({.id = 0, .y = 20100, .skin = 20}));
        say(wire::addPrey(0, 20100, 19900));
        say(Packet('F').pellet(0, 0, 0, 5).pellet(0, 0x4E4E, 0x4E4E, 5));
        // The headers stay short, whatever this or a later setup says.
        say(wire::setup({.version = version}));
    }

    void runFrame(double ms) {
        app.frame(ms);
        app.stage().render(gpu);
    }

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
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Game game;
    gaim::protocol::ByteReader input({data, size});
    game.begin(1 + input.u8() % 13);

    int sentAfter = 0;
    for (int framesRun = 0; !input.atEnd();) {
        const int step = input.u8();
        if (step < firstFrameStep) {
            const std::string message = input.text(std::min(step, input.remaining()));
            if (!message.empty())
                game.say(Packet(message[0], sentAfter).text(message.substr(1)));
            continue;
        }
        sentAfter = step % 64;
        for (int frames = 1 + step % 8; frames > 0 && framesRun++ < mostFramesRun; --frames)
            game.runFrame(step % 3 == 0 ? 400 : 16);
    }
    game.runFrame(16);
    game.end();
    return 0;
}
