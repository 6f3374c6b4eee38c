#pragma once

#include "gaim/screens/SkinTool.h"

namespace gaim {

/// Puts an accessory on the preview snake's head; the chooser's OK then stores it.
/// Its entries are the accessories 0 to 3, and last the one for none.
class AccessoryPicker final : public SkinTool {
public:
    AccessoryPicker(Main& controller, SkinChooser& owner) : SkinTool(controller, owner) {}

    void open();

private:
    double entryScale() const override { return 0.3 * eased(); }
};

} // namespace gaim
