/*
 * Joins the display tree and the overlay above it. New touches and keys go to the overlay first,
 * and what it does not take is emitted to listeners. The owner of a touch is settled when it
 * begins.
 */
#include "display/Stage.h"

#include "display/RenderState.h"

#include <algorithm>
#include <utility>

namespace display {

Stage::Stage(int width, int height, const Font& font, const platform::Clock& clock)
    : width_(width), height_(height), font_(font), overlay_({{width, height}, font, clock}) {}

void Stage::post(std::function<void()> task) {
    tasks_.push_back(std::move(task));
}

void Stage::frame() {
    // Swapped out first, so a task that posts another leaves this list alone, and the new one
    // waits for the next frame.
    for (const auto& task : std::exchange(tasks_, {}))
        task();
    // An alert holds the frame events back; the ad card does not.
    if (started_ && !overlay_.alerts().current())
        enterFrame.emit();
}

void Stage::render(platform::Gpu& gpu) {
    gpu.beginFrame();
    root_.render({gpu});
    overlay_.render({gpu});
}

void Stage::touchBegan(const platform::Touch& touch) {
    if (overlay_.touchBegan(touch))
        return;
    // Remembered so that its moves and its end go to listeners even if a dialog has opened since.
    gameTouches_.push_back(touch.id);
    touchBegin.emit(touch);
}

void Stage::touchMoved(const platform::Touch& touch) {
    if (std::ranges::count(gameTouches_, touch.id) > 0)
        touchMove.emit(touch);
    else
        overlay_.touchMoved(touch);
}

void Stage::touchEnded(const platform::Touch& touch) {
    if (std::erase(gameTouches_, touch.id) > 0)
        touchEnd.emit(touch);
    else
        overlay_.touchEnded(touch);
}

void Stage::keyPressed(platform::Key key) {
    if (!overlay_.keyPressed(key))
        keyDown.emit(key);
}

void Stage::textEntered(std::string_view text) {
    overlay_.textEntered(text);
}

void Stage::activeChanged(bool active) {
    (active ? activate : deactivate).emit();
}

bool Stage::wantsText() const {
    return overlay_.typingField() != nullptr;
}

} // namespace display
