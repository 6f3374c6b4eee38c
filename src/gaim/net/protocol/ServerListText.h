#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace gaim {

struct ServerEntry {
    static constexpr double unmeasured = 9999999;

    std::string ip;          ///< Dotted IPv4, or all eight IPv6 groups in square brackets.
    int po = 0;              ///< Game port. A list can name one above 65535, which never connects.
    int ac = 0;              ///< The count that the list gives for the server.
    int wg = 0;              ///< Weight in the pick.
    int clu = 0;             ///< Id of its cluster.
    double ptm = unmeasured; ///< Latency of its cluster at the last pick, in ms.
    bool tainted = false;    ///< A connection to it has timed out.
};

/// The servers of a scrambled list, as far as the text is one.
std::vector<ServerEntry> decodeServerList(std::string_view text, bool isIPv6);

} // namespace gaim
