#pragma once

#include "gaim/screens/AccessoryPicker.h"
#include "gaim/screens/Screen.h"
#include "gaim/screens/SkinBuilder.h"

namespace gaim {

/// Pages through the skins on a preview snake. A locked one can be unlocked by a video.
class SkinChooser final : public Screen {
public:
    explicit SkinChooser(Main& controller);

    void openOnStoredSkin();

    /// Opens on the first skin that is still locked, or where none is, on the stored one.
    /// True when it found a locked one.
    bool openOnFirstLockedSkin();

    /// The reward for the video.
    void unlockShownSkin();

    /// How far the preview has slid down to make room for the builder or the picker.
    double previewDrop() const { return builder.previewDrop() + picker.previewDrop(); }

    Btn& prevskinbtn;
    Btn& nextskinbtn;
    Btn& skinokbtn;
    Btn& buildskinbtn;
    Btn& Back_Skin_Btn;
    Btn& selectcosmeticbtn; ///< Opens the accessory picker.
    Btn& unlockskinbtn;     ///< In the place of OK, for a locked skin.

    SkinBuilder builder;
    AccessoryPicker picker;

private:
    void orderButtons() override;
    void fadeInBegan() override;
    void fadingIn() override;

    void open(int skin, int accessory);
    void updateChoosingSkinButtons(int skin);
    void stepSkin(int by);
    void askForVideo();
    void openBuilder();
    void openPicker();
    void confirm();
    void back();
    void leave();

    bool otherAds = true; ///< No video was asked for on opening, so an interstitial may come.
};

} // namespace gaim
