#pragma once

#include "gaim/render/Textures.h"
#include "gaim/screens/Screen.h"
#include "gaim/ui/ChoiceRow.h"

namespace gaim {

/// A row of pictures, numbered from 1, of which one is chosen and stored; and an OK button.
class OptionScreen : public Screen {
public:
    std::vector<Btn*> choices;
    Btn& okButton;

protected:
    struct Option {
        Textures::Packed picture;
        Vec foot; ///< Where the middle of its lower edge goes.
    };

    OptionScreen(Main& controller, display::Sprite& ownLayer, Textures::Packed backdrop,
                 std::initializer_list<Option> options, int chosen, double okY);

    virtual void choose(int number) = 0;

private:
    void orderButtons() override { okButton.moveTo(0, okY_); }
    void confirm();

    ChoiceRow row_;
    double okY_;
};

/// "Filters" or "No Filters".
class EffectsScreen final : public OptionScreen {
public:
    explicit EffectsScreen(Main& controller);

private:
    void choose(int number) override;
};

/// The three looks of the prey.
class FoodLookScreen final : public OptionScreen {
public:
    explicit FoodLookScreen(Main& controller);

private:
    void choose(int number) override;
};

} // namespace gaim
