#pragma once

#include "platform/net/LoopbackServer.h"

#include <atomic>

namespace support {

std::string reply(int status, const std::string& body, const std::string& headers = "");
std::string plainAddress(const LoopbackServer& server);

/// Answers over TLS, with a certificate that has the right name and that nobody vouches for.
void serveSelfSigned(Client client, std::atomic<bool>& greeted);

} // namespace support
