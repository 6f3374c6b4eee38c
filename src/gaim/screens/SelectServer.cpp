/*
 * Shows the known servers in pages of tiles, sorted by measured latency. Adding servers or
 * pressing Refresh starts the probes, and each answer leads back to updatePageInfo(), which sorts
 * the rows again and refills the tiles. Tiles are fixed places and rows move between them, so
 * rowOn() works out afresh which row a tile stands for, both when drawing and when clicked.
 */
#include "gaim/screens/SelectServer.h"

#include "gaim/Backwards.h"
#include "gaim/Main.h"
#include "gaim/render/Recipes.h"

#include <set>

namespace gaim {
namespace {

constexpr int tilesPerPage = 10;
constexpr std::size_t longestIPv4Address = 15;

constexpr TextBtnStyle closeStyle{.tsz = 25};
constexpr TextBtnStyle playStyle{.tsz = 25, .gc1 = 0x50EE09, .gc2 = 0x287406};
constexpr double arrowScale = 0.6;

/// The backdrop.
display::Texture ssbg_t() {
    return display::Texture(recipes::plainBackdrop());
}

} // namespace

SelectServer::SelectServer(Main& controller)
    : Screen(controller, controller.layers.select_server_layer, quickFade, Backdrop{ssbg_t()}),
      selectserversclosebtn(addTextButton("X", closeStyle, whileActive([this] { hiding = true; }))),
      selectserversokbtn(addTextButton("PLAY", playStyle, whileActive([this] { play(); }))),
      selectserversrefreshbtn(addTextButton("Refresh", {}, [this] { resetPingServers(); })),
      prevserverbtn(
          addButton("Arrow_R", {.scale = arrowScale, .mirrored = true}, [this] { turnPage(-1); })),
      nextserverbtn(addButton("Arrow_R", {.scale = arrowScale}, [this] { turnPage(1); })),
      pages_batch(layer.add<display::QuadBatch>()),
      server_selected_batch(layer.add<display::QuadBatch>()) {
    for (int tile = 0; tile < tilesPerPage; ++tile) {
        // The handler keeps the tile, not a row, because paging and sorting change what lies
        // there.
        ipButtons.emplace_back(main.buttons, layer, [this, tile] { choose(rowOn(tile)); });
        adopt(ipButtons.back().btn);
    }
    // Comes after the tiles and text batches are built, as these two calls draw into them.
    choose(std::nullopt);
    updatePageInfo();
}

void SelectServer::orderButtons() {
    for (int tile = 0; tile < tilesPerPage; ++tile) {
        // Two tiles to a row: tile 5 gives row 2, column 1, and so goes to (110, -30).
        const auto [row, column] = std::div(tile, 2);
        ipButtons[tile].btn.moveTo(-110 + 220 * column, -170 + 70 * row);
    }
    // On either side of the middle row of tiles.
    const double arrowY = ipButtons[tilesPerPage / 2].btn.holder.y - nextserverbtn.height() / 2;
    prevserverbtn.moveTo(-230, arrowY);
    nextserverbtn.moveTo(230, arrowY);

    const double right = main.screen.right();
    selectserversokbtn.moveTo(right - 250, 200);
    selectserversrefreshbtn.moveTo(right - 120, 200);
    selectserversclosebtn.moveTo(right - 40, -205);
}

void SelectServer::fadingIn() {
    // Opening enables every button, both arrows included. Once the screen is fully in, this sets
    // the arrows by the page again.
    if (alpha() == 1)
        updatePageInfo();
}

void SelectServer::play() {
    hiding = true;
    main.connection.connect();
}

void SelectServer::turnPage(int by) {
    // May step past either end, as updatePageInfo() brings the number back into range.
    currentPage += by;
    updatePageInfo();
}

void SelectServer::choose(std::optional<int> row) {
    currentServer = row;
    const std::string name = row ? serversInfo[*row]->ipAddress : "Auto";
    drawLabel(server_selected_batch, "Server: " + name, {-150, 190});
}

void SelectServer::addServerInfo(const std::vector<std::unique_ptr<ServerEntry>>& servers) {
    std::set<std::string> listed;
    for (const auto& row : serversInfo)
        listed.insert(row->ipAddress);
    // The insertion fails for an address already in the set, which drops rows listed earlier as
    // well as repeats within the new list. The length is tested first, so a rejected address never
    // enters the set.
    for (const auto& server : backwards(servers))
        if (server->ip.size() <= longestIPv4Address && listed.insert(server->ip).second)
            addRow(server->ip, server->po);
    resetPingServers();
}

void SelectServer::addServerInfo2(const std::map<int, ServerCluster>& clusters) {
    // Every cluster needs at least one address, since front() has no meaning on an empty list.
    // These rows are not probed until the next resetPingServers().
    for (const auto& [id, cluster] : backwards(clusters))
        addRow(cluster.sis.front(), 0);
    updatePageInfo();
}

void SelectServer::addRow(const std::string& address, int port) {
    // Rows are held by pointer, so sorting moves only the pointers and a running probe stays where
    // it is in memory.
    serversInfo.push_back(
        std::make_unique<ServerInfo>(address, port, main.services.tcp, main.services.clock));
}

void SelectServer::resetPingServers() {
    for (const auto& row : serversInfo)
        row->probe.start(row->ipAddress, [this] { updatePageInfo(); });
    // Redraws at once, without waiting for the first answer.
    updatePageInfo();
}

void SelectServer::updatePageInfo() {
    currentPage = std::clamp(currentPage, 1, maxPage());
    // Probes go on answering after the chooser has closed, and a hidden button still takes touches.
    prevserverbtn.setEnabled(shown && currentPage > 1);
    nextserverbtn.setEnabled(shown && currentPage < maxPage());
    drawLabel(pages_batch, std::to_string(currentPage) + "/" + std::to_string(maxPage()),
              {0, -235});

    // Has to come before the loop, which looks rows up by their sorted position.
    const std::optional<PingRange> range = sortServersInfo();
    for (int tile = 0; tile < tilesPerPage; ++tile) {
        const std::optional<int> row = rowOn(tile);
        ipButtons[tile].updateIpButton(main.glyphs, row ? serversInfo[*row].get() : nullptr, range);
    }
}

std::optional<PingRange> SelectServer::sortServersInfo() {
    // Stable, so that rows with equal times do not swap places at each redraw.
    std::ranges::stable_sort(serversInfo, {}, &ServerInfo::pingTime);
    // A binary search, which is right only while rows without a measurement sort behind all
    // measured ones.
    const auto measuredEnd = std::ranges::partition_point(serversInfo, &ServerInfo::measured);
    if (measuredEnd == serversInfo.begin())
        return std::nullopt;
    // With times of 30, 80 and 200 and one row unmeasured, the range is 30 to 200.
    return PingRange{serversInfo.front()->pingTime(), (*std::prev(measuredEnd))->pingTime()};
}

void SelectServer::drawLabel(display::QuadBatch& batch, const std::string& text, Vec at) {
    batch.reset();
    main.glyphs.drawText(text, batch, at, {.size = 22, .align = Align::Centre});
}

int SelectServer::maxPage() const {
    // Rounds up: 23 rows give 32 / 10, so 3 pages. An empty list still has one page, which keeps
    // the limits of the clamp in order.
    return std::max(1, (static_cast<int>(serversInfo.size()) + tilesPerPage - 1) / tilesPerPage);
}

std::optional<int> SelectServer::rowOn(int tile) const {
    // Tile 4 of page 3 is row 24, which a list of 23 rows does not reach.
    const int row = (currentPage - 1) * tilesPerPage + tile;
    return row < std::ssize(serversInfo) ? std::optional(row) : std::nullopt;
}

} // namespace gaim
