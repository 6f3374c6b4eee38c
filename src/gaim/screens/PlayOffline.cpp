/*
 * Asks with how big a snake an offline run begins, then begins it. The small choice starts the run
 * at once, while the big one only asks the host for a video and waits for startBig() to be called
 * as its reward. Each way of starting passes through start(), which also closes the screen.
 */
#include "gaim/screens/PlayOffline.h"

#include "gaim/Main.h"

namespace gaim {

PlayOffline::PlayOffline(Main& controller)
    : Screen(controller, controller.layers.play_offline_layer, quickFade, menuBackdrop(controller)),
      smallSnakebtn(addButton("SmallSnakeBtn", {}, whileActive([this] { startSmall(); }))),
      bigSnakebtn(addButton("BigSnakeBtn", {}, [this] { askForVideo(); })),
      dontAskSnakebtn(
          addTextButton(" Don't ask again ", {}, whileActive([this] { stopAsking(); }))) {
    addPicture("StartWith_Text", {-210, -170});
    addPicture("HelpTxt", {-190, 60}, 0.8);
}

void PlayOffline::orderButtons() {
    smallSnakebtn.moveTo(smallSnakebtn.width() / 9, -55);
    bigSnakebtn.moveTo(-10 * bigSnakebtn.width() / 9, -55);
    dontAskSnakebtn.moveTo(0, offScreen);
}

void PlayOffline::open() {
    shown = true;
    // Makes the buttons work from this moment, without waiting for fadeInBegan() to do it.
    enableAllButtons();
}

void PlayOffline::start(int points) {
    hiding = true;
    main.playOffline(points, true);
}

void PlayOffline::startBig() {
    // The reward may arrive after another choice has closed the screen, and must not begin a
    // second run.
    if (active())
        start(bigStart);
}

void PlayOffline::startSmall() {
    start(smallStart);
    reportClick(main, "BTN_PlaywithSmallSnake");
    main.services.analytics.progressionEvent(platform::Progression::Start, {"Offline"});
}

void PlayOffline::askForVideo() {
    reportClick(main, "BTN_PlaywithBigSnake");
    main.hooks.showRewardedVideoAd();
}

void PlayOffline::stopAsking() {
    main.run.alwaysPlayOfflineSmall = true;
    start(smallStart);
}

} // namespace gaim
