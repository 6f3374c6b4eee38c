#pragma once

#include "gaim/screens/Screen.h"

namespace gaim {

/// The theme chooser. Each step changes the arena's floor at once; only OK stores it.
class SelectThemesLayer final : public Screen {
public:
    explicit SelectThemesLayer(Main& controller);

    void open();

    /// The reward for the video.
    void unlockShownTheme();

    Btn& okButton;
    Btn& watchVideoButton; ///< In the place of OK, for a locked theme.
    Btn& Back_Theme_Btn;
    Btn& prevBgButton;
    Btn& nextBgButton;

private:
    void orderButtons() override;
    void fadeInBegan() override;
    void fadingIn() override;

    void stepBackground(int by);
    void updateChoosingThemeButtons();
    void confirm();
    void leave();
};

} // namespace gaim
