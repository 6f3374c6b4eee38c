#pragma once

#include "platform/Bytes.h"

#include <string>
#include <string_view>

// What the client says to a game server. docs/protocol.md gives the bytes.
namespace gaim::protocol {

constexpr std::size_t maxNameLength = 24;
constexpr std::size_t maxVictoryMessageLength = 140;

struct Login {
    int skin = 0;
    std::string name = {};           ///< Cut to `maxNameLength`.
    int accessory = -1;              ///< -1 for none.
    platform::Bytes customSkin = {}; ///< Left out when it is too long for a server to pass on.
};

platform::Bytes handshakeStart();
platform::Bytes login(const Login& player);
platform::Bytes ping(int protocol_version);

/// A heading in [0, 2 pi) as `sang`, the whole number that `steer` sends.
int quantizeHeading(double radians, int protocol_version);
platform::Bytes steer(int sang, int protocol_version);

platform::Bytes boost(bool on, int protocol_version);
platform::Bytes victoryMessage(std::string_view text, int protocol_version);

} // namespace gaim::protocol
