/*
 * Pages through skins on the preview snake, whose look.rcv is the record of the skin on show.
 * updateChoosingSkinButtons swaps OK for the unlock button and copies the lock state to
 * main.root_mc.whskin. The builder and the picker open inside this screen, so Back closes an
 * active tool before it leaves the chooser. The skin number and the accessory are stored on OK,
 * not while paging.
 */
#include "gaim/screens/SkinChooser.h"

#include "gaim/Main.h"

namespace gaim {

SkinChooser::SkinChooser(Main& controller)
    : Screen(controller, controller.layers.skin_layer, mediumFade, std::nullopt),
      prevskinbtn(addButton("Arrow_R", {.mirrored = true}, whileActive([this] { stepSkin(-1); }))),
      nextskinbtn(addButton("Arrow_R", {}, whileActive([this] { stepSkin(1); }))),
      skinokbtn(addButton("OK_Btn", {0.7, 8}, whileActive([this] { confirm(); }))),
      buildskinbtn(addButton("CreateSkin", {0.5, 20}, whileActive([this] { openBuilder(); }))),
      Back_Skin_Btn(addButton("Back_Btn", {0.5, 20}, whileActive([this] { back(); }))),
      selectcosmeticbtn(addButton("MakeUp", {0.5, 20}, whileActive([this] { openPicker(); }))),
      unlockskinbtn(addButton("unlock_skin", {0.7}, whileActive([this] { askForVideo(); }))),
      builder(main, *this), picker(main, *this) {}

void SkinChooser::orderButtons() {
    const LogicalScreen& screen = main.screen;
    prevskinbtn.moveTo(screen.left() + screen.wdxo + 150, -prevskinbtn.height() / 2);
    nextskinbtn.moveTo(screen.right() - screen.wdxo - 150, -nextskinbtn.height() / 2);
    skinokbtn.centreOn(0, okButtonY);
    unlockskinbtn.centreOn(0, okButtonY);
    Back_Skin_Btn.moveTo(screen.left() + screen.wdxo + 8, screen.top() + 8);
    for (Btn* parked : {&buildskinbtn, &selectcosmeticbtn})
        parked->moveTo(2 * offScreen, 2 * offScreen);
}

void SkinChooser::openOnStoredSkin() {
    otherAds = true;
    open(main.store.skin().value_or(default_snake_skin), main.store.accessory());
}

// Uses the button update as its lock test, since that sets whskin for the number tried. If 0 to 11
// are unlocked and 12 is not, it opens on 12 with accessory 2, the skin's own and not the stored
// one.
bool SkinChooser::openOnFirstLockedSkin() {
    main.root_mc.whskin = false;
    for (int skin = 0; skin <= max_skin_cv; ++skin) {
        updateChoosingSkinButtons(skin);
        if (main.root_mc.whskin) {
            otherAds = false;
            open(skin, accessoryOfSkin(skin));
            return true;
        }
    }
    openOnStoredSkin();
    return false;
}

void SkinChooser::open(int skin, int accessory) {
    constexpr double cameraLead = 155;
    main.showPlayScene(skin, cameraLead).look.accessory = accessory;
    shown = true;
}

// Sets the buttons again from the snake really on show, as the search for a locked skin may have
// left them on another number.
void SkinChooser::fadeInBegan() {
    Screen::fadeInBegan();
    updateChoosingSkinButtons(main.world.snake ? main.world.snake->look.rcv : default_snake_skin);
}

void SkinChooser::fadingIn() {
    if (otherAds)
        offerAd(main.root_mc.AdsInSkins);
}

void SkinChooser::updateChoosingSkinButtons(int skin) {
    const bool locked = !main.store.isSnakeSkinUnlocked(skin);
    skinokbtn.offer(!locked);
    unlockskinbtn.offer(locked);
    main.root_mc.whskin = locked;
}

void SkinChooser::stepSkin(int by) {
    // An open tool puts its own look on the same snake, which a step would overwrite.
    if (builder.shown || picker.shown)
        return;
    Snake& snake = *main.world.snake;
    int skin = snake.look.rcv + by;
    // Wraps at both ends: from 0 back to 127, and from 127 on to 0.
    if (skin < 0)
        skin = max_skin_cv;
    else if (skin > max_skin_cv)
        skin = 0;
    // Empty bytes select the numbered look and drop custom colours, so the stored wish for a
    // custom skin is cleared below as well.
    setSkin(snake.look, skin, {}, snake.head());
    updateChoosingSkinButtons(skin);
    if (main.store.wantsCustomSkin())
        main.store.saveWantsCustomSkin(false);
}

void SkinChooser::askForVideo() {
    main.hooks.showUnlockSkinVideoAd();
    reportClick(main, "BTN_UnlockSkin");
}

// Unlocks the skin on show at this moment, and does nothing once the screen or its snake is gone.
void SkinChooser::unlockShownSkin() {
    if (!shown || !main.world.snake)
        return;
    main.store.unlockSnakeSkin(main.world.snake->look.rcv);
    updateChoosingSkinButtons(main.world.snake->look.rcv);
}

void SkinChooser::openBuilder() {
    // Opening again would add a second set of colour buttons.
    if (!builder.shown)
        builder.open();
}

void SkinChooser::openPicker() {
    if (!builder.shown && !picker.shown)
        picker.open();
}

// With the builder active, OK keeps the draft and stays in the chooser; it takes another OK to
// store the number and leave.
void SkinChooser::confirm() {
    if (builder.active()) {
        builder.keep();
        return;
    }
    main.store.saveAccessory(main.world.snake->look.accessory);
    main.store.saveSkin(main.world.snake->look.rcv);
    leave();
}

void SkinChooser::back() {
    if (builder.active()) {
        builder.cancel();
    } else if (picker.active()) {
        picker.hiding = true;
    } else {
        leave();
        reportClick(main, "BTN_SkinsToMenu");
    }
}

void SkinChooser::leave() {
    hiding = true;
    // Left open, its entries would go on taking touches, unseen.
    picker.hiding = picker.shown;
    main.root_mc.whskin = false;
    main.hidePlaySceneLayer();
}

} // namespace gaim
