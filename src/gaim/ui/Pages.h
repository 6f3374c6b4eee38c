#pragma once

#include "platform/Services.h"

#include <string>

namespace gaim {

/// Opens a page in the system's browser, or tells the player in an alert why it cannot.
inline void openPage(const platform::Services& services, const std::string& address) {
    const auto apologise = [&](const char* reason) {
        services.alerts.show({.title = "No Page!", .message = reason, .first = {.label = "OK"}});
    };
    if (address.empty())
        apologise("The address of this page is not set.");
    else if (!services.device.openAddress(address))
        apologise("The page could not be opened.");
}

} // namespace gaim
