#pragma once

#include "gaim/ui/Btn.h"
#include "gaim/ui/Fade.h"

#include <vector>

namespace gaim {

class Main;
class SkinChooser;

/// A tool inside the skin chooser. Its entries grow in as the chooser's own buttons fade away, and
/// exist only while it is shown.
class SkinTool : public Fade {
public:
    /// How far the preview snake has slid down to make room.
    double previewDrop() const { return 120 * eased(); }

    std::vector<Btn*> entries;

protected:
    SkinTool(Main& controller, SkinChooser& owner);

    double eased() const { return easeInOut(alpha()); }
    virtual double entryScale() const = 0;

    void addEntry(display::Texture picture, Vec centre, double rotation, Action picked);

    void alphaChanged() override;
    void fadeOutEnded() override;

    Main& main;
    SkinChooser& chooser;
};

} // namespace gaim
