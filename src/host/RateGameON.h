#pragma once

#include "gaim/store/LocalStore.h"
#include "platform/Services.h"

#include <optional>
#include <string>

namespace host {

/// Asks for a rating at start-up: from the third launch on, and only on the day of the first.
/// It keeps count in a store of its own, "RateGame".
class RateGameON {
public:
    RateGameON(const platform::Services& services, std::string storeId);
    RateGameON(const RateGameON&) = delete;
    RateGameON& operator=(const RateGameON&) = delete;

    /// Counts this launch. `RR`, a "rate rule", takes the place of the three launches.
    void Init(std::optional<int> RR = std::nullopt);

    /// Shows the alert, if it is due.
    void ShowRate();

private:
    void RateUSbutton();
    void Laterbutton();

    const platform::Services services_;
    std::string storeId_;
    gaim::LocalStore RateData;
    bool ReadyToRate = false; ///< The day and the number of launches are right.
};

} // namespace host
