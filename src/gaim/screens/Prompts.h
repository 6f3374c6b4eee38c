#pragma once

#include "gaim/screens/Screen.h"

namespace gaim {

/// A question with two answers, "no" above "yes". Either closes it.
class Prompt : public Screen {
public:
    Btn& noButton;
    Btn& yesButton;

protected:
    /// `top` is where the answers begin.
    Prompt(Main& controller, display::Sprite& ownLayer, const std::string& yesPicture, double top);

    virtual void accepted() = 0;

private:
    void orderButtons() override;

    double top_;
};

/// Offers to go on with a snake of the same length, after a video.
class ContinueGameLayer final : public Prompt {
public:
    explicit ContinueGameLayer(Main& controller);

    /// Opens it, unless it is open or the run was presented as online. A run gets one offer.
    bool showContinueGameLayer();

private:
    void accepted() override;
};

/// Asks for a rating in the store.
class RateGameLayer final : public Prompt {
public:
    explicit RateGameLayer(Main& controller);

    /// Opens it, once for each start of the app, unless the player has rated.
    bool showRateGameLayer();

private:
    void accepted() override;

    bool rate_game_layer_shown = false;
};

} // namespace gaim
