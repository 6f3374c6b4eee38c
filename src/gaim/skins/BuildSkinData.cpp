/*
 * Packs segment colours into run-length pairs behind an eight-byte header, and unpacks them again.
 */
#include "gaim/skins/BuildSkinData.h"

#include <algorithm>

namespace gaim {
namespace {

constexpr std::size_t headerSize = 8;
constexpr int longestRun = 255;
constexpr int previewRunLength = 250;
constexpr int previewRunColor = 40;

} // namespace

BuildSkinData getBuildSkinData(std::span<const int> build_segments, bool preview,
                               platform::Random& random) {
    BuildSkinData bytes{255, 255, 255, 0, 0, 0};
    const auto write = [&](std::ptrdiff_t value) {
        bytes.push_back(static_cast<std::uint8_t>(value));
    };
    while (bytes.size() < headerSize)
        write(random.below(256));

    // The colours 7 7 7 3 become the bytes 3 7 1 3.
    for (auto run = build_segments.begin(); run != build_segments.end();) {
        const auto next = std::find_if(run, build_segments.end(), [&](int c) { return c != *run; });
        write(std::min<std::ptrdiff_t>(next - run, longestRun));
        write(*run);
        run = next;
    }
    // Written for an empty draft too, which then reads back as 250 segments of colour 40, not as
    // no custom skin.
    if (preview) {
        write(previewRunLength);
        write(previewRunColor);
    }
    return bytes;
}

std::vector<int> readBuildSkinData(platform::ByteView bytes) {
    std::vector<int> colors;
    // Input no longer than the header yields nothing, and a last count without its colour is
    // ignored.
    for (std::size_t i = headerSize; i + 1 < bytes.size(); i += 2)
        if (const int color = bytes[i + 1]; color <= lastCustomColor)
            colors.insert(colors.end(), std::size_t{bytes[i]}, color);
    return colors;
}

} // namespace gaim
