/*
 * Drives the app's start-up downloads through a fake HTTP layer, where short names stand in for
 * addresses and each test decides when and with what a request is answered. A test sets its state
 * up, launches, answers requests by name, then reads the result from the name filter, the menu or
 * the fake TCP peers. Answers are given out of order on purpose, since replies may arrive in any
 * order.
 */
#include "gaim/net/server/Wire.h"
#include "support/AppHarness.h"

#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

namespace {

using testing::ElementsAre;

std::string picture(const std::string& name) {
    std::ostringstream bytes;
    bytes << std::ifstream(ASSETS_FOLDER "/textures/" + name + ".png", std::ios::binary).rdbuf();
    return bytes.str();
}

/// The same picture, claiming to be only 16 pixels high.
std::string cutTo16Rows(std::string png) {
    // A PNG opens with 8 signature bytes, then 4 of chunk length, 4 of chunk type and 4 of width,
    // so the big-endian height starts at 8 + 4 + 4 + 4 = 20.
    constexpr std::size_t heightField = 20;
    return png.replace(heightField, 4, std::string{0, 0, 0, 16});
}

struct DownloadsTest : testing::Test {
    DownloadsTest() {
        app.settings.locations.downloads = {"ipv4", "ipv6", "filters", "buttons", "initial"};
    }

    support::AppHarness app;
};

TEST_F(DownloadsTest, EachReplyIsReadByItsOwnRules) {
    app.launch();
    EXPECT_THAT(app.http.requested, ElementsAre("filters", "buttons", "ipv4", "ipv6"));

    std::vector loopback(16, 0);
    loopback.back() = 1;
    app.http.answer("ipv6", wire::serverList({{loopback}}));
    app.http.answer("ipv4", wire::serverList({{{127, 0, 0, 9}}}));
    ASSERT_EQ(app.tcp.peers.size(), 2u);
    EXPECT_EQ(app.tcp.peers[0].host, "[0:0:0:0:0:0:0:1]");
    EXPECT_EQ(app.tcp.peers[1].host, "127.0.0.9");

    // "a b" stands before any heading. The flt_g entry is found even through hyphens, while the
    // flt_w entry matches as a whole word: "toad!" is refused but "toads" passes.
    app.http.answer("filters", "a b\nflt_g:\nslug\nflt_w:\ntoad");
    for (const char* name : {"a  b", "s-l-u-g", "toad!"})
        EXPECT_FALSE(app.main().nameFilter.gdnm(name)) << name;
    EXPECT_TRUE(app.main().nameFilter.gdnm("toads"));
}

TEST_F(DownloadsTest, TheFirstRealPictureBecomesTheButtonForTheLastAddress) {
    app.launch();
    app.http.answer("buttons", "https://none$https://1$https://flat$https://2$"
                               "https://late$https://3$https://good$https://4");
    app.http.answer("https://none", "<html>no picture</html>");
    app.http.answer("https://flat", cutTo16Rows(picture("Title")));
    app.frame();
    EXPECT_FALSE(app.menu().extrabtn1);

    app.http.answer("https://good", picture("Arrow_R"));
    app.http.answer("https://late", picture("Title"));
    app.runFor(1000);
    gaim::Btn* button = app.menu().extrabtn1;
    ASSERT_TRUE(button);
    EXPECT_EQ(button->width(), app.main().pictures->texture("Arrow_R").width());
    EXPECT_EQ(button->holder.alpha, 1);
    EXPECT_LT(app.boundsOf(*button).right, app.main().screen.left());

    // The button rests beyond the left edge of the screen, so it must be moved before a tap can
    // reach it.
    button->centreOn(0, 190);
    app.tap(*button);
    EXPECT_THAT(app.device.opened, ElementsAre("https://4"));
    app.tap(app.menu().playbtn);
    EXPECT_TRUE(button->disabled());
}

TEST_F(DownloadsTest, InitialDataIsAskedForUntilItArrivesAndReadOnce) {
    const std::string reply = wire::initialData(
        {wire::hostData("ios"), wire::hostData("2*android"), wire::serverList({{{127, 0, 0, 9}}})});
    // The reply names "ios" once and "2*android", which counts as two entries; a Kindle build
    // matches neither.
    const std::pair<gaim::BuildFlags, std::vector<std::string>> builds[] = {
        {{.is_android = true}, {"android", "android"}}, {{}, {"ios"}}, {{.is_kindle = true}, {}}};
    for (const auto& [flags, expected] : builds) {
        app.quit();
        app.storage["RateGame"] = {}; // Or its alert would come up, and hold the frames.
        app.flags = flags;
        app.launch();
        std::vector<std::string> items;
        app.main().hooks.gamtd = [&](const std::vector<std::string>& list) { items = list; };

        app.host().loadInitialData();
        EXPECT_EQ(app.http.answer("initial", std::nullopt), 1);
        app.frame(665);
        EXPECT_EQ(app.http.answer("initial", reply), 0);
        app.frame(2);
        app.host().loadInitialData();
        // Two requests are open by now: the retry, which had not yet started 665 ms after the
        // failure, and the second explicit call.
        EXPECT_EQ(app.http.answer("initial", reply), 2);
        EXPECT_EQ(items, expected);
        EXPECT_EQ(app.main().servers.sos.size(), 1u);
    }
}

} // namespace
