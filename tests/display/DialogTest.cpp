/*
 * Plays touches on alerts and on the ad card and checks which answers are heard and what is drawn.
 * Buttons are found by label and the card's close control by its centre, so the tests hold no
 * layout positions for them. Callbacks made with `note` leave their word in `heard`, which shows
 * which of them ran and in what order.
 */
#include "display/StageFixture.h"

#include <limits>

namespace display {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class DialogTest : public StageFixture {
protected:
    Point button(std::string_view label) const { return alerts.buttonCentre(label).value(); }

    AlertQueue& alerts = overlay.alerts();
    AdCardView& card = overlay.adCard();
};

TEST_F(DialogTest, AlertsWaitTheirTurnAlsoWhenAnAnswerRaisesOne) {
    // This runs while "First" is being answered and "Second" already waits, so "Third" must queue
    // behind it.
    const auto raiseThird = [&] { alerts.show({"Third", "", {"OK", note("third")}}); };
    alerts.show({"First", "Sure?", {"Yes", raiseThird}, {{"No", note("no")}}});
    alerts.show({"Second", "", {"OK"}});

    for (const auto& [title, label] :
         {std::pair{"First", "Yes"}, {"Second", "OK"}, {"Third", "OK"}}) {
        ASSERT_NE(alerts.current(), nullptr);
        EXPECT_EQ(alerts.current()->title, title);
        tap(button(label));
    }
    EXPECT_EQ(alerts.current(), nullptr);
    EXPECT_THAT(heard, ElementsAre("third"));
}

TEST_F(DialogTest, AButtonNeedsOneTouchToBeginAndEndOnIt) {
    alerts.show({"Exit?", "", {"Yes", note("yes")}, {{"No", note("no")}}});
    const Point yes = button("Yes");
    // Both touches end on "Yes" but begin elsewhere, one on the other button and one on no button,
    // so neither counts.
    for (const Point start : {button("No"), Point{5, 5}})
        stage.touchEnded({press(start).id, yes.x, yes.y});

    // While one finger holds "Yes", a tap by a second one on "No" is ignored, and the first can
    // still finish.
    const platform::Touch holding = press(yes);
    tap(button("No"));
    EXPECT_THAT(heard, IsEmpty());
    stage.touchEnded(holding);
    EXPECT_THAT(heard, ElementsAre("yes"));
}

TEST_F(DialogTest, AButtonDimsOnlyWhileTheFingerIsOnIt) {
    alerts.show({"Hello", "", {"OK"}});
    clock.advance(1000);
    const auto dimmed = [&] {
        bool found = false;
        // Samples one corner of the first quad in each draw call; a color other than opaque white
        // counts as dimmed.
        gpu.onDraw = [&](const auto& call) { found |= call.quads[0][0].color != 0xFFFFFFFF; };
        stage.render(gpu);
        return found;
    };
    EXPECT_FALSE(dimmed());
    const platform::Touch touch = press(button("OK"));
    EXPECT_TRUE(dimmed());
    stage.touchMoved({touch.id, 0, 0});
    EXPECT_FALSE(dimmed());
}

TEST_F(DialogTest, OnlyTheCloseControlDismissesTheCard) {
    card.show("Ad", "Watch this", note("hidden"));
    // Hiding from code does not run the callback, so "hidden" is missing from `heard` at the end.
    // A countdown set afterwards must not bring the card back.
    card.hide();
    card.setCountdown(1, 3);
    EXPECT_FALSE(card.shown());

    card.show("Ad", "Watch this", note("dismissed"));
    tap({640, 360});
    EXPECT_TRUE(card.shown());
    tap(card.closeCentre().value());
    EXPECT_FALSE(card.shown());
    EXPECT_THAT(heard, ElementsAre("dismissed"));
}

TEST_F(DialogTest, AnAlertOverTheCardCancelsAPressOnIt) {
    card.show("Ad", "", note("dismissed"));
    const platform::Touch touch = press(card.closeCentre().value());
    alerts.show({"Wait", "", {"OK"}});
    // The press began on the close control before the alert came up, so this release must not
    // dismiss the card.
    stage.touchEnded(touch);
    tap(button("OK"));
    EXPECT_THAT(heard, IsEmpty());
    tap(card.closeCentre().value());
    EXPECT_THAT(heard, ElementsAre("dismissed"));
}

TEST_F(DialogTest, TheCountdownShrinksWithoutUploadsAndSurvivesOddTimes) {
    card.show("Ad", "", {});
    clock.advance(1000);
    const auto quadsAt = [&](double left, double all) {
        card.setCountdown(left, all);
        stage.render(gpu);
        return gpu.quads;
    };
    // Going from 2.9 to 2.1 seconds must draw fewer quads with no new upload.
    const std::size_t early = quadsAt(2.9, 3);
    const int uploads = gpu.uploads;
    EXPECT_LT(quadsAt(2.1, 3), early);
    EXPECT_EQ(gpu.uploads, uploads);

    // A total of 0 would divide 0 by 0, and it must look like a countdown that has run out.
    // Infinite time left looks like a full one.
    EXPECT_EQ(quadsAt(0, 0), quadsAt(-1, 3));
    EXPECT_EQ(quadsAt(std::numeric_limits<double>::infinity(), 3), quadsAt(3, 3));
}

} // namespace
} // namespace display
