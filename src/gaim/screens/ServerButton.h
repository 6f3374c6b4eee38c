#pragma once

#include "gaim/render/Glyphs.h"
#include "gaim/screens/ServerInfo.h"
#include "gaim/ui/Buttons.h"

#include <array>

namespace gaim {

/// One tile of the server chooser: an address, its latency and a signal gauge.
class ServerButton {
    // First, since the parts below are put into it.
    display::Sprite& holder_;

public:
    ServerButton(Buttons& buttons, display::Sprite& layer, std::function<void()> clicked);

    /// `row` is null for a tile beyond the end of the list.
    void updateIpButton(Glyphs& glyphs, const ServerInfo* row,
                        const std::optional<PingRange>& range);

    Btn& btn;
    display::QuadBatch& texts;
    std::array<display::Image*, ServerInfo::bars> bars; ///< The shortest first.

private:
    display::Image& createSignalAtIndex(int i, const display::Texture& white);
};

} // namespace gaim
