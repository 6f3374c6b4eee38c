/*
 * Encodes the server's side of the protocol for the tests: messages, frames and the scrambled
 * downloads, against which the app's decoders are checked. Numbers are written through append,
 * highest byte first. Packet methods return the packet itself, so fields are chained in wire
 * order. The download builders apply the inverse of what the app undoes.
 */
#include "gaim/net/server/Wire.h"

#include <zlib.h>

#include <cmath>
#include <cstdio>

namespace wire {
namespace {

// Writes the lowest width bytes of value, so 300 in two bytes becomes 1, 44. Higher bytes are
// dropped silently.
void append(Bytes& bytes, long value, int width) {
    while (width-- > 0)
        bytes.push_back(static_cast<std::uint8_t>(value >> 8 * width));
}

} // namespace

Packet& Packet::u8(int value) {
    append(bytes, value, 1);
    return *this;
}

Packet& Packet::text(std::string_view characters) {
    for (const char c : characters)
        u8(c);
    return *this;
}

Packet& Packet::share(double value) {
    // The full share 1 becomes 0xFFFFFF, the largest value of three bytes.
    return u24(static_cast<int>(std::lround(value * 16777215)));
}

Packet& Packet::fifths(double x, double y) {
    return u24(static_cast<int>(x * 5)).u24(static_cast<int>(y * 5));
}

Bytes framed(const Bytes& payload, int headerBytes) {
    Bytes frame;
    append(frame, std::ssize(payload), headerBytes);
    frame.insert(frame.end(), payload.begin(), payload.end());
    return frame;
}

Packet setup(const Arena& arena) {
    Packet packet('a');
    packet.u24(arena.radius).u16(arena.maxPoints).u16(arena.sectorSize).u16(0);
    packet.u8(arena.turnSpeedTenths).u16(500).u16(40).u16(1300).u16(35).u16(25).u16(400);
    // Version 0 means a setup without a version byte, not one that holds 0.
    return arena.version == 0 ? packet : packet.u8(arena.version);
}

Packet addSnake(const Snake& snake, int version) {
    Packet packet('s');
    packet.u16(snake.id).share(0).u8('0').share(0).u16(5400).share(0).u8(snake.skin);
    packet.fifths(snake.x, snake.y).name(snake.name);
    if (version >= 11)
        packet.name(snake.customSkin);
    if (version >= 12)
        packet.u8(snake.accessory);
    // The tail goes first, as an absolute point, and the later points as steps. For 3 points at x
    // = 500 it lies at 420.
    if (snake.points > 0)
        packet.fifths(snake.x - 40 * (snake.points - 1), snake.y);
    for (int point = 1; point < snake.points; ++point)
        packet.u8(127 + 2 * 40).u8(127);
    return packet;
}

Packet addPrey(int id, int x, int y) {
    return Packet('y').u16(id).u8(7).fifths(x, y).u8(30).u8('2').share(0.5).share(0.25).u16(3000);
}

std::string scrambledList(const Bytes& records) {
    std::string text = "1";
    for (const int byte : records) {
        // Each half byte becomes one letter, shifted by 11 plus 5 for each letter before it. A
        // zero byte at the start gives the indexes 11 and 16, thus "MS".
        for (const int value : {byte / 16, byte % 16})
            text += "ABCDEFGHJKLMNPQRSTUVWXYZ23456789"[(value + 11 + 5 * (text.size() - 1)) % 32];
    }
    return text;
}

std::string serverList(const std::vector<Server>& servers) {
    Bytes records;
    for (const Server& server : servers) {
        for (const int part : server.address)
            append(records, part, 1);
        append(records, server.gamePort - 10, 3);
        append(records, server.count, 3);
        append(records, server.cluster, 1);
    }
    return scrambledList(records);
}

std::string answerTo(const Bytes& challenge) {
    uLong crc = 0;
    // The first byte takes no part, and i + 1 keeps the comparison right for an empty challenge,
    // where size() - 1 would wrap.
    for (std::size_t i = 0; i + 1 < challenge.size(); ++i) {
        const auto byte = static_cast<Bytef>((challenge[i + 1] + 41 + 29 * i) % 256);
        crc = crc32(crc, &byte, 1);
    }
    std::string answer;
    // Each of the checksum's hex digits, highest first, becomes a letter with a shift that grows
    // by 4: a leading 0 gives 'j'.
    for (int i = 0; i < 8; ++i)
        answer += static_cast<char>('a' + ((crc >> (28 - 4 * i)) % 16 + 9 + 4 * i) % 26);
    return answer;
}

std::string hostData(std::string payload) {
    char checksum[17];
    // The checksum covers the plain payload, so it must be taken before the scrambling below.
    std::snprintf(checksum, sizeof checksum, "%08lx",
                  crc32_z(0, reinterpret_cast<const Bytef*>(payload.data()), payload.size()));
    for (std::size_t i = 0; i < payload.size(); ++i) {
        // Positions count from the end: a final space becomes '-', 13 places on. Characters
        // outside the printable range stay as they are but still use up a position.
        char& c = payload[payload.size() - 1 - i];
        if (c >= 32 && c <= 126)
            c = static_cast<char>(32 + (c - 32 + 13 + 6 * i) % 95);
    }
    return checksum + payload;
}

std::string initialData(const std::vector<std::string>& fields) {
    std::string text;
    // Nothing separates the fields; the length alone tells where each one ends, so a field may
    // itself contain a bar.
    for (const std::string& field : fields)
        text += std::to_string(field.size()) + '|' + field;
    return text;
}

} // namespace wire
