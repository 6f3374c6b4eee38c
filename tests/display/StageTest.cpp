/*
 * Checks what the stage passes on to the game and what an alert or the ad card keeps from it, by
 * the order of words in `heard`.
 */
#include "display/StageFixture.h"

namespace display {
namespace {

using testing::ElementsAre;
using StageTest = StageFixture;

TEST_F(StageTest, RunsPostedTasksBeforeTheFrameAndTheirOwnBeforeTheNext) {
    stage.post([&] {
        heard.emplace_back("outer");
        stage.post(note("inner"));
    });
    stage.frame();
    // A stopped stage still runs its tasks, but no second "frame" is heard.
    stage.stop();
    stage.frame();
    EXPECT_THAT(heard, ElementsAre("outer", "frame", "inner"));
}

TEST_F(StageTest, StandsStillUnderAnAlertButNotUnderTheCard) {
    overlay.adCard().show("Ad", "", {});
    stage.frame();
    overlay.alerts().show({"Wait", "", {"OK"}});
    // Posted under the alert, the task still runs, while enterFrame stays silent.
    stage.post(note("task"));
    stage.frame();
    EXPECT_THAT(heard, ElementsAre("frame", "task"));
}

TEST_F(StageTest, ATouchStaysWithWhoeverSawItBegin) {
    const platform::Touch inGame = press({10, 10});
    overlay.adCard().show("Ad", "", {});
    const platform::Touch onCard = press({10, 10});
    // This touch began before the card came up, so the game still gets its move and end. The other
    // stays unheard even after the card is hidden.
    stage.touchMoved(inGame);
    stage.touchEnded(inGame);
    overlay.adCard().hide();
    stage.touchMoved(onCard);
    stage.touchEnded(onCard);
    EXPECT_THAT(heard, ElementsAre("begin", "move", "end"));
}

TEST_F(StageTest, TheBackKeyPeelsOffTheAlertThenTheCardThenReachesTheGame) {
    // Back answers with the second button, and the alert goes before the card although the card
    // was shown later. Enter leaves no word at all.
    overlay.alerts().show({"Exit?", "", {"Yes", note("yes")}, {{"No", note("no")}}});
    overlay.adCard().show("Ad", "", note("dismissed"));
    stage.keyPressed(platform::Key::Enter);
    for (int i = 0; i < 3; ++i)
        stage.keyPressed(platform::Key::Back);
    EXPECT_THAT(heard, ElementsAre("no", "dismissed", "key"));
}

} // namespace
} // namespace display
