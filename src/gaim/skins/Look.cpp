/*
 * Fills a Look from custom-skin bytes or from a skin number. setSkin() resets all but the
 * accessory, then takes the colours read from the bytes; if there are none, the number decides
 * colour, accessory, antenna and quirks.
 */
#include "gaim/skins/Look.h"

#include "gaim/skins/BuildSkinData.h"

namespace gaim {
namespace {

struct SkinRange {
    int first;
    int last;

    bool contains(int skin) const { return skin >= first && skin <= last; }
};

// Higher skins reuse lower colours: 58 gives 0, 116 gives 30, and 130, above the highest on offer,
// gives 130 % 9 = 4.
int colorOfSkin(int skin) {
    if (skin <= 57)
        return skin;
    if (skin <= 115)
        return skin - 58;
    return skin <= max_skin_cv ? skin - 86 : skin % 9;
}

// Skin 20 lies in the series from 19, so its bulb is 6 + 20 - 19 = 7. Skin 27 falls between two
// series and has none.
std::optional<int> bulbOfSkin(int skin) {
    struct Series {
        SkinRange skins;
        int firstBulb;
    };
    for (const auto& [skins, firstBulb] :
         {Series{{15, 18}, 1}, Series{{19, 26}, 6}, Series{{28, 79}, 14}, Series{{123, 127}, 71}})
        if (skins.contains(skin))
            return firstBulb + skin - skins.first;
    return std::nullopt;
}

/// Whether the skin leaves on whatever accessory the snake wore before.
bool keepsAccessory(int skin) {
    constexpr SkinRange keepers[] = {{18, 23}, {26, 26}, {28, 28}, {82, 90}, {92, 98}, {101, 122}};
    return skin > max_skin_cv ||
           std::ranges::any_of(keepers, [skin](SkinRange range) { return range.contains(skin); });
}

void addAntenna(Look& look, int bulb, Vec head) {
    look.eyes.eca = 1;
    look.antenna = Antenna{.bulb = bulb};
    look.antenna->nodes.fill({.position = head, .velocity = {}});
}

void addOneEye(Look& look, double swell) {
    look.eyes.one_eye = true;
    look.eyes.pma = 4;
    look.swell = swell;
}

void addQuirks(Look& look, int skin) {
    switch (skin) {
    case 27:
    case 122: addOneEye(look, 0.06); break;
    case 90: addOneEye(look, 0); break;
    case 44: look.eyes.ec = 0xB4B4B4; break;
    case 60: look.drez = true; break;
    case 63:
        look.eyes.ec = display::black;
        look.eyes.ppc = 0xCCCCCC;
        look.eyes.pr = 2.5;
        break;
    case 64: look.eyes.ec = 0xFFFF80; break;
    default: break;
    }
}

void applyNumberedSkin(Look& look, int skin, Vec head) {
    look.rbcs = {colorOfSkin(skin)};
    // Skin 22 leaves the accessory alone, while 25 takes it off and 12 puts on number 2.
    if (!keepsAccessory(skin))
        look.accessory = accessoryOfSkin(skin);
    if (const auto bulb = bulbOfSkin(skin))
        addAntenna(look, *bulb, head);
    addQuirks(look, skin);
}

Color arrowColor(int cv) {
    // A paler shade of these very dark colours would not show on the arena's floor.
    constexpr int firstDark = 29;
    constexpr std::array<Color, 8> forDark{0xCCCCCC, 0x4040FF, 0xFF4040, 0xFFFF40,
                                           0xFF9040, 0xFF40FF, 0x50FF50, 0xFF4040};
    if (cv >= firstDark && cv - firstDark < std::ssize(forDark))
        return forDark[cv - firstDark];
    // A channel of 0 becomes 64 and one of 128 becomes 160.
    return mapChannels(palette[cv], [](int c) { return toInt(roundHalfUp(64 + 0.75 * c)); });
}

} // namespace

int accessoryOfSkin(int skin) {
    return SkinRange{11, 14}.contains(skin) ? skin - 10 : noAccessory;
}

void setSkin(Look& look, int skin, platform::ByteView custom, Vec head) {
    // Saved across the reset, because custom looks and some numbered skins leave it on.
    const int accessory = look.accessory;
    look = {};
    look.accessory = accessory;
    look.rcv = skin;
    look.rbcs = readBuildSkinData(custom);
    look.cusk = !look.rbcs.empty();
    // A negative number is drawn as skin 0, though rcv keeps it as given.
    if (!look.cusk)
        applyNumberedSkin(look, std::max(skin, 0), head);
    // There is a first colour in both cases, since applyNumberedSkin() sets one when the bytes
    // gave none.
    look.cv = look.rbcs.front();
    look.arrow_color = arrowColor(look.cv);
}

} // namespace gaim
