/*
 * Sends the game's web requests and passes each reply on: word filters to the name filter,
 * addresses to the server list, pictures to the menu. The replies arrive in callbacks that hold
 * `this`, so the object has to outlive its requests. Apart from the initial data, a request that
 * fails is not repeated. The initial data goes round through `retryAt_`: a failure sets it, and
 * the frame step clears it and asks again.
 */
#include "gaim/net/Downloads.h"

#include "gaim/Main.h"
#include "gaim/net/protocol/DownloadTexts.h"
#include "gaim/net/protocol/InitialData.h"
#include "gaim/screens/Screens.h"
#include "velmo/Text.h"

namespace gaim {
namespace {

constexpr double retryDelayMs = 666;

/// A picture with a side of this many pixels or fewer is a placeholder for "no button today".
constexpr int placeholderSide = 16;

void append(std::vector<std::string>& list, const std::vector<std::string>& entries) {
    list.insert(list.end(), entries.begin(), entries.end());
}

} // namespace

// `got` moves into the callback, since the reply may come after this call has returned. An empty
// reply is still a reply; only a missing one is dropped.
void Downloads::load(const std::string& address, std::function<void(std::string_view)> got) {
    main.services.http.get(address, [got = std::move(got)](const std::optional<std::string>& body) {
        if (body)
            got(*body);
    });
}

void Downloads::loadWordFilters() {
    load(main.locations.downloads.filters, [this](auto reply) { gotFilters(reply); });
}

void Downloads::gotFilters(std::string_view reply) {
    const FilterEntries entries = parseFilters(reply);
    append(main.nameFilter.flt_a, entries.flt_a);
    append(main.nameFilter.flt_g, entries.flt_g);
    append(main.nameFilter.flt_w, entries.flt_w);
}

void Downloads::loadIPs() {
    const DownloadAddresses& from = main.locations.downloads;
    load(from.servers_ipv4, [this](auto reply) { main.servers.internalGotIPfile(reply, false); });
    load(from.servers_ipv6, [this](auto reply) { main.servers.internalGotIPfile(reply, true); });
}

void Downloads::loadExtraButtons() {
    load(main.locations.downloads.extra_buttons, [this](auto reply) { gotExtraButtonData(reply); });
}

void Downloads::gotExtraButtonData(std::string_view reply) {
    const ExtraButtonOffer offer = parseExtraButtons(reply);
    extrabtn_click_url = offer.clickAddress;
    for (const std::string& picture : offer.pictures) {
        // The view is good only during the callback, so the posted step keeps its own copy of the
        // file.
        load(picture, [this](std::string_view file) {
            // Behind the display build, should the picture be here before there is a menu.
            main.stg.post([this, kept = std::string(file)] { loadedExtraButton(kept); });
        });
    }
}

void Downloads::loadedExtraButton(std::string_view file) {
    // Several pictures may be on offer. The first to become a button wins, and later ones are
    // dropped.
    if (main.screens->menu.extrabtn1)
        return;
    auto picture = display::Bitmap::decode(velmo::asBytes(file));
    // The shorter side decides: 16 by 200 is refused, 17 by 17 passes.
    if (!picture || std::min(picture->width(), picture->height()) <= placeholderSide)
        return;
    main.screens->menu.addExtraButton(display::Texture(std::move(*picture)));
    main.resize();
}

void Downloads::loadInitialData() {
    // Does not go through `load`, which would keep a failure to itself.
    main.services.http.get(main.locations.downloads.initial_data,
                           [this](const std::optional<std::string>& body) {
                               if (body)
                                   gotInitialData(*body);
                               else
                                   retryAt_ = main.services.clock.now() + retryDelayMs;
                           });
}

void Downloads::retryWhenDue() {
    if (!retryAt_ || main.clock.ctm < *retryAt_)
        return;
    // Cleared before asking, or each frame would send another request until a reply came.
    retryAt_.reset();
    loadInitialData();
}

void Downloads::gotInitialData(std::string_view reply) {
    // Only the first reply counts, so the lists and the host's items are not handed over twice.
    if (std::exchange(got_initial_data, true))
        return;
    const InitialData data = splitInitialData(reply);
    if (main.flags.is_android || main.flags.is_ios()) {
        const auto field = main.flags.is_android ? data.androidHostData : data.iosHostData;
        if (const auto items = decodeHostData(field))
            main.hooks.gamtd(*items);
    }
    main.servers.internalGotIPfile(data.ipv4List, false);
    main.servers.internalGotIPfile(data.ipv6List, true);
}

} // namespace gaim
