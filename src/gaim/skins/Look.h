#pragma once

#include "gaim/Math.h"
#include "gaim/skins/Palette.h"
#include "platform/Bytes.h"

#include <array>
#include <optional>
#include <vector>

namespace gaim {

constexpr int max_skin_cv = 127; ///< The highest skin number on offer.
/// The skin of a player who has chosen none. In a run it stands for a random one.
constexpr int default_snake_skin = 1;
/// The skins below this are plain, and free.
constexpr int plainSkins = 9;
constexpr int noAccessory = -1;

/// The bulbs are numbered from 1 to this, with gaps.
constexpr int lastBulb = 75;

constexpr bool isBulb(int number) {
    return (number >= 1 && number <= 65 && number != 5) || (number >= 71 && number <= lastBulb);
}

/// Sizes and distances are in arena units, for a snake of size 1.
struct Eyes {
    double er = 6;              ///< Radius of an eye.
    Color ec = display::white;  ///< Its colour.
    double eca = 0.75;          ///< Its alpha.
    double pr = 3.5;            ///< Radius of a pupil.
    Color ppc = display::black; ///< Its colour.
    double ppa = 1;             ///< Its alpha.
    double ed = 6;              ///< How far the eyes lie ahead of the head's centre.
    double esp = 6;             ///< How far each lies to its side.
    double pma = 2.3;           ///< How far the pupils lean to where the snake looks.
    bool one_eye = false;       ///< One big eye in place of the two.
    double ebisz = 29;          ///< Width of the big eye.
    double episz = 14;          ///< Width of its pupil.
};

/// A springy chain from the back of the head, with a bulb at its tip.
struct Antenna {
    struct Node {
        Vec position;
        Vec velocity;
    };

    int bulb = 1;                ///< Number of the picture at the tip.
    double bsc = 0.45;           ///< Scale of the bulb.
    double blba = 1;             ///< Alpha of the chain and the bulb.
    double atba = 0;             ///< Angle of the bulb, eased toward that of the last link.
    Color atc2 = display::white; ///< Tint of the links.
    std::array<Node, 9> nodes{}; ///< From the head to the tip.
};

/// How a snake looks.
struct Look {
    int rcv = 0;              ///< The skin number asked for; a custom look keeps it too.
    int cv = 0;               ///< Base colour number: that of the head.
    std::vector<int> rbcs{0}; ///< Colour numbers of the segments from the head on, repeated.
    bool cusk = false;        ///< The colours came from custom-skin bytes.
    bool has_shadow = true;
    bool drez = false; ///< Dense: three times as many segments.
    double swell = 0;  ///< How much each of the four front segments outgrows the one behind it.
    double easp = 0.1; ///< How fast the drawn head turns, in radians a tick.
    Eyes eyes;
    std::optional<Antenna> antenna;
    int accessory = noAccessory;
    Color arrow_color = display::white; ///< Tint of the steering arrow, for the player's snake.
};

/// Gives `look` the custom colours, or the numbered skin where the bytes yield none.
/// An antenna starts folded up at `head`.
void setSkin(Look& look, int skin, platform::ByteView custom, Vec head);

/// The accessory that belongs to a skin, or noAccessory.
int accessoryOfSkin(int skin);

} // namespace gaim
