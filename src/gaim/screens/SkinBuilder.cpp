#include "gaim/screens/SkinBuilder.h"

#include "gaim/Main.h"
#include "gaim/screens/SkinChooser.h"
#include "gaim/ui/TextButton.h"

namespace gaim {
namespace {

constexpr std::size_t mostSegments = 44;

} // namespace

void SkinBuilder::open() {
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
    wear(0, getBuildSkinData(build_segments, true, main.services.random));
}

void SkinBuilder::wear(int skin, const BuildSkinData& bytes) {
    Snake& snake = *main.world.snake;
    setSkin(snake.look, skin, bytes, snake.head());
}

/// Starts the fade-out, and leaves the snake in what was built, else in the stored custom skin,
/// else in a numbered one. Gives the bytes that it wears.
BuildSkinData SkinBuilder::finish() {
    hiding = true;
    platform::Random& random = main.services.random;
    BuildSkinData bytes = build_segments.empty() ? main.store.customSkin()
                                                 : getBuildSkinData(build_segments, false, random);
    wear(bytes.empty() ? main.store.skin().value_or(random.below(plainSkins)) : 0, bytes);
    return bytes;
}

void SkinBuilder::keep() {
    const BuildSkinData bytes = finish();
    if (!bytes.empty())
        main.store.saveCustomSkin(bytes);
    main.store.saveWantsCustomSkin(!bytes.empty());
}

void SkinBuilder::cancel() {
    finish();
}

} // namespace gaim
