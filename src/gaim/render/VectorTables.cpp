/*
 * Works out both tables once, so that a later lookup costs an index instead of an arctangent or
 * square root.
 */
#include "gaim/render/VectorTables.h"

namespace gaim {

VectorTables::VectorTables() : at2lt(std::size_t{side} * side), dist16t(at2lt.size()) {
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            at2lt[cell(x, y)] = std::atan2(y - side / 2, x - side / 2);
            dist16t[cell(x, y)] = length({x + 0.5, y + 0.5}) / 16;
        }
    }
}

} // namespace gaim
