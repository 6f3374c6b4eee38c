#pragma once

#include "display/Dialog.h"
#include "platform/Alerts.h"

#include <deque>
#include <memory>

namespace display {

/// Shows alerts one after the other.
class AlertQueue final : public platform::Alerts {
public:
    explicit AlertQueue(const Surface& surface) : surface_(surface) {}

    void show(platform::Alert alert) override;

    /// The alert that is up, if any.
    const platform::Alert* current() const {
        return waiting_.empty() ? nullptr : &waiting_.front();
    }

    /// Where to touch for that button of the current alert, in stage pixels.
    std::optional<Point> buttonCentre(std::string_view label) const;

    Dialog* dialog() const { return dialog_.get(); }

private:
    void open(const platform::Alert& alert);
    void addButton(const platform::AlertButton& button, const Rect& box, Color color);
    void closeCurrent();

    Surface surface_;
    std::deque<platform::Alert> waiting_; ///< The first is up.
    std::unique_ptr<Dialog> dialog_;
};

} // namespace display
