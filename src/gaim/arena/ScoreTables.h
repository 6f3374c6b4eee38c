#pragma once

#include <vector>

namespace gaim {

/// Turns food into length and length into score. The longer a snake, the less length a pellet
/// gives; the score counts the food, so it grows evenly all the same.
class ScoreTables {
public:
    ScoreTables() = default;
    explicit ScoreTables(int maxPoints) { setMscps(maxPoints); }

    /// Builds the tables for snakes that stop growing at `maxPoints`, which is at least 1.
    void setMscps(int maxPoints);

    /// The point count that the tables were built for; 0 before they are.
    int mscps() const { return mscps_; }

    /// Whether the tables have an entry for that point count.
    bool covers(int sct) const { return sct >= 0 && sct < static_cast<int>(fmlts.size()); }

    /// The share of its food that a snake of `length` points, fraction included, turns into length.
    double growth(double length) const;

    /// The score of a snake of `sct` points and the fraction `fam` of the next, rounded down.
    int score(int sct, double fam) const;

    /// The same before it is made a whole number.
    double exactScore(int sct, double fam) const;

private:
    int mscps_ = 0;
    std::vector<double> fmlts; ///< Growth multiplier at each point count.
    std::vector<double> fpsls; ///< Food needed to reach each point count.
};

} // namespace gaim
