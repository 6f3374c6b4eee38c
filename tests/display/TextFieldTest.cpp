/*
 * Types into a text field on a scaled overlay clip and checks its text, caret and focus. Taps and
 * keys go in through the stage, as real input would, so a word in `heard` also shows what the
 * field let through to the game. The caret has no accessor here; it is found among the draw calls
 * of a render.
 */
#include "display/StageFixture.h"

namespace display {
namespace {

using testing::ElementsAre;
using enum platform::Key;

class TextFieldTest : public StageFixture {
protected:
    TextFieldTest() {
        clip.moveTo(300, 150);
        clip.setScale(1.5);
        clip.attach();
        field.focusIn.connect(note("in"));
        field.focusOut.connect(note("out"));
    }

    void tapField() { tap(field.boundsOnStage().centre()); }

    void pressKeys(std::initializer_list<platform::Key> keys) {
        for (const platform::Key key : keys)
            stage.keyPressed(key);
    }

    /// In the field's units; nothing while it is not drawn.
    std::optional<double> caretX() {
        // The caret is told from the text by its texture, one pixel wide. Its horizontal shift on
        // the stage, less the clip's place and scale, gives field units.
        std::optional<double> x;
        gpu.onDraw = [&](const platform::DrawCall& call) {
            if (support::FakeGpu::textureOf(call).width == 1)
                x = (call.toStage[4] - clip.x) / clip.scaleX;
        };
        stage.render(gpu);
        // The callback holds a reference to the local x, so it must not outlive this call.
        gpu.onDraw = nullptr;
        return x;
    }

    OverlayClip& clip = overlay.addClip();
    TextField& field = clip.addField({.width = 200, .height = 28, .style = {.size = 16}});
};

TEST_F(TextFieldTest, EditsAtTheCaretAndKeepsToItsRange) {
    stage.textEntered("unfocused");
    tapField();
    // The umlaut, the line break, the tab and the delete character are all dropped.
    stage.textEntered("sn\u00e4\n\take\x7f");
    EXPECT_EQ(field.text(), "snake");

    // Right and Delete do nothing at the end. Two Lefts put the caret after "sna", so Backspace
    // takes the "a", which is then typed again.
    pressKeys({Right, Delete, Left, Left, Backspace});
    stage.textEntered("a");
    // At the start Left and Backspace do nothing, Delete takes the "s" and Right steps past the
    // "n", so the dash makes "n-ake".
    pressKeys({Home, Left, Backspace, Delete, Right});
    stage.textEntered("-");
    pressKeys({End});
    stage.textEntered("!");
    EXPECT_EQ(field.text(), "n-ake!");
    EXPECT_THAT(heard, ElementsAre("in"));
}

TEST_F(TextFieldTest, CopesWithTextThatTheGameSets) {
    field.setText("placeholder");
    // Empties the text while the tap is still giving the field its focus, so a caret meant for
    // "placeholder" must not point past the end.
    field.focusIn.connect([&] { field.setText(""); });
    tapField();
    stage.textEntered(std::string(1'000'000, 'x'));
    EXPECT_LE(field.text().size(), 1000U);

    field.setText("Zo\u00eb");
    // One Backspace has to take the whole last letter, which is two bytes in UTF-8; half of it
    // left behind would spoil the comparison.
    pressKeys({Backspace});
    stage.textEntered("e");
    EXPECT_EQ(field.text(), "Zoe");
}

TEST_F(TextFieldTest, ATouchPutsTheCaretBetweenTheNearestLetters) {
    field.setText("Glowcoil");
    // Aims one unit to the right of the gap after "Glow". The text starts 2 units in, and 1.5 is
    // the clip's scale.
    tap({clip.x + (2 + font.textWidth("Glow", 16) + 1) * 1.5, clip.y + 10});
    stage.textEntered(" ");
    EXPECT_EQ(field.text(), "Glow coil");
}

TEST_F(TextFieldTest, LosesTheFocusInEveryWayThatItShould) {
    // Enter is swallowed, while Back and a touch elsewhere also reach the game. Detaching comes
    // last because nothing attaches the clip again.
    const std::pair<std::function<void()>, std::vector<std::string>> cases[] = {
        {[&] {
             tap({5, 5});
         },
         {"in", "out", "begin", "end"}},
        {[&] { pressKeys({Enter}); }, {"in", "out"}},
        {[&] { pressKeys({Back}); }, {"in", "out", "key"}},
        {[&] { overlay.clearFocus(); }, {"in", "out"}},
        {[&] { clip.detach(); }, {"in", "out"}},
    };
    for (const auto& [leave, expected] : cases) {
        heard.clear();
        tapField();
        // A second tap on a focused field must not announce the focus again, hence the single
        // "in".
        tapField();
        EXPECT_TRUE(stage.wantsText());
        leave();
        EXPECT_FALSE(stage.wantsText());
        EXPECT_EQ(heard, expected);
    }
}

TEST_F(TextFieldTest, LetsTouchesThroughWhileItDoesNotShow) {
    for (const auto& hide : std::vector<std::function<void()>>{
             [&] { clip.alpha = 0; }, [&] { clip.visible = false; }, [&] { clip.detach(); }}) {
        heard.clear();
        // Undoes the case before. A detached clip is not attached again, so that case has to be
        // the last.
        clip.alpha = 1;
        clip.visible = true;
        hide();
        tapField();
        stage.render(gpu);
        EXPECT_THAT(heard, ElementsAre("begin", "end"));
        EXPECT_EQ(gpu.drawCalls, 0);
    }
}

TEST_F(TextFieldTest, TakesNoTypingUnderAnAlert) {
    tapField();
    overlay.alerts().show({"Wait", "", {"OK"}});
    EXPECT_FALSE(stage.wantsText());
    stage.textEntered("x");
    EXPECT_EQ(field.text(), "");
}

TEST_F(TextFieldTest, TheCaretBlinksAndStaysInViewWithoutRedrawingTheText) {
    EXPECT_EQ(caretX(), std::nullopt);
    tapField();
    stage.textEntered(std::string(40, 'W'));
    // Forty letters are wider than the 200 units of the field, so the text scrolls and the caret
    // stops 2 units short of the right edge.
    EXPECT_NEAR(caretX().value(), 198, 0.01);

    const int uploads = gpu.uploads;
    clock.advance(600);
    EXPECT_EQ(caretX(), std::nullopt);
    EXPECT_EQ(gpu.uploads, uploads);

    pressKeys({Home});
    EXPECT_NEAR(caretX().value(), 2, 0.01);
    // Home scrolls the text back to its start, which costs one new upload; the blink before cost
    // none.
    EXPECT_EQ(gpu.uploads, uploads + 1);
}

} // namespace
} // namespace display
