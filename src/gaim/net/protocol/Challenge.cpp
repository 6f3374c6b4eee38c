/*
 * Answers a server's handshake challenge: drops the frame's first byte, shifts the others by their
 * position, takes the CRC32 of the result and spells each half byte of it as a letter. The frame
 * must have passed isChallenge, since dropping a byte needs one to drop.
 */
#include "gaim/net/protocol/Challenge.h"

#include "velmo/crc/CRC32.h"

namespace gaim::protocol {
namespace {

constexpr std::size_t minChallengeBytes = 4;

// Servers hold the same four numbers.
constexpr std::size_t firstByteShift = 41;
constexpr std::size_t byteShiftStep = 29;
constexpr int firstLetterOffset = 9;
constexpr int letterOffsetStep = 4;

constexpr int lettersInAlphabet = 26;

platform::Bytes shifted(platform::ByteView bytes) {
    platform::Bytes result;
    for (std::size_t i = 0; i < bytes.size(); ++i)
        result.push_back(static_cast<std::uint8_t>(bytes[i] + firstByteShift + byteShiftStep * i));
    return result;
}

} // namespace

bool isChallenge(platform::ByteView frame) {
    return frame.size() >= minChallengeBytes;
}

platform::Bytes challengeAnswer(platform::ByteView challenge, platform::Random& random) {
    platform::Bytes answer;
    int offset = firstLetterOffset;
    for (const std::uint8_t byte : velmo::CRC32::digest(shifted(challenge.subspan(1)))) {
        for (const int value : {byte >> 4, byte & 0xF}) {
            const char a = random.chance(0.5) ? 'A' : 'a';
            // The offset moves on with each letter, so equal half bytes differ by place: 15 in
            // second place gives (15 + 13) % 26 = 2, a C or c.
            answer.push_back(static_cast<std::uint8_t>(a + (value + offset) % lettersInAlphabet));
            offset += letterOffsetStep;
        }
    }
    return answer;
}

} // namespace gaim::protocol
