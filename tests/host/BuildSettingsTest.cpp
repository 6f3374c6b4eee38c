/*
 * Checks how the build settings are put together from the config.json of an assets folder and an
 * optional file of overrides laid over it. Most tests load the real assets from ASSETS_FOLDER, so
 * values such as the build numbers must be changed here when they change there. A fault in the
 * overrides is thrown as a std::runtime_error that starts with the path of the file.
 */
#include "host/BuildSettings.h"

#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

namespace host {
namespace {

using testing::StrEq;
using testing::ThrowsMessage;

BuildSettings loadWith(const std::string& overrides) {
    const support::TemporaryFolder folder;
    // The result is built before the local folder is destroyed, so the file is still there while
    // it is read.
    return loadBuildSettings(ASSETS_FOLDER, folder.write("mine.json", overrides));
}

TEST(BuildSettings, AsShippedNothingIsAskedOfTheNetwork) {
    const BuildSettings settings = loadBuildSettings(ASSETS_FOLDER);
    const gaim::DownloadAddresses& from = settings.locations.downloads;
    // The joined text is empty only if each of the six addresses is, so one comparison covers them
    // all.
    EXPECT_EQ(from.servers_ipv4 + from.servers_ipv6 + from.filters + from.extra_buttons +
                  from.initial_data + settings.locations.store_page,
              "");
    EXPECT_FALSE(settings.remote_config);
    EXPECT_FALSE(settings.ads.interstitials);
}

TEST(BuildSettings, OverridesChangeOnlyWhatTheyName) {
    // The endpoint serves the downloads that have no address of their own: filters keeps the one
    // given here, while servers_ipv6 falls back to the endpoint.
    const BuildSettings settings = loadWith(R"({
        "endpoint": "https://all.test/", "downloads": {"filters": "https://filters.test/"},
        "privacy_page": "https://privacy.test/", "ads": {"rewarded_seconds": 0.5},
        "analytics": {"ios": {"secret_key": "abc"}},
        "remote_config": {"Continue_Feq": 50, "AdsInSkins": "0"}})");

    EXPECT_EQ(settings.locations.downloads.filters, "https://filters.test/");
    EXPECT_EQ(settings.locations.downloads.servers_ipv6, "https://all.test/");
    EXPECT_EQ(settings.locations.privacy_page, "https://privacy.test/");
    EXPECT_EQ(settings.ads.rewarded_seconds, 0.5);
    // Objects are merged key by key at each depth. Naming rewarded_seconds leaves app_key alone,
    // and a new secret_key leaves the build beside it.
    EXPECT_EQ(settings.ads.app_key, "000000000");
    EXPECT_EQ(settings.ios_analytics.secretKey, "abc");
    EXPECT_EQ(settings.ios_analytics.build, "0.1.0");
    EXPECT_EQ(settings.android_analytics.build, "1.2.8");
    // A number is turned into text, so 50 arrives as "50", just like a value written as text.
    EXPECT_EQ(settings.remote_config,
              (std::map<std::string, std::string>{{"Continue_Feq", "50"}, {"AdsInSkins", "0"}}));
}

TEST(BuildSettings, ThePrivacyPageIsTheOneAmongTheAssets) {
    const support::TemporaryFolder folder;
    // The space and the # have to be escaped in the page's address, since a bare # would begin a
    // fragment and cut the path short. An empty object is enough of a config.json to load.
    const auto assets = folder.write("my games #1/config.json", "{}").parent_path();
    const std::string page = loadBuildSettings(assets).locations.privacy_page;
    EXPECT_THAT(page, testing::StartsWith("file:///"));
    EXPECT_THAT(page, testing::EndsWith("/my%20games%20%231/privacy.html"));
}

TEST(BuildSettings, AFaultIsNamedWithItsFile) {
    // Each content is paired with the fault it must give. The first is 20 bytes long and its text
    // never closes, so the fault lies at byte 20. Nested settings are named by their path, with
    // dots between the keys.
    const std::pair<const char*, const char*> faults[] = {
        {R"({"secret_key": "abc)", "malformed JSON at byte 20"},
        {"[]", "must hold one JSON object"},
        {R"({"endpoint": 1})", R"("endpoint" must be a text)"},
        {R"({"ads": true})", R"("ads" must be an object)"},
        {R"({"ads": {"interstitials": "yes"}})", R"("ads.interstitials" must be true or false)"},
        {R"({"ads": {"rewarded_seconds": "3"}})", R"("ads.rewarded_seconds" must be a number)"},
        {R"({"remote_config": {"a": []}})", R"("remote_config.a" must be a text or a number)"},
        {R"({"analytics": {"ios": {"key": ""}}})", R"("analytics.ios.key" is not a setting)"},
    };
    const support::TemporaryFolder folder;
    const auto expectFault = [](const std::filesystem::path& file, const std::string& fault) {
        // The whole message is compared, so both the path and the wording are fixed.
        EXPECT_THAT([&] { loadBuildSettings(ASSETS_FOLDER, file); },
                    ThrowsMessage<std::runtime_error>(StrEq(file.string() + ": " + fault)));
    };
    for (const auto& [content, fault] : faults)
        expectFault(folder.write("mine.json", content), fault);
    // Overrides that are asked for must exist: an absent file is a fault, not an empty set of
    // overrides.
    expectFault(folder.path() / "absent.json", "cannot be read");
    expectFault(folder.path(), "cannot be read");
}

} // namespace
} // namespace host
