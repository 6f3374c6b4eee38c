/*
 * Checks that packed rectangles keep their sizes, stay on the sheet and keep their distance. One
 * test leaves plenty of room and expects wide gaps; the other fills the sheet exactly and expects
 * the smallest gap.
 */
#include "display/RectanglePacker.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <limits>

namespace display {
namespace {

// Two rectangles are as far apart as the largest of their four side distances, which is negative
// when they overlap. With a at x 0, b at x 11 and both 10 wide in one row, that is 11 - 0 - 10 =
// 1. Fewer than two rectangles give the largest int.
int narrowestGap(const std::vector<RectanglePacker::Placed>& placed) {
    int narrowest = std::numeric_limits<int>::max();
    for (const auto& [idA, a] : placed)
        for (const auto& [idB, b] : placed)
            if (idA != idB)
                narrowest =
                    std::min(narrowest, std::max({a.x - b.x - b.width, b.x - a.x - a.width,
                                                  a.y - b.y - b.height, b.y - a.y - a.height}));
    return narrowest;
}

TEST(RectanglePacker, PlacesEachIdAtItsSizeAndSpreadsOutWhereThereIsRoom) {
    // Widths run from 10 to 59 and heights from 10 to 49; id 100 is 10 by 30.
    const auto sizeOf = [](int id) { return std::pair{10 + id * 7 % 50, 10 + id * 13 % 40}; };
    RectanglePacker packer(512, 512, 1);
    for (int id = 100; id < 200; ++id)
        packer.insert(sizeOf(id).first, sizeOf(id).second, id);

    const auto placed = packer.pack();
    EXPECT_EQ(placed.size(), 100U);
    EXPECT_GE(narrowestGap(placed), 4);
    for (const auto& [id, rect] : placed) {
        EXPECT_EQ(std::pair(rect.width, rect.height), sizeOf(id));
        EXPECT_LE(std::max(rect.x + rect.width, rect.y + rect.height), 512);
    }
}

TEST(RectanglePacker, FillsTheSheetToItsEdgesAndLeavesOutTheRest) {
    // 10 + 1 + 10 is 21, so two by two fit with no margin at the border, and the fifth is left
    // out.
    RectanglePacker packer(21, 21, 1);
    for (int id = 0; id < 5; ++id)
        packer.insert(10, 10, id);
    const auto placed = packer.pack();
    EXPECT_EQ(placed.size(), 4U);
    EXPECT_EQ(narrowestGap(placed), 1);
}

} // namespace
} // namespace display
