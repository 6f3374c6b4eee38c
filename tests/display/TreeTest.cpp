/*
 * Checks the display tree: bounds through nested transforms, stamps in a batch, copies, and how
 * many draw calls a render takes. Most cases put images of 40 by 20 units under the stage's root
 * and then measure them or render to the fake GPU.
 */
#include "display/StageFixture.h"

#include <limits>
#include <numbers>

namespace display {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::FieldsAre;

auto isBox(double left, double top, double right, double bottom) {
    // The slack covers rounding in the transforms.
    const auto near = [](double value) { return DoubleNear(value, 2e-3); };
    return FieldsAre(near(left), near(top), near(right), near(bottom));
}

class TreeTest : public StageFixture {
protected:
    Sprite& root = stage.root();
    Texture texture{Bitmap(80, 40), 2};
};

TEST_F(TreeTest, BoundsFollowEveryTransformBelowTheAncestorHiddenOrNot) {
    root.setScale(1.5);
    Sprite& layer = root.add<Sprite>();
    layer.moveTo(100, 50);
    layer.setScale(2);
    layer.visible = false;
    // With no children, the bounds shrink to a point at the layer's own place.
    EXPECT_THAT(layer.boundsIn(root), isBox(100, 50, 100, 50));

    Image& image = layer.add<Image>(texture);
    image.alignPivot(0.25, 1);
    image.scaleX = -1;
    // The pivot is at (10, 20), so mirrored the image runs from -30 to 10 across and -20 to 0
    // down. Doubled and moved by (100, 50), that is 40 to 120 and 10 to 50.
    EXPECT_THAT(image.boundsIn(root), isBox(40, 10, 120, 50));

    image.rotation = std::numbers::pi / 2;
    EXPECT_THAT(layer.boundsIn(root), isBox(100, -10, 140, 70));
    // The quarter turn swaps the sides, and the root's scale of 1.5 comes in here but not in
    // boundsIn(root): 100 becomes 150 and 140 becomes 210.
    EXPECT_THAT(image.boundsOnStage(), isBox(150, -15, 210, 105));
    // Width and height are in the parent's units: the image's leaves out the layer's scale of 2,
    // while the layer's includes it.
    EXPECT_NEAR(image.width(), 20, 1e-9);
    EXPECT_NEAR(layer.height(), 80, 1e-9);
}

TEST_F(TreeTest, AStampLandsWhereTheImageItselfLiesAtAnyAngle) {
    Image& image = root.add<Image>(texture);
    image.moveTo(7, -3);
    image.alignPivot(0.2, 0.9);
    image.scaleX = -1.5;
    QuadBatch& batch = root.add<QuadBatch>();
    // The angle is in radians, so this passes through more than a hundred turns either way.
    for (image.rotation = -700; image.rotation < 700; image.rotation += 3.7) {
        batch.reset();
        batch.add(image);
        const auto [left, top, right, bottom] = image.boundsIn(root);
        ASSERT_THAT(batch.boundsIn(root), isBox(left, top, right, bottom)) << image.rotation;
    }
}

TEST_F(TreeTest, CopyingAnImageLeavesEachWhereItIsInTheTree) {
    Image& child = root.add<Image>(texture);
    const Image copy = child;
    EXPECT_EQ(copy.parent(), nullptr);
    // Assignment replaces the picture but must keep the parent, or the root would hold a child
    // that does not know it.
    child = Image();
    EXPECT_EQ(child.parent(), &root);
}

TEST_F(TreeTest, ABatchDrawsOnceForEachRunOfOneSheetAndBlendMode) {
    QuadBatch& batch = root.add<QuadBatch>();
    Image glow(texture);
    glow.blend = BlendMode::Additive;
    const Image part(texture.sub({0, 0, 8, 8}));
    // The whole texture and its part share a sheet, so they make a run of 2. The additive stamp
    // breaks it, and the next part starts a new run instead of joining the first, which keeps the
    // order of drawing.
    for (const Image& stamp : {Image(texture), part, glow, part, Image(Texture(Bitmap(1, 1)))})
        batch.add(stamp);

    std::vector<std::size_t> runs;
    gpu.onDraw = [&](const platform::DrawCall& call) { runs.push_back(call.quads.size()); };
    stage.render(gpu);
    // An emptied batch adds nothing to the list on the second render.
    batch.reset();
    stage.render(gpu);
    EXPECT_THAT(runs, ElementsAre(2, 1, 1, 1));
}

TEST_F(TreeTest, WhatCannotShowNeverReachesTheGpu) {
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double infinity = std::numeric_limits<double>::infinity();
    const std::pair<double Image::*, double> cases[] = {
        {&Image::alpha, 0},      {&Image::alpha, -1},          {&Image::alpha, nan},
        {&Image::x, nan},        {&Image::y, -1e300},          {&Image::pivotY, infinity},
        {&Image::scaleX, 1e300}, {&Image::rotation, infinity}, {&Image::rotation, nan},
    };
    for (const auto& [field, value] : cases)
        root.add<Image>(texture).*field = value;
    root.add<Image>(texture).visible = false;
    root.add<Image>(Texture(Bitmap()));

    stage.render(gpu);
    EXPECT_EQ(gpu.drawCalls, 0);
    // The same children must also be left out on the way through a flattened layer.
    root.flatten();
    stage.render(gpu);
    EXPECT_EQ(gpu.drawCalls, 0);
}

TEST_F(TreeTest, AFlattenedLayerIsOneDrawCallUntilItsChildrenChange) {
    // The GPU's count is for the latest render, not a running total.
    const auto drawCalls = [&] {
        stage.render(gpu);
        return gpu.drawCalls;
    };
    const Image& first = root.add<Image>(texture);
    root.add<Image>(texture);
    root.flatten();
    EXPECT_EQ(drawCalls(), 1);
    root.add<Image>(texture);
    // The new child undoes the flattening, so all three are drawn one by one. Removing one below
    // does the same and leaves 2.
    EXPECT_EQ(drawCalls(), 3);
    root.flatten();
    root.remove(first);
    EXPECT_EQ(drawCalls(), 2);
    root.flatten();
    root.removeAll();
    EXPECT_EQ(drawCalls(), 0);
}

} // namespace
} // namespace display
