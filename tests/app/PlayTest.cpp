#include "app/Program.h"

#include <gmock/gmock.h>

#include <csignal>

namespace app {
namespace {

using support::eventually;
using support::Program;
using testing::HasSubstr;
using Words = std::vector<std::string>;

/// From the centre of a window in which a pixel is a unit.
struct Place {
    int x;
    int y;
};

constexpr Place nameField{0, 5};
constexpr Place settingsButton{-395, -202};
constexpr Place joystickCard{180, -45};
constexpr Place settingsOk{0, 110};
constexpr Place offlineButton{-150, 100};
constexpr Place smallSnakeButton{130, -30};
constexpr Place flipControl{0, -208};
constexpr Place exitAlertYes{-95, 44};

/// The real program on an X server of its own, played with the mouse and the keyboard.
class Play : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(eventually([&] { return server.output().ends_with('\n'); })) << server.errors();
        display = "DISPLAY=:" + std::to_string(std::stoi(server.output()));
    }

    void TearDown() override {
        // Killed, it would leave its socket behind.
        server.signal(SIGTERM);
        server.awaitEnd();
    }

    Program start() const {
        std::filesystem::remove(data.path() / "analytics.jsonl");
        return Program({"env", "SDL_VIDEODRIVER=x11", display, GLOWCOIL_PROGRAM, "--size",
                        "854x480", "--seed", "1", "--data-dir", data.path()});
    }

    void xdotool(const Words& arguments) const {
        Words command{"env", display, "xdotool"};
        command.insert(command.end(), arguments.begin(), arguments.end());
        EXPECT_EQ(Program(command).awaitEnd(), 0);
    }

    void click(Place place) const {
        xdotool({"mousemove", std::to_string(427 + place.x), std::to_string(240 + place.y), "click",
                 "1"});
    }

    /// A screen takes no touches until it has faded in, however long that takes on this machine.
    bool clickUntilReported(Place place, const std::string& event) const {
        return eventually([&] {
            if (data.read("analytics.jsonl").find("ButtonClick:" + event + '"') !=
                std::string::npos)
                return true;
            click(place);
            return false;
        });
    }

    void playAndFlipControls() const {
        ASSERT_TRUE(clickUntilReported(offlineButton, "BTN_Offline"));
        ASSERT_TRUE(clickUntilReported(smallSnakeButton, "BTN_PlaywithSmallSnake"));
        xdotool({"mousemove", "90", "400", "mousedown", "1", "mousemove", "140", "360", "sleep",
                 "0.5", "mouseup", "1"});
        click(flipControl);
    }

    void quit(Program& game) const {
        xdotool({"key", "Escape"});
        click(exitAlertYes);
        EXPECT_EQ(game.awaitEnd(), 0);
        EXPECT_EQ(game.errors(), "");
    }

    // Without -noreset it would start over each time its last client leaves.
    Program server{
        {"Xvfb", "-displayfd", "1", "-screen", "0", "854x480x24", "-nolisten", "tcp", "-noreset"}};
    std::string display;
    support::TemporaryFolder data;
};

TEST_F(Play, FromTheMenuIntoARunAndFindsItAllAgainAtTheNextStart) {
    Program first = start();
    ASSERT_TRUE(eventually([&] { return !data.read("game.json").empty(); })) << first.errors();
    click(nameField);
    xdotool({"type", "Adax"});
    xdotool({"key", "BackSpace"});
    ASSERT_TRUE(clickUntilReported(settingsButton, "BTN_Settings"));
    ASSERT_TRUE(clickUntilReported(joystickCard, "Control_Mode-JoyStick"));
    ASSERT_TRUE(clickUntilReported(settingsOk, "BTN_SettingsOK"));
    ASSERT_NO_FATAL_FAILURE(playAndFlipControls());
    quit(first);
    EXPECT_THAT(data.read("game.json"), HasSubstr(R"("flipped_controls":"yes")"));

    // A run stores the name that is in the field, and a second flip undoes one that was remembered.
    Program second = start();
    ASSERT_NO_FATAL_FAILURE(playAndFlipControls());
    quit(second);
    EXPECT_THAT(data.read("game.json"),
                testing::AllOf(HasSubstr(R"("Nickname":"Ada")"), HasSubstr(R"("control_mode":"3")"),
                               HasSubstr(R"("flipped_controls":"no")")));
}

} // namespace
} // namespace app
