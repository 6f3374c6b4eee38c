#pragma once

#include "platform/Bytes.h"
#include "platform/Random.h"

namespace gaim::protocol {

/// Whether a frame that comes during the handshake is long enough to be the challenge.
bool isChallenge(platform::ByteView frame);

/// The eight letters that show a server that this client knows its rules. Their case is random.
platform::Bytes challengeAnswer(platform::ByteView challenge, platform::Random& random);

} // namespace gaim::protocol
