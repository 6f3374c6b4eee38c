#include "gaim/arena/ScoreTables.h"

#include "gaim/Math.h"

namespace gaim {
namespace {

constexpr double growthFallOff = 2.25;
constexpr double scorePerFood = 15;
// Both tables go on flat for this many points beyond the maximum.
constexpr int spareEntries = 2048;

} // namespace

void ScoreTables::setMscps(int maxPoints) {
    if (maxPoints == mscps_)
        return;
    mscps_ = maxPoints;
    fmlts.clear();
    fpsls = {0};
    for (int i = 0; i < maxPoints; ++i) {
        fmlts.push_back(std::pow(1 - static_cast<double>(i) / maxPoints, growthFallOff));
        fpsls.push_back(fpsls.back() + 1 / fmlts.back());
    }
    fmlts.resize(maxPoints + 1 + spareEntries, double{fmlts.back()});
    fpsls.resize(fmlts.size(), double{fpsls.back()});
}

double ScoreTables::growth(double length) const {
    return fmlts[std::clamp(toInt(length), 0, mscps_ - 1)];
}

int ScoreTables::score(int sct, double fam) const {
    return platform::toIntClamped(std::floor(exactScore(sct, fam)));
}

double ScoreTables::exactScore(int sct, double fam) const {
    const int points = std::clamp(sct, 0, mscps_);
    const double food = fpsls[points] + fam / fmlts[points];
    // The offsets make a new snake, of two points, score 10.
    return (food - 1) * scorePerFood - 5;
}

} // namespace gaim
