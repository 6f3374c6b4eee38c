#pragma once

#include "gaim/ui/Btn.h"

#include <vector>

namespace gaim {

/// Buttons of which one is chosen; the others are faint. Each stands for a number.
class ChoiceRow {
public:
    /// `foot` is where the middle of the picture's lower edge goes.
    void add(Btn& btn, int value, Vec foot) {
        btn.ii.alignPivot(0.5, 1);
        btn.moveTo(foot.x, foot.y);
        choices_.push_back({&btn, value});
    }

    void highlight(int chosen) {
        for (const auto& [btn, value] : choices_)
            btn->ii.alpha = value == chosen ? 1 : 0.3;
    }

private:
    struct Choice {
        Btn* btn;
        int value;
    };

    std::vector<Choice> choices_;
};

} // namespace gaim
