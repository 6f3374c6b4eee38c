#include "gaim/net/protocol/ServerListText.h"

#include "gaim/net/protocol/ByteReader.h"

#include <sstream>

namespace gaim {
namespace {

using protocol::ByteReader;

// Only half of the alphabet stands for a value at any one place, so text that is no list (an error
// page, another download) stops within a few characters, long before it spells an address.
constexpr std::string_view alphabet = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
constexpr std::size_t firstOffset = 11;
constexpr std::size_t offsetStep = 5;

constexpr int gamePortOffset = 10;
constexpr int baseWeight = 5;
constexpr int ipv6ClusterOffset = 222;

platform::Bytes descramble(std::string_view text) {
    platform::Bytes bytes;
    std::size_t offset = firstOffset;
    std::size_t high = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::size_t place = alphabet.find(text[i]);
        const std::size_t value = (place + alphabet.size() - offset) % alphabet.size();
        if (place == std::string_view::npos || value > 0xF)
            break;
        if (i % 2 == 0)
            high = value;
        else
            bytes.push_back(static_cast<std::uint8_t>(high << 4 | value));
        offset = (offset + offsetStep) % alphabet.size();
    }
    return bytes;
}

std::string readIPv4(ByteReader& in) {
    std::string text = std::to_string(in.u8());
    for (int part = 1; part < 4; ++part)
        text += '.' + std::to_string(in.u8());
    return text;
}

std::string readIPv6(ByteReader& in) {
    std::ostringstream text;
    for (int group = 0; group < 8; ++group)
        text << (group == 0 ? '[' : ':') << std::hex << in.u16();
    return text.str() + ']';
}

ServerEntry readEntry(ByteReader& in, bool isIPv6) {
    ServerEntry entry;
    entry.ip = isIPv6 ? readIPv6(in) : readIPv4(in);
    entry.po = in.u24() + gamePortOffset;
    entry.ac = in.u24();
    entry.wg = entry.ac + baseWeight;
    entry.clu = in.u8() + (isIPv6 ? ipv6ClusterOffset : 0);
    return entry;
}

} // namespace

std::vector<ServerEntry> decodeServerList(std::string_view text, bool isIPv6) {
    if (text.empty())
        return {};
    // The first character is a flag that means nothing here.
    const platform::Bytes bytes = descramble(text.substr(1));
    ByteReader in(bytes);
    std::vector<ServerEntry> entries;
    while (!in.atEnd()) {
        ServerEntry entry = readEntry(in, isIPv6);
        if (in.ok())
            entries.push_back(std::move(entry));
    }
    return entries;
}

} // namespace gaim
