#include "gaim/net/protocol/Outgoing.h"

#include "gaim/Math.h"
#include "gaim/net/protocol/Versions.h"
#include "velmo/BigEndian.h"
#include "velmo/Text.h"

namespace gaim::protocol {
namespace {

using platform::Bytes;

constexpr int clientVersion = 11;
constexpr std::size_t maxCustomSkinBytes = 250;

/// The one-byte commands. Every value below them is a heading.
enum Command : std::uint8_t { Ping = 251, BoostOn = 253, BoostOff = 254, Extended = 255 };
constexpr int oneByteHeadings = Ping;

bool hasOneByteCommands(int protocol_version) {
    return protocol_version >= since::oneByteCommands;
}

std::uint8_t lowByte(auto value) {
    return static_cast<std::uint8_t>(value);
}

void append(Bytes& message, platform::ByteView bytes) {
    for (const std::uint8_t byte : bytes)
        message.push_back(byte);
}

} // namespace

Bytes handshakeStart() {
    return {'c'};
}

Bytes login(const Login& player) {
    const std::string name = player.name.substr(0, maxNameLength);
    Bytes message{'s', clientVersion, lowByte(player.skin), lowByte(name.size())};
    append(message, velmo::asBytes(name));
    message.push_back(0); // The length of a list that this client leaves empty.
    message.push_back(lowByte(player.accessory));
    if (player.customSkin.size() <= maxCustomSkinBytes)
        append(message, player.customSkin);
    return message;
}

Bytes ping(int protocol_version) {
    return hasOneByteCommands(protocol_version) ? Bytes{Ping} : Bytes{'p'};
}

int quantizeHeading(double radians, int protocol_version) {
    const int steps = hasOneByteCommands(protocol_version) ? oneByteHeadings : 0xFFFFFF;
    // A heading a hair below a full turn can round up to it, and would then read as a ping.
    return std::clamp(toInt(steps * radians / pi2), 0, steps - 1);
}

Bytes steer(int sang, int protocol_version) {
    if (hasOneByteCommands(protocol_version))
        return {lowByte(sang)};
    Bytes message{'e'};
    velmo::appendBigEndian(message, sang, 3);
    return message;
}

Bytes boost(bool on, int protocol_version) {
    return hasOneByteCommands(protocol_version) ? Bytes{on ? BoostOn : BoostOff} : Bytes{'m', on};
}

Bytes victoryMessage(std::string_view text, int protocol_version) {
    Bytes message = hasOneByteCommands(protocol_version) ? Bytes{Extended, 'v'} : Bytes{'v'};
    append(message, velmo::asBytes(text.substr(0, maxVictoryMessageLength)));
    return message;
}

} // namespace gaim::protocol
