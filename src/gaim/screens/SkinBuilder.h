#pragma once

#include "gaim/screens/SkinTool.h"
#include "gaim/skins/BuildSkinData.h"

namespace gaim {

/// Lays a custom skin, segment by segment, from the palette. Its entries are the colours.
class SkinBuilder final : public SkinTool {
public:
    SkinBuilder(Main& controller, SkinChooser& owner) : SkinTool(controller, owner) {}

    /// Carries on from the stored custom skin.
    void open();

    /// Closes it, and stores what was built.
    void keep();

    /// Closes it, and puts back what was worn before.
    void cancel();

    Btn* revertskinbtn = nullptr; ///< Clears the segments.

private:
    double entryScale() const override { return 0.75 * alpha(); }
    void alphaChanged() override;
    void fadeOutEnded() override;

    void addColorButtons();
    void addClearButton();
    void append(int color);
    void showDraft();
    void wear(const BuildSkinData& bytes);

    std::vector<int> build_segments;   ///< Colour numbers, from the head toward the tail.
    bool keptWantsCustomSkin_ = false; ///< Whether the custom skin was worn when it opened.
};

} // namespace gaim
