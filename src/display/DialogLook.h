#pragma once

#include "display/Dialog.h"

#include <string>
#include <string_view>
#include <vector>

/// The colours and shapes that alerts and the ad card share.
namespace display::look {

constexpr Color indigo = 0x171244;
constexpr Color mint = 0x5CF2B5;
constexpr Color yellow = 0xFFD449;
constexpr Color violet = 0xA874FF;
constexpr Color ink = 0x0B0826;

/// Between a panel's edge and what it holds.
constexpr double padding = 26;

/// The colour at `share` of the way from `from` to `to`.
Color mix(Color from, Color to, double share);

/// A title over a message, wrapped and centred.
class Wording {
public:
    Wording(const Font& font, std::string_view title, std::string_view message, double width);

    double height() const;
    void paint(Canvas& canvas, double top) const;

private:
    const Font& font_;
    std::vector<std::string> title_;
    std::vector<std::string> message_;
};

/// Adds a glowing panel with the wording at its top.
void addPanel(Dialog& dialog, const Rect& box, const Wording& wording);

/// A raised pill, or a disc when the box is square.
void paintButton(Canvas& canvas, const Rect& box, Color color);

} // namespace display::look
