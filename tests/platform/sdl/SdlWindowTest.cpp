/*
 * Feeds made-up SDL events to an `SdlWindow` on SDL's offscreen driver, and compares what reaches
 * a `RecordingSink`. `deliver` queues the events, lets the window work through them and takes the
 * recorded lines. Each test gets a fresh window, so touch ids start at 1 again. The last tests
 * turn to `SdlDevice`, whose environment they set themselves.
 */
#include "platform/sdl/SdlWindow.h"

#include "platform/gles/GlesGpu.h"
#include "platform/sdl/RecordingSink.h"
#include "platform/sdl/SdlDevice.h"
#include "support/TemporaryFolder.h"

#include <SDL.h>
#include <gmock/gmock.h>

namespace platform {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// `button` is ignored for motion. `which` names the mouse, and SDL_TOUCH_MOUSEID there marks an
// event that SDL derived from a touch.
SDL_Event mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event event{};
    if (type == SDL_MOUSEMOTION)
        event.motion = {type, 0, 0, which, 0, x, y, 0, 0};
    else
        event.button = {type, 0, 0, which, button, 0, 1, 0, x, y};
    return event;
}

// `x` and `y` are fractions of the window, not pixels: 0.5, 0.5 in a window of 320 by 240 is
// 160,120.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID device = 7) {
    return {.tfinger = {type, 0, device, id, x, y, 0, 0, 1, 0}};
}

SDL_Event key(SDL_Keycode code, Uint16 modifiers = 0, Uint8 repeat = 0) {
    return {.key = {SDL_KEYDOWN, 0, 0, SDL_PRESSED, repeat, 0, 0, {{}, code, modifiers, 0}}};
}

SDL_Event windowChange(Uint8 change) {
    return {.window = {SDL_WINDOWEVENT, 0, 0, change, 0, 0, 0, 0, 0}};
}

/// A 4:3 window: the stage is 320 by 180, below a bar of 30.
class SdlWindowTest : public testing::Test {
protected:
    // Has to happen before the first window is built, since SDL picks its video driver when video
    // starts.
    static void SetUpTestSuite() { setenv("SDL_VIDEODRIVER", "offscreen", 1); }

    std::vector<std::string> deliver(std::initializer_list<SDL_Event> events = {}) {
        // Taken by value because the list holds constant events and `SDL_PushEvent` wants a
        // pointer to a mutable one.
        for (SDL_Event event : events)
            SDL_PushEvent(&event);
        window.deliverEvents(sink);
        return sink.takeLines();
    }

    SdlWindow window{"Test", {320, 240}, false};
    SdlDevice device;
    support::RecordingSink sink;
};

TEST_F(SdlWindowTest, TheLeftButtonIsAFingerWithAFreshIdForEachPress) {
    // The bar of 30 comes off y, so 10,50 becomes 10,20. Motion before a press and the right
    // button leave no line, and 900,5 is held to the stage's edge at 320,0. A press while another
    // is open first ends that one where it was, then begins with a new id.
    EXPECT_THAT(deliver({mouse(SDL_MOUSEMOTION, 5, 50), mouse(SDL_MOUSEBUTTONDOWN, 10, 50),
                         mouse(SDL_MOUSEBUTTONUP, 10, 50, SDL_BUTTON_RIGHT),
                         mouse(SDL_MOUSEMOTION, 900, 5), mouse(SDL_MOUSEBUTTONUP, 20, 60),
                         mouse(SDL_MOUSEBUTTONDOWN, 20, 60), mouse(SDL_MOUSEBUTTONDOWN, 30, 70)}),
                ElementsAre("began 1 at 10,20", "moved 1 at 320,0", "ended 1 at 20,30",
                            "began 2 at 20,30", "ended 2 at 20,30", "began 3 at 30,40"));
}

TEST_F(SdlWindowTest, FingersAreToldApartAndNoPressCountsTwice) {
    // The finger at 0.5, 0.5 is at 160,120 in the window and 160,90 on the stage. The mouse event
    // derived from a touch and the touch derived from a mouse carry special device ids and add
    // nothing, so only two touches begin.
    EXPECT_THAT(
        deliver({finger(SDL_FINGERDOWN, 0, 0.5, 0.5),
                 mouse(SDL_MOUSEBUTTONDOWN, 160, 120, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
                 finger(SDL_FINGERDOWN, 0, 0.1, 0.1, SDL_MOUSE_TOUCHID),
                 finger(SDL_FINGERDOWN, 1, 0.25, 0.25), finger(SDL_FINGERMOTION, 0, 0.75, 0.5),
                 finger(SDL_FINGERUP, 1, 0.25, 0.25)}),
        ElementsAre("began 1 at 160,90", "began 2 at 80,30", "moved 1 at 240,90",
                    "ended 2 at 80,30"));
}

TEST_F(SdlWindowTest, AResizedWindowScalesTheStage) {
    // The height limits the scale: 360 / 180 = 2, so the stage shows as 640 by 360 with (1000 -
    // 640) / 2 = 180 left over on each side. The press lands at (200 - 180) / 2 = 10 and 100 / 2 =
    // 50.
    SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), 1000, 360);
    EXPECT_THAT(deliver({mouse(SDL_MOUSEBUTTONDOWN, 200, 100)}), ElementsAre("began 1 at 10,50"));
    EXPECT_EQ(window.stageSize(), (Size{320, 180}));
    EXPECT_EQ(window.letterbox().shown, (Size{640, 360}));
}

TEST_F(SdlWindowTest, LosingTheFocusEndsEveryTouchAndDeactivates) {
    deliver({mouse(SDL_MOUSEBUTTONDOWN, 10, 50), finger(SDL_FINGERDOWN, 0, 0.5, 0.5)});
    // The window starts out active, so gaining the focus reports nothing. Minimizing after the
    // loss adds no second "asleep", and the late release finds no touch left to end.
    EXPECT_THAT(deliver({windowChange(SDL_WINDOWEVENT_FOCUS_GAINED),
                         windowChange(SDL_WINDOWEVENT_FOCUS_LOST),
                         windowChange(SDL_WINDOWEVENT_MINIMIZED), mouse(SDL_MOUSEBUTTONUP, 0, 0)}),
                ElementsAre("ended 1 at 10,20", "ended 2 at 160,90", "asleep"));
    EXPECT_FALSE(window.isActive());

    // The second "awake" comes from the press alone: it wakes the window without a focus event,
    // and before the touch begins.
    EXPECT_THAT(
        deliver({windowChange(SDL_WINDOWEVENT_FOCUS_GAINED),
                 windowChange(SDL_WINDOWEVENT_FOCUS_LOST), mouse(SDL_MOUSEBUTTONDOWN, 10, 50)}),
        ElementsAre("awake", "asleep", "awake", "began 3 at 10,20"));
}

TEST_F(SdlWindowTest, OnlyEditingKeysRepeatAndOnlyAFieldIsPastedInto) {
    // The repeated Escape is dropped, the repeated Backspace kept, and the letter gives no key at
    // all.
    deliver({key(SDLK_ESCAPE), key(SDLK_ESCAPE, 0, 1), key(SDLK_BACKSPACE, 0, 1), key(SDLK_a)});
    EXPECT_THAT(sink.keys, ElementsAre(Key::Back, Key::Backspace));

    SDL_SetClipboardText("Ann");
    EXPECT_THAT(deliver({key(SDLK_v, KMOD_LCTRL)}), IsEmpty());
    sink.editing = true;
    // V without Ctrl pastes nothing, so the text arrives once.
    EXPECT_THAT(deliver({key(SDLK_v), key(SDLK_v, KMOD_LCTRL)}), ElementsAre("Ann"));
}

TEST_F(SdlWindowTest, DrawsAgainAfterItsContextWasLost) {
    GlesGpu gpu(320, 180);
    window.contextRecreated.connect([&] { gpu.contextRecreated(); });
    deliver();
    window.swap();
    // Leaves the thread without a current context, so the drawing below depends on how the window
    // handles the reset event.
    SDL_GL_MakeCurrent(nullptr, nullptr);
    deliver({{.type = SDL_RENDER_DEVICE_RESET}});
    EXPECT_TRUE(window.needsRepaint());
    EXPECT_EQ(gpu.contextGeneration(), 1);

    // Opaque green reads the same whether red or blue comes first, so the check does not hang on
    // the channel order.
    const std::uint32_t green[] = {0xFF00FF00};
    const Quad corner[] = {
        {{{0, 0, 0, 0, ~0U}, {9, 0, 1, 0, ~0U}, {0, 9, 0, 1, ~0U}, {9, 9, 1, 1, ~0U}}}};
    const auto texture = gpu.createTexture(1, 1, green, false);
    gpu.beginFrame();
    gpu.draw({*texture, BlendMode::Normal, {1, 0, 0, 1, 0, 0}, 1, corner});
    EXPECT_EQ(gpu.readPixels().front(), green[0]);
}

TEST_F(SdlWindowTest, ExitingClosesIt) {
    device.exit();
    // `exit` takes effect with the next delivery, not inside the call.
    EXPECT_FALSE(window.isClosed());
    deliver();
    EXPECT_TRUE(window.isClosed());
}

TEST_F(SdlWindowTest, TheDeviceFallsBackWhereTheSystemKnowsNothing) {
    // The encoding is cut off and the underscore becomes a hyphen. "C" and "POSIX" name no
    // language, so they give "en".
    const std::pair<const char*, const char*> languages[] = {
        {"pt_BR.UTF-8", "pt-BR"}, {"de", "de"}, {"C.UTF-8", "en"}, {"POSIX", "en"}, {"", "en"}};
    // An inherited LANGUAGE could outrank LANG and hide the values set below.
    unsetenv("LANGUAGE");
    for (const auto& [locale, language] : languages) {
        setenv("LANG", locale, 1);
        EXPECT_EQ(device.facts().language, language) << locale;
    }
    EXPECT_EQ(device.facts().dpi, 96);
}

TEST_F(SdlWindowTest, TheDeviceOpensNothingButPages) {
    // The only folder on the PATH holds an `xdg-open` that does nothing and succeeds, so no
    // browser starts and the result depends on the address.
    const support::TemporaryFolder tools;
    permissions(tools.write("xdg-open", "#!/bin/sh\n"), std::filesystem::perms::owner_all);
    setenv("PATH", tools.path().c_str(), 1);

    for (const char* page : {"https://example.test/?a=$(b)", "HTTP://example.test/",
                             "market://details?id=a", "file:///assets/privacy.html"})
        EXPECT_TRUE(device.openAddress(page)) << page;
    for (const char* other : {"", "--help", "/bin/sh", "file:///bin/sh", "file:///bin/sh#.html",
                              "smb://example.test/a.html"})
        EXPECT_FALSE(device.openAddress(other)) << other;
}

} // namespace
} // namespace platform
