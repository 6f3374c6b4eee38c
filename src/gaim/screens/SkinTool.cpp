/*
 * Crossfades the entries of a tool with the chooser's own buttons. Entries start transparent,
 * follow the fade's alpha, and are killed when the fade-out ends, so a tool has to add them anew
 * each time it opens.
 */
#include "gaim/screens/SkinTool.h"

#include "gaim/Main.h"
#include "gaim/screens/SkinChooser.h"

namespace gaim {
namespace {

constexpr double fadeRate = 0.015; ///< In one tick.

} // namespace

// At 0.015 a tick, a full fade lasts about 67 ticks.
SkinTool::SkinTool(Main& controller, SkinChooser& owner)
    : Fade(1 / fadeRate), main(controller), chooser(owner) {}

void SkinTool::addEntry(display::Texture picture, Vec centre, double rotation, Action picked) {
    Btn& entry = main.buttons.makeBtn(main.layers.skin_layer, std::move(picture), {0.01},
                                      chooser.whileActive(std::move(picked)));
    entry.ii.alignPivot(0.5, 0.5);
    entry.ii.rotation = rotation;
    entry.ii.alpha = 0;
    entry.moveTo(centre.x, centre.y);
    entries.push_back(&entry);
}

void SkinTool::alphaChanged() {
    for (Btn* btn : {&chooser.buildskinbtn, &chooser.selectcosmeticbtn, &chooser.prevskinbtn,
                     &chooser.nextskinbtn, &chooser.Back_Skin_Btn})
        btn->ii.alpha = 1 - alpha();
    for (Btn* entry : entries) {
        entry->ii.setScale(entryScale());
        entry->ii.alpha = alpha();
    }
}

void SkinTool::fadeOutEnded() {
    for (Btn* entry : entries)
        entry->kill();
    // The killed buttons must not stay in the list, or the next alphaChanged() would still use
    // them.
    entries.clear();
}

} // namespace gaim
