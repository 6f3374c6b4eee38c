/*
 * Checks the analytics log, which appends each event as a line of JSON to analytics.jsonl, starts
 * a new file when that one is full, and also hands out the remote values. The fake clock stands
 * still throughout, so the times in the expected lines can be exact.
 */
#include "platform/local/AnalyticsLog.h"

#include "support/FakeClock.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <iostream>

namespace platform {
namespace {

using testing::HasSubstr;

class AnalyticsLogTest : public testing::Test {
protected:
    // The order matters: the folder is built from the files' path, and the log from the folder and
    // the clock.
    support::TemporaryFolder files;
    support::FakeClock clock;
    DataFolder folder{files.path(), std::cerr};
    AnalyticsLog log{folder, clock, std::nullopt};
};

TEST_F(AnalyticsLogTest, WritesEachEventAtOnceAndNoSecret) {
    AnalyticsSetup setup;
    // Both platforms get the same secret, so it would be found whichever setup were written out.
    setup.android = setup.ios = {.build = "1.2.8", .gameKey = "key", .secretKey = "5ec4e7"};
    log.init(setup);
    log.designEvent("ButtonClick:\"Play\"");
    log.progressionEvent(Progression::Complete, {"Offline", "12"});
    log.adEvent(AdAction::RewardReceived, AdUnit::RewardedVideo, "local", "000");

    const std::string written = files.read("analytics.jsonl");
    EXPECT_THAT(written, testing::Not(HasSubstr("5ec4e7")));
    // Only the end is compared, since init() may write a line of its own first. The leading brace
    // and line break show that the events start on a new line.
    EXPECT_THAT(written, testing::EndsWith(R"(}
{"time":1718452800000,"type":"design","name":"ButtonClick:\"Play\""}
{"time":1718452800000,"type":"progression","status":"complete","levels":["Offline","12"]}
{"time":1718452800000,"type":"ad","action":"reward_received","unit":"rewarded_video",)"
                                           R"("network":"local","placement":"000"}
)"));
}

TEST_F(AnalyticsLogTest, StartsAfreshAtAMegabyte) {
    // Leaves 70 bytes up to a million. The line for "fits" takes 53 and brings the file to
    // 999'983; the 58 bytes for "overflows" would pass the limit, so the old file moves to .1
    // first.
    files.write("analytics.jsonl", std::string(999'930, '\n'));
    log.designEvent("fits");
    log.designEvent("overflows");
    EXPECT_THAT(files.read("analytics.jsonl.1").substr(999'930), HasSubstr("fits"));
    EXPECT_EQ(files.read("analytics.jsonl"),
              "{\"time\":1718452800000,\"type\":\"design\",\"name\":\"overflows\"}\n");
}

TEST_F(AnalyticsLogTest, RemoteConfigurationIsReadyOnlyWhenThereIsOne) {
    AnalyticsLog configured(folder, clock, AnalyticsLog::RemoteConfig{{"Continue_Feq", "50"}});
    int statusEvents = 0;
    // Both logs share one counter. That it is still 0 after the second init() also shows that the
    // polls of the first, which has no remote values, announced nothing.
    for (AnalyticsLog* each : {&log, &configured}) {
        each->remoteConfigStatus.connect([&] { ++statusEvents; });
        each->init({});
        EXPECT_EQ(statusEvents, 0);
        // The news comes from a poll, not from within init(), and the second poll does not repeat
        // it.
        each->poll();
        each->poll();
    }
    EXPECT_EQ(statusEvents, 1);
    EXPECT_FALSE(log.isRemoteConfigReady());
    EXPECT_TRUE(configured.isRemoteConfigReady());
    EXPECT_EQ(configured.remoteValue("Continue_Feq"), "50");
    EXPECT_EQ(configured.remoteValue("AdsInSkins"), "");
}

} // namespace
} // namespace platform
