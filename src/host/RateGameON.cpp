/*
 * Decides at start-up whether a rating prompt is due, and acts on the player's answer. Init counts
 * the launch in the RateData store and works out ReadyToRate; ShowRate relies on that result, so
 * Init has to run first. The two button handlers write the answer back to the same store, where
 * the next start finds it.
 */
#include "host/RateGameON.h"

#include "gaim/Math.h"
#include "gaim/ui/Pages.h"

namespace host {
namespace {

constexpr int DAYS_UNTIL_PROMPT = 1;
constexpr int LAUNCHES_UNTIL_PROMPT = 3;

namespace key {
constexpr auto firstLaunch = "date"; ///< In seconds on the local calendar since 1970.
constexpr auto rated = "GameRated";
constexpr auto launches = "launchCount";
constexpr auto firstTime = "Firstime";
} // namespace key

/// 1 on the day of `date`, 0 on the day after, and so on downward.
int getNumberOfDay(double date, double now) {
    constexpr double day = 24 * 60 * 60;
    // Calendar days count, not spans of 24 hours. With a first launch at day 10.9 and now at 11.1,
    // midnight is 10, -1.1 rounds up to -1, and the result is 0.
    const double midnight = std::floor(date / day) * day;
    return platform::toIntClamped(std::ceil((midnight - now) / day) + 1);
}

} // namespace

RateGameON::RateGameON(const platform::Services& services, std::string storeId)
    : services_(services), storeId_(std::move(storeId)),
      RateData(services.storage, "RateGame", services.clock) {}

void RateGameON::Init(std::optional<int> RR) {
    const auto now = static_cast<double>(services_.clock.calendarTime().time_since_epoch().count());
    const auto date = RateData.number(key::firstLaunch);
    int launchCount = 0;
    if (date) {
        // A count that is no number starts over at 0.
        launchCount = gaim::toInt(RateData.number(key::launches).value_or(gaim::unset) + 1);
        RateData.setNumber(key::launches, launchCount);
    } else {
        RateData.setNumber(key::firstLaunch, now);
        RateData.setSo(key::rated, false);
        RateData.setNumber(key::launches, 1);
        RateData.setSo(key::firstTime, false);
    }
    RateData.flush();
    // Successive launches store 1, 2 and 3, so by default the third is the first to pass. On the
    // very first, launchCount is still 0 here.
    ReadyToRate = launchCount >= RR.value_or(LAUNCHES_UNTIL_PROMPT) &&
                  getNumberOfDay(date.value_or(now), now) >= DAYS_UNTIL_PROMPT;
}

void RateGameON::ShowRate() {
    if (!ReadyToRate || RateData.getSo<bool>(key::rated))
        return;
    // Both handlers capture `this` and run later, between frames, so this object must outlive the
    // alert.
    services_.alerts.show(
        {.title = "Rate Us!",
         .message = "If you are enjoying our game,please rate us.!",
         .first = {.label = "Rate Us!", .chosen = [this] { RateUSbutton(); }},
         .second = platform::AlertButton{.label = "Later", .chosen = [this] { Laterbutton(); }}});
}

void RateGameON::RateUSbutton() {
    gaim::openPage(services_, storeId_.empty() ? "" : "market://details?id=" + storeId_);
    RateData.setSo(key::rated, true);
    RateData.flush();
}

void RateGameON::Laterbutton() {
    // From 0, three more launches must be counted before the default rule is met again.
    RateData.setNumber(key::launches, 0);
    RateData.flush();
}

} // namespace host
