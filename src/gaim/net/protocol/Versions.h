#pragma once

/// The first protocol version with each change.
namespace gaim::protocol::since {

constexpr int wholeUnitMoves = 3;
constexpr int twoByteAngles = 3;
constexpr int oneByteCommands = 5;
constexpr int oneByteAngles = 6;
constexpr int twoByteHeaders = 7;
constexpr int oneByteSectors = 8;
constexpr int customSkins = 11;
constexpr int accessories = 12;

} // namespace gaim::protocol::since
