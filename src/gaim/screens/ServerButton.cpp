/*
 * Draws one tile of the server list: a half-transparent plate with an address, a ping time and
 * signal bars. The parts are built once, and updateIpButton() refills them for whichever row falls
 * on the tile, or for none.
 */
#include "gaim/screens/ServerButton.h"

namespace gaim {
namespace {

constexpr int bgWidth = 200;
constexpr int bgHeight = 60;
constexpr display::Bitmap::Argb tileColor = 0xFF382927;
constexpr display::Color detailColor = 0x7AE4FF;
constexpr display::Color litBar = 0x47E241;
constexpr display::Color unlitBar = 0x969BA3;

// The longest addresses that fit the tile in large and in small letters.
constexpr std::size_t mostLargeLetters = 15;
constexpr std::size_t mostSmallLetters = 26;

display::Image& addTile(display::Sprite& holder) {
    auto& tile = holder.add<display::Image>(display::Texture::solid(tileColor));
    tile.alignPivot(0.5, 0.5);
    tile.setSize(bgWidth, bgHeight);
    tile.alpha = 0.5;
    return tile;
}

std::string shortened(const std::string& address) {
    const std::string ellipsis = "...";
    if (address.size() <= mostSmallLetters)
        return address;
    // An address of 30 letters keeps its first 23, so that with the dots it has exactly 26.
    return address.substr(0, mostSmallLetters - ellipsis.size()) + ellipsis;
}

} // namespace

// The holder has to exist first, since the plate, the text and the bars are all added to it.
ServerButton::ServerButton(Buttons& buttons, display::Sprite& layer, std::function<void()> clicked)
    : holder_(layer.add<display::Sprite>()),
      btn(buttons.makeBtn(holder_, addTile(holder_), std::move(clicked))),
      texts(holder_.add<display::QuadBatch>()), bars() {
    // The bars share one white texture and get their shade from the colour set at each update.
    const auto white = display::Texture::solid(0xFFFFFFFF);
    for (int i = 0; i < ServerInfo::bars; ++i)
        bars[i] = &createSignalAtIndex(i, white);
}

display::Image& ServerButton::createSignalAtIndex(int i, const display::Texture& white) {
    auto& bar = holder_.add<display::Image>(white);
    // With the pivot at the lower left corner, the bars stand on a common line and grow upwards.
    // Bar 2 is 16 high and starts at x 72, and each leaves a gap of 2 to the next.
    bar.alignPivot(0, 1);
    bar.setSize(4, 8 + 4 * i);
    bar.moveTo(60 + 6 * i, 26);
    return bar;
}

void ServerButton::updateIpButton(Glyphs& glyphs, const ServerInfo* row,
                                  const std::optional<PingRange>& range) {
    const std::string address = row ? shortened(row->ipAddress) : "Loading...";
    texts.reset();
    // The size goes by the shortened text: 15 letters are still drawn at 24, and 16 at 14.
    glyphs.drawText(
        address, texts, {0, -27},
        {.size = address.size() > mostLargeLetters ? 14.0 : 24.0, .align = Align::Centre});
    if (row)
        glyphs.drawText(row->getAveragePingTime(), texts, {-18, 6},
                        {.size = 15, .color = detailColor, .align = Align::Centre});

    // Without a row the strength is not asked for, and the bars are hidden below.
    const int lit = row ? row->signalStrength(range) : 0;
    for (int i = 0; i < ServerInfo::bars; ++i) {
        bars[i]->visible = row != nullptr;
        // Lights from the shortest bar up: a strength of 2 lights bars 0 and 1.
        bars[i]->color = i < lit ? litBar : unlitBar;
    }
}

} // namespace gaim
