#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The server's side of docs/protocol.md. It shares no code with the client, so that a mistake
// cannot cancel itself out.
namespace wire {

using Bytes = std::vector<std::uint8_t>;

/// One message from the server, built field by field.
class Packet {
public:
    explicit Packet(char type, int sentAfter = 0) { u16(sentAfter).u8(type); }

    Packet& u8(int value);
    Packet& u16(int value) { return u8(value >> 8).u8(value); }
    Packet& u24(int value) { return u8(value >> 16).u16(value); }
    Packet& text(std::string_view characters);
    Packet& name(std::string_view name) { return u8(static_cast<int>(name.size())).text(name); }

    /// A fullness, or an angle as a share of the full turn, in 24 bits.
    Packet& share(double value);
    Packet& fifths(double x, double y);
    Packet& pellet(int color, int x, int y, int size) {
        return u8(color).u16(x).u16(y).u8(size * 5);
    }

    Bytes bytes;
};

Bytes framed(const Bytes& payload, int headerBytes);

struct Arena {
    int version = 12; ///< 0 leaves the byte out.
    int radius = 20000;
    int maxPoints = 400;
    int sectorSize = 300;
    int turnSpeedTenths = 48;
};

Packet setup(const Arena& arena = {});

/// A straight snake that heads east, with its newest point under its head.
struct Snake {
    int id = 1;
    int x = 20000;
    int y = 20000;
    int points = 10; ///< 40 units apart.
    int skin = 3;
    std::string name = {};
    std::string customSkin = {};
    int accessory = 255;
};

Packet addSnake(const Snake& snake, int version = 12);
Packet addPrey(int id, int x, int y);

struct Server {
    std::vector<int> address; ///< 4 or 16 bytes.
    int gamePort = 444;
    int count = 0;
    int cluster = 0;
};

std::string scrambledList(const Bytes& records);
std::string serverList(const std::vector<Server>& servers);

/// In lower case.
std::string answerTo(const Bytes& challenge);

std::string hostData(std::string payload);
std::string initialData(const std::vector<std::string>& fields);

} // namespace wire
