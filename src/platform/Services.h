#pragma once

#include "platform/Ads.h"
#include "platform/Alerts.h"
#include "platform/Analytics.h"
#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/Http.h"
#include "platform/Random.h"
#include "platform/Reachability.h"
#include "platform/Storage.h"
#include "platform/Tcp.h"

namespace platform {

/// Everything that the game asks of the world outside it. All of it outlives the game.
struct Services {
    Clock& clock;
    Random& random;
    Storage& storage;
    Device& device;
    Alerts& alerts;
    Ads& ads;
    Analytics& analytics;
    Reachability& reachability;
    Http& http;
    Tcp& tcp;
};

} // namespace platform
