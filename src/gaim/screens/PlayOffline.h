#pragma once

#include "gaim/screens/Screen.h"

namespace gaim {

/// The start-size chooser: a small snake now, or a big one after a video. It closes only by
/// starting a run.
class PlayOffline final : public Screen {
public:
    explicit PlayOffline(Main& controller);

    void open();

    /// The reward for the video. Does nothing once a choice has been made.
    void startBig();

    Btn& smallSnakebtn;
    Btn& bigSnakebtn;
    Btn& dontAskSnakebtn;

private:
    void orderButtons() override;

    void start(int points);
    void startSmall();
    void askForVideo();
    void stopAsking();
};

} // namespace gaim
