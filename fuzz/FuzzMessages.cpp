// Any messages, in any protocol version, come in over the line to the game server and are decoded
// and applied to the arena. Only then does a frame run and draw what they made, since the frames
// are where the time goes: the whole app's fuzzer runs many of them between messages instead.
//
// The input is a byte for the version (1 + the byte % 13), then steps:
// - a byte below 128, then that many bytes of one message from its type on;
// - a byte from 128 up: the ms that the server says passed before each message after it are the
//   byte % 64, and the frame lasts `longFrameMs` if the byte's bit 64 is set, else 16 ms.
// Afterwards the line drops, and the menu must come back.

#include "ServerGame.h"

namespace {

constexpr int firstSettingStep = 128;
/// Long enough for the ping sent as the game began to be overdue.
constexpr double longFrameMs = 600;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static ServerGame game;
    gaim::protocol::ByteReader input({data, size});
    game.begin(input);

    int sentAfter = 0;
    double frameMs = support::AppHarness::frameMs;
    while (!input.atEnd()) {
        const int step = input.u8();
        if (step >= firstSettingStep) {
            sentAfter = step % 64;
            frameMs = step & 64 ? longFrameMs : support::AppHarness::frameMs;
        } else {
            game.sayFrom(input, step, sentAfter);
        }
    }
    game.runFrame(frameMs);
    game.end();
    return 0;
}
