/*
 * Turns the progression and ad enumerators into the lower-case words used for them as text,
 * through overloads told apart by the enum type alone.
 */
#pragma once

#include "platform/Analytics.h"

#include <string>

namespace platform {

inline std::string nameOf(Progression status) {
    return status == Progression::Start ? "start" : "complete";
}

inline std::string nameOf(AdAction action) {
    switch (action) {
    case AdAction::Shown: return "shown";
    case AdAction::FailedToShow: return "failed_to_show";
    case AdAction::Clicked: return "clicked";
    case AdAction::RewardReceived: return "reward_received";
    }
    // There is no default case, so this empty name comes back only for a value outside the
    // enumerators listed.
    return {};
}

inline std::string nameOf(AdUnit unit) {
    switch (unit) {
    case AdUnit::RewardedVideo: return "rewarded_video";
    case AdUnit::Interstitial: return "interstitial";
    case AdUnit::Banner: return "banner";
    }
    return {};
}

} // namespace platform
