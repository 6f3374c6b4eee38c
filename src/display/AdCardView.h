#pragma once

#include "display/CountdownCoil.h"
#include "display/Dialog.h"
#include "platform/AdCard.h"

#include <memory>

namespace display {

class AdCardView final : public platform::AdCard {
public:
    explicit AdCardView(const Surface& surface) : surface_(surface) {}

    void show(const std::string& title, const std::string& message,
              std::function<void()> dismissed) override;
    void setCountdown(double secondsLeft, double secondsInAll) override;
    void hide() override { dialog_.reset(); }

    bool shown() const { return dialog_ != nullptr; }

    /// Where to touch to close the card that is up, in stage pixels.
    std::optional<Point> closeCentre() const;

    Dialog* dialog() const { return dialog_.get(); }

private:
    void addCloseControl(Point centre, std::function<void()> dismissed);

    Surface surface_;
    std::unique_ptr<Dialog> dialog_;
    CountdownCoil* coil_ = nullptr; ///< Lives in the dialog.
};

} // namespace display
