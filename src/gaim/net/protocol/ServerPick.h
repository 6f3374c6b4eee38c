#pragma once

#include "gaim/net/protocol/ServerLists.h"

namespace gaim {

/// Chooses the server for a connection: by weight within the nearest cluster, avoiding those that
/// have timed out; failing that, the nearest busy one of all. There must be at least one server.
ServerEntry& pickServer(ServerLists& servers, platform::Random& random);

} // namespace gaim
