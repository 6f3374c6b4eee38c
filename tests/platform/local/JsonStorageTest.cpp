/*
 * Checks that stores kept as JSON files hold on to their content through flushes, damaged files, a
 * missing folder, a full disk and a killed process. A store named "game" lives in game.json, and
 * opening it again shows what has really reached the disk. Warnings go to a string stream, one to
 * a line, so that they can be counted.
 */
#include "platform/local/JsonStorage.h"

#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <sstream>
#include <thread>

namespace platform {
namespace {

using namespace std::string_literals;

class JsonStorageTest : public testing::Test {
protected:
    std::unique_ptr<Store> open() { return storage.open("game"); }
    long warningCount() const { return std::ranges::count(warnings.str(), '\n'); }

    // Each of these is built from the ones above it, so the order must stay.
    support::TemporaryFolder files;
    std::ostringstream warnings;
    DataFolder folder{files.path(), warnings};
    JsonStorage storage{folder};
};

TEST_F(JsonStorageTest, WritesOnAFlushAndAtTheEnd) {
    auto store = open();
    store->set("name", "Ann"s);
    store->set("custom", false);
    store->set("skin", Bytes{0, 255});
    EXPECT_EQ(store->get("name"), StoreValue("Ann"s));
    // A value that is set can be read back at once, but it stays in memory until a flush.
    EXPECT_EQ(files.read("game.json"), "");

    store->flush();
    // The keys come out sorted, not in the order they were set.
    EXPECT_EQ(files.read("game.json"), "{\"custom\":false,\"name\":\"Ann\",\"skin\":[0,255]}\n");

    store->set("name", "no UTF-8: \xFF"s);
    // The old store writes when it is destroyed, so it must go first. A plain `store = open()`
    // would read the file before that write.
    store.reset();
    store = open();
    EXPECT_EQ(store->get("name"), StoreValue("no UTF-8: \uFFFD"s));
    EXPECT_EQ(store->get("custom"), StoreValue(false));
    EXPECT_EQ(store->get("skin"), StoreValue(Bytes{0, 255}));
    EXPECT_EQ(warningCount(), 0);
}

TEST_F(JsonStorageTest, ValuesOfOtherKindsReadAsMissing) {
    // None of these is a text, a truth value or a list of whole numbers from 0 to 255.
    files.write("game.json", R"({"a": 3, "b": [256], "c": [-1], "d": [1.5], "e": {}, "f": null})");
    const auto store = open();
    for (const char* key : {"a", "b", "c", "d", "e", "f", "absent"})
        EXPECT_EQ(store->get(key), StoreValue()) << key;
}

TEST_F(JsonStorageTest, EveryDamagedFileIsKept) {
    // The first is cut off within a text; the second is sound JSON but not an object.
    for (const char* damaged : {R"({"best_score": "12)", "[]"}) {
        files.write("game.json", damaged);
        // The store is a temporary, destroyed and thus written at the end of this statement.
        open()->set("name", "Ann"s);
        EXPECT_EQ(open()->get("name"), StoreValue("Ann"s));
    }
    EXPECT_EQ(files.read("game.json.damaged"), R"({"best_score": "12)");
    EXPECT_EQ(files.read("game.json.damaged.2"), "[]");
    EXPECT_EQ(warningCount(), 2);
}

TEST_F(JsonStorageTest, AFileThatCannotBeReadIsNotReplaced) {
    // A link to itself is unreadable even for root.
    std::filesystem::create_symlink("game.json", files.path() / "game.json");
    open()->set("name", "Ann"s);
    EXPECT_TRUE(std::filesystem::is_symlink(files.path() / "game.json"));
    EXPECT_EQ(warningCount(), 1);
}

TEST_F(JsonStorageTest, RunsOnWithOneWarningWithoutAFolder) {
    // A plain file stands where the parent folder should be, so the data folder cannot be made.
    DataFolder impossible(files.write("a file", "") / "data", warnings);
    JsonStorage homeless(impossible);
    // The two stores share the folder and its single warning, and keep their values in memory.
    for (const char* name : {"game", "RateGame"}) {
        const auto store = homeless.open(name);
        store->set("name", "Ann"s);
        store->flush();
        EXPECT_EQ(store->get("name"), StoreValue("Ann"s));
    }
    EXPECT_EQ(warningCount(), 1);
}

TEST_F(JsonStorageTest, AFullDiskLeavesTheOldContentUntilThereIsRoom) {
    const StoreValue longName = std::string(1000, 'n');
    const auto store = open();
    store->set("name", "Ann"s);
    store->flush();
    store->set("name", longName);

    rlimit roomy{};
    getrlimit(RLIMIT_FSIZE, &roomy);
    // A limit of 100 bytes per file plays the full disk. Only the soft limit is lowered, so that
    // it can be raised again.
    const rlimit full{100, roomy.rlim_max};
    // By default this signal ends the process. Ignored, it lets the write fail with an error
    // instead.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    store->flush();
    setrlimit(RLIMIT_FSIZE, &roomy);
    EXPECT_EQ(open()->get("name"), StoreValue("Ann"s));
    EXPECT_EQ(warningCount(), 1);

    // Nothing has been set since the failed flush, so that flush must have kept the value as still
    // to be written.
    store->flush();
    EXPECT_EQ(open()->get("name"), longName);
}

TEST_F(JsonStorageTest, AKillDuringAFlushLeavesTheOldOrTheNewContent) {
    // The contents differ in letter and length, so a mixture or a cut-off file equals neither.
    const StoreValue contents[] = {std::string(20'000, 'a'), std::string(30'000, 'b')};
    open()->set("text", contents[0]);
    const auto store = open();

    for (int round = 0; round < 60; ++round) {
        const pid_t writer = fork();
        ASSERT_NE(writer, -1);
        // In the child fork() gives 0, so it writes until it is killed; the parent skips the loop.
        for (unsigned turn = 1; writer == 0; ++turn) {
            store->set("text", contents[turn % 2]);
            store->flush();
        }
        // The kill moves from 2 ms to almost 18 ms over the rounds, to hit different moments of a
        // write.
        std::this_thread::sleep_for(std::chrono::microseconds(2000 + 270 * round));
        kill(writer, SIGKILL);
        // The child must be gone before the file is read.
        waitpid(writer, nullptr, 0);

        const StoreValue found = open()->get("text");
        ASSERT_TRUE(found == contents[0] || found == contents[1]) << "round " << round;
    }
}

} // namespace
} // namespace platform
