#pragma once

#include "gaim/render/Glyphs.h"
#include "gaim/ui/Buttons.h"

namespace gaim {

struct TextBtnStyle {
    display::Color c = display::white; ///< Colour of the text.
    double tsz = 21;                   ///< Its size.
    display::Color gc1 = 0x76DCA1;     ///< Colour of the pill at its top.
    display::Color gc2 = 0x387155;     ///< And at its bottom.
    int bh = 52;                       ///< Height of the pill.
    double tp = 35;                    ///< How much wider than the text it is.
    double vta = 0;                    ///< How far the text is moved down.
};

/// A pill with a line of text on it, centred on its holder's origin. The holder is a sprite: the
/// pill, then the text.
Btn& makeTextBtn(Buttons& buttons, Glyphs& glyphs, display::Sprite& layer, std::string_view text,
                 const TextBtnStyle& style, std::function<void()> clicked);

} // namespace gaim
