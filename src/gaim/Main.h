#pragma once

#include "display/AssetStore.h"
#include "display/Stage.h"
#include "gaim/BuildConfig.h"
#include "gaim/Hooks.h"
#include "gaim/HostState.h"
#include "gaim/Run.h"
#include "gaim/arena/Leaderboard.h"
#include "gaim/arena/Steering.h"
#include "gaim/arena/View.h"
#include "gaim/arena/World.h"
#include "gaim/net/Connection.h"
#include "gaim/net/Downloads.h"
#include "gaim/net/protocol/ServerLists.h"
#include "gaim/render/Glyphs.h"
#include "gaim/render/Layers.h"
#include "gaim/render/LogicalScreen.h"
#include "gaim/render/Textures.h"
#include "gaim/store/GameStore.h"
#include "gaim/ui/Buttons.h"
#include "gaim/ui/NameFilter.h"
#include "gaim/ui/PillField.h"
#include "gaim/ui/TouchInput.h"
#include "platform/Services.h"
#include "velmo/censor/Censor.h"

#include <memory>

namespace gaim {

class Ground;
class Hud;
class WorldRenderer;
struct Screens;

/// How the end of a run is put to the player.
struct ResultWording {
    double logoScale;
    const char* afterScore;
    const char* beforeBest;
};

/// The game's one controller. It owns all state, starts up, and orders the frame; the rules
/// themselves are functions of the structs below, in the folders that declare them.
class Main {
public:
    /// Builds the display before the stage's next frame. Throws when an asset is missing.
    Main(display::Stage& stage, HostState& host, const platform::Services& outside,
         BuildFlags buildFlags, Locations places);
    Main(const Main&) = delete;
    Main& operator=(const Main&) = delete;
    ~Main();

    // Runs.cpp

    /// Starts a local run, unless one is under way or a screen is in the way.
    void playOffline(int startLength, bool continueAllowed);

    /// Makes the typed name that of the run; on iOS only if it is clean.
    void takeNickname();

    /// Starts the join transition, in which the menu zooms away.
    void showGame();

    /// Fixes the player's score, keeps the best, and starts the wait for the menu.
    void concludeRun(const ResultWording& wording);

    /// Starts the death transition without the wait that follows a death.
    void returnAtOnce();

    /// Empties the world and forgets the run.
    void resetGame();

    /// Replaces the menu with a still snake in that skin.
    /// The camera starts `cameraLead` units behind its head.
    Snake& showPlayScene(int skin, double cameraLead);

    /// Ends that preview, and has the menu fade in at once.
    void hidePlaySceneLayer();

    /// The skin chooser or the theme chooser is up.
    bool previewing() const;

    /// Whether a name passes both the downloaded lists and the word filter.
    bool isCleanName(const std::string& name) const;

    // Frame.cpp

    /// Draws the arena and the HUD as they stand: the last step of every frame.
    void redraw();

    // DisplayBuild.cpp

    void setBackground(int theme);

    /// Places every control.
    void resize();

    // The world outside
    display::Stage& stg; ///< The stage.
    HostState& root_mc;  ///< The host's side of things.
    const platform::Services services;
    const BuildFlags flags;
    const Locations locations;
    const platform::DeviceFacts device;
    const bool is_mac;           ///< A desktop Mac: never paused, and touches come in half pixels.
    const std::string blanknick; ///< What a nameless player is called, in the device's language.
    Hooks hooks;
    GameStore store;

    // The game
    Settings settings;
    FrameClock clock;
    Run run;
    ArenaRules rules;
    World world;
    Leaderboard leaderboard;
    View view;
    Steering steering;
    NameFilter nameFilter;
    bool rendering_paused = false; ///< The app is in the background.

    // The network
    Downloads downloads;
    ServerLists servers;
    Connection connection;

    // The display
    const LogicalScreen screen;
    Layers layers;
    Buttons buttons;
    TouchInput touches;
    PillField nickname;
    PillField victoryMessage; ///< For the winner of a game on a server.
    display::Sprite& tsbts;   ///< Holds the previews of the texture sheets.

    // Made by the display build
    std::unique_ptr<display::AssetStore> pictures;
    TextureSheets sheets;
    Textures textures;
    Glyphs glyphs;
    std::unique_ptr<Ground> ground;
    std::unique_ptr<WorldRenderer> renderer;
    std::unique_ptr<Hud> hud;
    std::unique_ptr<Screens> screens;

private:
    // Main.cpp
    void installRewardHooks();
    void onStageActive();
    void onStageDeactivate();

    // DisplayBuild.cpp
    void loadAssets();
    void rootCreated();
    void buildTextures();

    // Runs.cpp
    void endSinglePlayer();

    // Frame.cpp
    void oef(); ///< "On enter frame".
    void advanceClock();
    void animateHud();
    void retryRequests();
    void tendControls();
    void runTransitions();
    void advanceWorld();
    void advanceSnakes();
    void aimCamera();
    void redrawHud();

    velmo::Censor censor_;
};

} // namespace gaim
