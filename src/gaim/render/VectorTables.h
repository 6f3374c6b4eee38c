#pragma once

#include "gaim/Math.h"

#include <vector>

namespace gaim {

/// Angles and lengths of short vectors, looked up: nearly every piece of a drawn body is one.
class VectorTables {
public:
    VectorTables();

    double angleOf(Vec v) const {
        // The shorter the vector, the finer the grid on which it is looked up.
        for (const auto& [reach, scale] : grids)
            if (v.x >= -reach && v.x < reach && v.y >= -reach && v.y < reach)
                return at2lt[cell(toInt(std::floor(scale * v.x)) + side / 2,
                                  toInt(std::floor(scale * v.y)) + side / 2)];
        return gaim::angleOf(v);
    }

    double lengthOf(Vec v) const {
        const double x = std::abs(v.x);
        const double y = std::abs(v.y);
        return x < 15 && y < 15 ? dist16t[cell(toInt(16 * x), toInt(16 * y))] : length(v);
    }

private:
    struct Grid {
        double reach;
        double scale;
    };

    static constexpr int side = 256;
    static constexpr Grid grids[] = {{4, 32}, {8, 16}, {16, 8}, {127, 1}};

    static int cell(int x, int y) { return y * side + x; }

    std::vector<double> at2lt;   ///< The angle of each cell about the middle one.
    std::vector<double> dist16t; ///< The length to the middle of each cell, 16 cells to a unit.
};

} // namespace gaim
