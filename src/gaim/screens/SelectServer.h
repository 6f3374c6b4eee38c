#pragma once

#include "gaim/net/protocol/ServerLists.h"
#include "gaim/screens/Screen.h"
#include "gaim/screens/ServerButton.h"

namespace gaim {

/// Lists game servers by their latency, and starts a connection. No button leads here, and nothing
/// fills the list; the connection always picks its own server, whichever row is chosen.
class SelectServer final : public Screen {
public:
    explicit SelectServer(Main& controller);

    /// Lists the IPv4 addresses that are not listed yet, and measures every row.
    void addServerInfo(const std::vector<std::unique_ptr<ServerEntry>>& servers);

    /// Lists the first address of each cluster.
    void addServerInfo2(const std::map<int, ServerCluster>& clusters);

    Btn& selectserversclosebtn;
    Btn& selectserversokbtn; ///< "PLAY".
    Btn& selectserversrefreshbtn;
    Btn& prevserverbtn;
    Btn& nextserverbtn;
    std::vector<ServerButton> ipButtons; ///< The tiles of a page, row by row.

    std::vector<std::unique_ptr<ServerInfo>> serversInfo; ///< The rows, the nearest first.
    int currentPage = 1;
    std::optional<int> currentServer; ///< The chosen row; none for "Auto".

private:
    void orderButtons() override;
    void fadingIn() override;

    void play();
    void turnPage(int by);
    void choose(std::optional<int> row);
    void addRow(const std::string& address, int port);
    void resetPingServers();

    void updatePageInfo();
    std::optional<PingRange> sortServersInfo();
    void drawLabel(display::QuadBatch& batch, const std::string& text, Vec at);

    int maxPage() const;

    /// The index of the row on that tile of the current page, if the list reaches so far.
    std::optional<int> rowOn(int tile) const;

    display::QuadBatch& pages_batch;
    display::QuadBatch& server_selected_batch;
};

} // namespace gaim
