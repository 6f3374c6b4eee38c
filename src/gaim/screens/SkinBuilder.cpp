#include "gaim/screens/SkinBuilder.h"

#include "gaim/Main.h"
#include "gaim/screens/SkinChooser.h"
#include "gaim/ui/TextButton.h"

namespace gaim {
namespace {

constexpr std::size_t mostSegments = 44;

} // namespace

void SkinBuilder::open() {
    keptWantsCustomSkin_ = main.store.wantsCustomSkin();
    build_segments = readBuildSkinData(main.store.customSkin());
    showDraft();
    shown = true;
    main.store.saveWantsCustomSkin(true);
    addColorButtons();
    addClearButton();
}

void SkinBuilder::addColorButtons() {
    // From the bottom up.
    constexpr std::array rows{24, 24, 26, 27};
    static_assert(rows[0] + rows[1] + rows[2] + rows[3] == lastCustomColor + 1);

    int color = 0;
    double y = 16;
    for (const int count : rows) {
        for (int i = 0; i < count; ++i, ++color)
            addEntry(main.textures.kmc_ts[color]->texture, {55 * (i - (count - 1) / 2.0), y}, pi,
                     [this, color] { append(color); });
        y -= 62;
    }
}

void SkinBuilder::addClearButton() {
    const Action clear = chooser.whileActive([this] {
        build_segments.clear();
        showDraft();
    });
    revertskinbtn = &makeTextBtn(main.buttons, main.glyphs, main.layers.skin_layer, "X", {}, clear);
    // The letter only gives the pill its size; an icon stands in its place.
    display::Sprite& holder = *revertskinbtn->ii.parent();
    holder.children().back()->visible = false;
    auto& icon = holder.add<display::Image>(main.textures.revert_t->texture);
    icon.alignPivot(60.0 / 133, 0.55);
    icon.setScale(0.2);
    holder.alpha = 0;
}

void SkinBuilder::alphaChanged() {
    SkinTool::alphaChanged();
    revertskinbtn->moveTo(-120, 150 + 44 * eased());
    revertskinbtn->holder.alpha = alpha();
}

void SkinBuilder::fadeOutEnded() {
    SkinTool::fadeOutEnded();
    std::exchange(revertskinbtn, nullptr)->kill();
}

void SkinBuilder::append(int color) {
    if (build_segments.size() >= mostSegments)
        return;
    build_segments.push_back(color);
    showDraft();
}

void SkinBuilder::showDraft() {
    wear(getBuildSkinData(build_segments, true, main.services.random));
}

/// Without bytes, the numbered skin. Either way the snake keeps its skin number, which the
/// chooser's OK then keeps.
void SkinBuilder::wear(const BuildSkinData& bytes) {
    Snake& snake = *main.world.snake;
    setSkin(snake.look, snake.look.rcv, bytes, snake.head());
}

/// Wears and stores what was built, else the stored custom skin, else the numbered one.
void SkinBuilder::keep() {
    hiding = true;
    const BuildSkinData bytes = build_segments.empty()
                                    ? main.store.customSkin()
                                    : getBuildSkinData(build_segments, false, main.services.random);
    wear(bytes);
    if (!bytes.empty())
        main.store.saveCustomSkin(bytes);
    main.store.saveWantsCustomSkin(!bytes.empty());
}

/// Puts back the look that was kept before it opened, and what it stored on opening.
void SkinBuilder::cancel() {
    hiding = true;
    main.store.saveWantsCustomSkin(keptWantsCustomSkin_);
    wear(main.store.wornCustomSkin());
}

} // namespace gaim
