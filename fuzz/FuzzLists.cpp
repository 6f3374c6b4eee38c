// Any text as each of the downloads: as it is, and scrambled so that it gets past the first checks.

#include "Require.h"
#include "gaim/net/protocol/DownloadTexts.h"
#include "gaim/net/protocol/InitialData.h"
#include "gaim/net/protocol/ServerPick.h"
#include "gaim/net/server/Wire.h"
#include "platform/local/SeededRandom.h"
#include "support/FakeClock.h"
#include "support/FakeTcp.h"

namespace {

void readTexts(const std::string& text) {
    gaim::parseFilters(text);
    const gaim::ExtraButtonOffer offer = gaim::parseExtraButtons(text);
    // Setting bit 0x20 turns 'H' (0x48) into 'h' (0x68), so either case passes. Only the first
    // character is checked.
    require(offer.clickAddress.empty() || (offer.clickAddress[0] | ' ') == 'h',
            "only web addresses are opened");
    require(gaim::decodeHostData(wire::hostData(text)).has_value(), "sound host data is accepted");
}

void probeAndPick(const std::string& text, const wire::Bytes& bytes) {
    support::FakeTcp tcp;
    support::FakeClock clock;
    // Seeded from the input's size, so that a finding replays with the same replies and picks.
    platform::SeededRandom random(bytes.size());
    gaim::ServerLists servers(tcp, clock, random);

    const gaim::InitialData data = gaim::splitInitialData(text);
    gaim::decodeHostData(data.iosHostData);
    servers.internalGotIPfile(data.ipv4List, false);
    servers.internalGotIPfile(data.ipv6List, true);
    // The raw text may have added servers already, so only the growth from here on is held against
    // the record count.
    const std::size_t before = servers.sos.size();
    servers.internalGotIPfile(wire::scrambledList(bytes), false);
    servers.internalGotIPfile(wire::scrambledList(bytes), true);
    // The same bytes go in as both lists, with 11 bytes to an IPv4 record and 23 to an IPv6 one. A
    // cut-off record at the end adds nothing: 50 bytes make 4 + 2 = 6 servers.
    require(servers.sos.size() - before == bytes.size() / 11 + bytes.size() / 23,
            "every whole record is a server");

    for (support::FakePeer& peer : tcp.peers) {
        peer.accept();
        for (int replies = random.below(5); replies > 0; --replies) {
            clock.advance(random.below(100));
            // Mostly a well-formed 'p' frame, otherwise the fuzzer's own bytes, unframed.
            peer.send(random.chance(0.8) ? wire::framed({'p'}, 4) : bytes);
        }
    }
    // Each pick is tainted before the next, so later picks meet a list that earlier ones have
    // marked.
    for (int attempt = 0; attempt < 8 && !servers.sos.empty(); ++attempt)
        gaim::pickServer(servers, random).tainted = true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(data, data + size);
    readTexts(text);
    probeAndPick(text, {data, data + size});
    return 0;
}
