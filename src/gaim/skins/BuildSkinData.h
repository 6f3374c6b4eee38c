#pragma once

#include "platform/Bytes.h"
#include "platform/Random.h"

#include <span>
#include <vector>

namespace gaim {

/// A custom skin as it is stored and sent: 255 255 255 0 0 0, two random bytes, then one pair
/// (count, colour number) for each run of segments, from the head toward the tail.
using BuildSkinData = platform::Bytes;

/// A custom skin may use the colour numbers from 0 to this.
constexpr int lastCustomColor = 100;

/// Encodes one colour number for each segment. The `preview` form ends in a long plain run, so that
/// the colours picked so far do not repeat along the body.
BuildSkinData getBuildSkinData(std::span<const int> build_segments, bool preview,
                               platform::Random& random);

/// One colour number for each segment. Reads any bytes as far as they make sense.
std::vector<int> readBuildSkinData(platform::ByteView bytes);

} // namespace gaim
