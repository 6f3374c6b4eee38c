/*
 * Shows alerts one at a time, in the order they came. The front of the queue is the alert on
 * screen and stays there until one of its buttons is chosen, so a dialog is up just while the
 * queue has entries. Choosing a button removes that alert, opens the next and then runs the
 * button's callback.
 */
#include "display/AlertQueue.h"

#include "display/DialogLook.h"

#include <algorithm>
#include <utility>

namespace display {

namespace {

constexpr double panelWidth = 420;
constexpr double gapAboveButtons = 20;
constexpr double buttonWidth = 170;
constexpr double buttonHeight = 46;
constexpr double buttonGap = 20;
constexpr double labelSize = 22;
constexpr double labelRoom = buttonWidth - 28;

} // namespace

void AlertQueue::show(platform::Alert alert) {
    waiting_.push_back(std::move(alert));
    if (!dialog_)
        open(waiting_.front());
}

std::optional<Point> AlertQueue::buttonCentre(std::string_view label) const {
    return dialog_ ? dialog_->buttonCentre(label) : std::nullopt;
}

void AlertQueue::open(const platform::Alert& alert) {
    const look::Wording wording(surface_.font, alert.title, alert.message,
                                panelWidth - 2 * look::padding);
    const double height = wording.height() + gapAboveButtons + buttonHeight + 2 * look::padding;
    const Rect panel = Rect::around({}, panelWidth, height);
    dialog_ = std::make_unique<Dialog>(surface_);
    look::addPanel(*dialog_, panel, wording);

    // Built with its bottom edge at 0, so that one move sets it on the panel's lower padding.
    const Rect middle = Rect{-buttonWidth / 2, -buttonHeight, buttonWidth / 2, 0}.moved(
        0, panel.bottom - look::padding);
    // Two buttons are centred at -95 and 95, which leaves the gap of 20 between them; a single one
    // stays in the middle.
    const double spread = alert.second ? (buttonWidth + buttonGap) / 2 : 0;
    addButton(alert.first, middle.moved(-spread, 0), look::mint);
    if (alert.second)
        addButton(*alert.second, middle.moved(spread, 0), look::violet);
}

void AlertQueue::addButton(const platform::AlertButton& button, const Rect& box, Color color) {
    const Font& font = surface_.font;
    // Shrinks a label that is too wide: one of 200 at size 22 gets 22 * 142 / 200 = 15.62. For a
    // shorter one the max makes the ratio 1, so it keeps 22.
    const double size =
        labelSize * labelRoom / std::max(font.textWidth(button.label, labelSize), labelRoom);
    const auto paint = [&](Canvas& canvas) {
        const auto [x, y] = box.centre();
        look::paintButton(canvas, box, color);
        canvas.drawText(font, button.label, {x, y - font.lineHeight(size) / 2},
                        {size, look::indigo, Align::Centre});
    };
    // The callback is copied because closeCurrent removes the alert that `button` belongs to.
    dialog_->addButton(button.label, box, paint, [this, chosen = button.chosen] {
        // The queue has moved on before the callback runs, so an alert shown from it lines up
        // behind those waiting, or opens at once if there are none.
        closeCurrent();
        if (chosen)
            chosen();
    });
}

void AlertQueue::closeCurrent() {
    dialog_.reset();
    waiting_.pop_front();
    if (!waiting_.empty())
        open(waiting_.front());
}

} // namespace display
