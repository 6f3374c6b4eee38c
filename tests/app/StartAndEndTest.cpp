/*
 * Runs the real program as a separate process and checks its exit code and what it prints. Help
 * and signals must end it with 0, while a bad option, a missing display or a missing asset must
 * give 1 and a single line that names the cause. Each test has a temporary folder of its own,
 * which also holds the program's data.
 */
#include "app/Program.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <csignal>

namespace app {
namespace {

namespace fs = std::filesystem;
using support::Program;
using testing::HasSubstr;
using Words = std::vector<std::string>;

class StartAndEnd : public testing::Test {
protected:
    /// The real program, in a window that needs no display.
    Program start(const Words& options, const fs::path& program = GLOWCOIL_PROGRAM) const {
        // The program inherits an ignored SIGINT here, so the interrupt test also shows that it
        // takes the signal up again.
        Words command{"env",   "--ignore-signal=INT", "SDL_VIDEODRIVER=offscreen",
                      program, "--data-dir",          files.path() / "data"};
        command.insert(command.end(), options.begin(), options.end());
        return Program(command);
    }

    static void expectFailure(Program program, const std::string& cause) {
        EXPECT_EQ(program.awaitEnd(), 1) << cause;
        EXPECT_THAT(program.errors(), HasSubstr(cause));
        EXPECT_EQ(std::ranges::count(program.errors(), '\n'), 1) << program.errors();
    }

    support::TemporaryFolder files;
};

TEST_F(StartAndEnd, HelpListsTheOptions) {
    Program program = start({"--help"});
    EXPECT_EQ(program.awaitEnd(), 0);
    EXPECT_THAT(program.output(), HasSubstr("--size WxH"));
}

TEST_F(StartAndEnd, ABadCommandLineIsNamedInOneLine) {
    expectFailure(start({"--colour"}), "--colour");
    expectFailure(start({"--seed", "-1"}), "--seed");
    // The last size is 2^32 + 1280 wide, which would pass for 1280 if it were cut to 32 bits.
    for (const char* size : {"1280", "1280x", "0x720", "1280x720x2", "4294968576x720"})
        expectFailure(start({"--size", size}), size);
    expectFailure(start({"--config", files.write("mine.json", R"({"ads": 1})")}), "\"ads\"");
}

TEST_F(StartAndEnd, NoDisplayIsNamedInOneLine) {
    if (fs::exists("/dev/dri"))
        GTEST_SKIP() << "The game might take over this machine's console.";
    // An empty environment names neither a display nor a video driver.
    expectFailure(Program({"env", "--ignore-environment", GLOWCOIL_PROGRAM}), "no display");
}

TEST_F(StartAndEnd, AMissingAssetIsNamedInOneLine) {
    const fs::path program = files.path() / "glowcoil";
    const fs::path assets = files.path() / "assets";
    fs::copy(GLOWCOIL_PROGRAM, program);
    fs::copy(ASSETS_FOLDER, assets, fs::copy_options::recursive);

    // From the last that the game needs to the first.
    for (const fs::path missing : {"textures/GpBg_21.png", "font/LilitaOne.ttf", "config.json"}) {
        // Nothing is put back, so each start lacks the files of the earlier rounds too and must
        // name the one removed last.
        ASSERT_TRUE(fs::remove(assets / missing));
        expectFailure(start({}, program), missing.stem());
    }
}

TEST_F(StartAndEnd, AnInterruptOrATerminationIsAnOrderlyEnd) {
    for (const int signal : {SIGINT, SIGTERM}) {
        // Otherwise the file from the first round would end the wait below at once, and the signal
        // could arrive before the program has started up.
        fs::remove_all(files.path() / "data");
        Program program = start({"--size", "320x180"});
        ASSERT_TRUE(support::eventually([&] { return !files.read("data/game.json").empty(); }))
            << program.errors();
        program.signal(signal);
        EXPECT_EQ(program.awaitEnd(), 0);
        EXPECT_EQ(program.errors(), "");
    }
}

} // namespace
} // namespace app
