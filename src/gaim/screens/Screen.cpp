/*
 * Gives the layers over the menu their common fade, backdrop and buttons. The fade drives it
 * through its callbacks: the layer and its buttons come alive when fading in begins, follow the
 * alpha, and are shut off when fading out ends. The add methods for buttons all end in adopt(), so
 * enabling and disabling reach each one.
 */
#include "gaim/screens/Screen.h"

#include "gaim/Main.h"
#include "gaim/screens/Screens.h"

namespace gaim {

Screen::Screen(Main& controller, display::Sprite& ownLayer, double fadeTicks,
               const std::optional<Backdrop>& backdrop)
    : Fade(fadeTicks), main(controller), layer(ownLayer) {
    layer.alpha = 0;
    if (backdrop) {
        backdrop_ = &layer.add<display::Image>(backdrop->texture);
        backdropToSpare_ = backdrop->toSpare;
    }
}

Screen::Backdrop Screen::menuBackdrop(const Main& main) {
    return {.texture = main.pictures->texture("MainBg")};
}

void Screen::layOut() {
    if (backdrop_) {
        // Always a little larger than the screen, against rounding.
        const double extra = 2 * std::max(backdropToSpare_, 1.0);
        // On a screen of 800 by 500 with 320 to spare, the picture starts 320 left of and above
        // the corner and measures 1440 by 1140.
        backdrop_->moveTo(main.screen.left() - backdropToSpare_,
                          main.screen.top() - backdropToSpare_);
        backdrop_->setSize(main.screen.mww + extra, main.screen.mhh + extra);
    }
    orderButtons();
}

void Screen::enableAllButtons() {
    for (Btn* btn : buttons_)
        btn->enable();
}

void Screen::disableAllButtons() {
    for (Btn* btn : buttons_)
        btn->disable();
}

void Screen::fadeInBegan() {
    layer.visible = true;
    // This enables even buttons that should be off. A screen that offers only some of them has to
    // correct that afterwards, as SelectThemesLayer does.
    enableAllButtons();
}

void Screen::fadeOutEnded() {
    layer.visible = false;
    disableAllButtons();
    // The reset waits until the layer has gone. Screens with a backdrop must skip it: PlayOffline,
    // for one, has already begun a run by the time its fade ends.
    if (!backdrop_) {
        main.layers.stats_layer.visible = true;
        main.resetGame();
    }
}

void Screen::alphaChanged() {
    layer.alpha = alpha();
}

display::Image& Screen::addPicture(const std::string& name, Vec at, double scale) {
    auto& image = layer.add<display::Image>(main.pictures->texture(name));
    image.moveTo(at.x, at.y);
    image.setScale(scale);
    return image;
}

Btn& Screen::addButton(const std::string& picture, const BtnStyle& style, Action clicked) {
    return addButton(main.pictures->texture(picture), style, std::move(clicked));
}

Btn& Screen::addButton(display::Texture picture, const BtnStyle& style, Action clicked) {
    return adopt(main.buttons.makeBtn(layer, std::move(picture), style, std::move(clicked)));
}

Btn& Screen::addTextButton(std::string_view text, const TextBtnStyle& style, Action clicked) {
    return adopt(makeTextBtn(main.buttons, main.glyphs, layer, text, style, std::move(clicked)));
}

Btn& Screen::adopt(Btn& btn) {
    // The layer is still hidden when its buttons are built, so they stay off until it opens.
    btn.disable();
    buttons_.push_back(&btn);
    return btn;
}

void Screen::offerAd(double remoteValue) const {
    if (remoteValue == 1)
        main.hooks.showAd();
}

void reportClick(Main& main, const std::string& control) {
    main.services.analytics.designEvent("ButtonClick:" + control);
}

} // namespace gaim
