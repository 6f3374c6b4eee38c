/*
 * Shows an ad as a panel with a title, a message, a countdown coil and a round close button. The
 * dialog owns all of these, and its presence is what tells that a card is up. Countdown updates
 * that come after the card has closed are ignored.
 */
#include "display/AdCardView.h"

#include "display/DialogLook.h"

#include <numbers>
#include <utility>

namespace display {

namespace {

constexpr double panelWidth = 480;
constexpr double coilGap = 14;

constexpr const char* closeLabel = "Close";
constexpr double closeRadius = 20;
constexpr double closeInset = 10; ///< Of its centre, from the panel's corner.
constexpr Rect crossBar{-11, -2.5, 11, 2.5};

} // namespace

void AdCardView::show(const std::string& title, const std::string& message,
                      std::function<void()> dismissed) {
    const look::Wording wording(surface_.font, title, message, panelWidth - 3 * look::padding);
    // The doubled part is the coil's full height plus the padding above the wording and below the
    // coil.
    const double height = wording.height() + coilGap + 2 * (CountdownCoil::reach + look::padding);
    const Rect panel = Rect::around({}, panelWidth, height);
    dialog_ = std::make_unique<Dialog>(surface_);
    look::addPanel(*dialog_, panel, wording);

    coil_ = &dialog_->content().add<CountdownCoil>(*dialog_, surface_.font);
    coil_->y = panel.bottom - look::padding - CountdownCoil::reach;
    addCloseControl({panel.right - closeInset, panel.top + closeInset}, std::move(dismissed));
}

void AdCardView::setCountdown(double secondsLeft, double secondsInAll) {
    // The coil goes with its dialog while coil_ keeps the old address, so the dialog has to be
    // tested first.
    if (dialog_)
        coil_->set(secondsLeft, secondsInAll);
}

std::optional<Point> AdCardView::closeCentre() const {
    return dialog_ ? dialog_->buttonCentre(closeLabel) : std::nullopt;
}

void AdCardView::addCloseControl(Point centre, std::function<void()> dismissed) {
    const Rect box = Rect::around(centre, 2 * closeRadius, 2 * closeRadius);
    // Captures locals by reference, so it can't be used once this method has returned.
    const auto paint = [&](Canvas& canvas) {
        const Path bar = Path::roundedRectangle(crossBar, crossBar.height());
        look::paintButton(canvas, box, look::violet);
        canvas.translate(centre.x, centre.y).rotate(std::numbers::pi / 4).fill(bar, look::indigo);
        // The turns add up: 45 degrees for the first bar, then 90 more for the second, which makes
        // the cross.
        canvas.rotate(std::numbers::pi / 2).fill(bar, look::indigo);
    };
    dialog_->addButton(closeLabel, box, paint, [this, dismissed = std::move(dismissed)] {
        // Hiding comes first, so that a card shown from within the callback stays up.
        hide();
        if (dismissed)
            dismissed();
    });
}

} // namespace display
