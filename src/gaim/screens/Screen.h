#pragma once

#include "gaim/ui/Fade.h"
#include "gaim/ui/TextButton.h"

#include <optional>
#include <string>
#include <vector>

namespace gaim {

class Main;

/// Where the layout puts a control that is built but not on offer.
constexpr double offScreen = -1000;

/// A layer that fades in over the menu, with buttons that are enabled only while it is up.
/// Places on it are from the centre of the screen.
class Screen : public Fade {
public:
    /// Fits the backdrop to the screen, and places the controls.
    void layOut();

    /// It has a backdrop, which hides the menu beneath.
    bool covers() const { return backdrop_ != nullptr; }

    /// How much of the menu its backdrop hides, 0 to 1.
    double menuCover() const { return covers() ? alpha() : 0; }

    void enableAllButtons();
    void disableAllButtons();

protected:
    // Lengths of a fade, in ticks.
    static constexpr double quickFade = 20;
    static constexpr double mediumFade = 70;
    static constexpr double slowFade = 100;

    /// Where the centre of a screen's OK button lies.
    static constexpr double okButtonY = 110;

    /// Stretched over the whole screen, with so many units to spare on every side.
    struct Backdrop {
        display::Texture texture;
        double toSpare = 0;
    };

    /// A screen with a backdrop covers the menu, and the nickname field fades against it. One
    /// without lies over a preview snake, which is cleared away when the screen has gone.
    Screen(Main& controller, display::Sprite& ownLayer, double fadeTicks,
           const std::optional<Backdrop>& backdrop);

    static Backdrop menuBackdrop(const Main& main);

    virtual void orderButtons() = 0;

    void fadeInBegan() override;
    void fadeOutEnded() override;
    void alphaChanged() override;

    display::Image& addPicture(const std::string& name, Vec at, double scale = 1);

    // Each makes a disabled button of this screen.
    Btn& addButton(const std::string& picture, const BtnStyle& style, Action clicked);
    Btn& addButton(display::Texture picture, const BtnStyle& style, Action clicked);
    Btn& addTextButton(std::string_view text, const TextBtnStyle& style, Action clicked);
    Btn& adopt(Btn& btn);

    /// Offers the host an ad, when the screen's remote value is 1.
    void offerAd(double remoteValue) const;

    Main& main;
    display::Sprite& layer;

private:
    std::vector<Btn*> buttons_;
    display::Image* backdrop_ = nullptr;
    double backdropToSpare_ = 0;
};

/// Sends the design event of a control.
void reportClick(Main& main, const std::string& control);

} // namespace gaim
