// Any messages, in any version, reach the whole app in the middle of a game, with frames run and
// drawn between them. Afterwards the line drops, and the menu must come back.
//
// The input is the version, then steps: a byte below 128 and that many bytes of a message from its
// type on, or a byte from 128 up that runs frames.

#include "ServerGame.h"

namespace {

constexpr int firstFrameStep = 128;
constexpr int mostFramesRun = 200; ///< For one input, to keep the fuzzer quick.

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static ServerGame game;
    gaim::protocol::ByteReader input({data, size});
    game.begin(input);

    int sentAfter = 0;
    for (int framesRun = 0; !input.atEnd();) {
        const int step = input.u8();
        if (step < firstFrameStep) {
            game.sayFrom(input, step, sentAfter);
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
