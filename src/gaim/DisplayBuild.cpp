// The one-time build of all that the player sees. Later code only shows, hides and moves it.

#include "gaim/Main.h"
#include "gaim/render/Ground.h"
#include "gaim/render/Hud.h"
#include "gaim/render/SheetPreviews.h"
#include "gaim/render/WorldRenderer.h"
#include "gaim/screens/Screens.h"

namespace gaim {

void Main::loadAssets() {
    pictures = std::make_unique<display::AssetStore>(locations.assets / "textures", pictureDensity);
    // Must exist before rootCreated(), whose call to setBackground() uses it.
    ground = std::make_unique<Ground>(layers.bg_layer, *pictures);
    rootCreated();
}

void Main::rootCreated() {
    hooks.ready();
    display::Sprite& starfield = stg.root(); // All that the game draws.
    starfield.alpha = 0.999;
    starfield.setScale(1 / screen.force_game_scale);
    stg.start();

    hooks.showRate();
    downloads.loadIPs();
    // Comes before the renderer and the HUD, which are handed the textures and glyphs.
    buildTextures();
    setBackground(settings.currentBgIndex);
    renderer = std::make_unique<WorldRenderer>(layers, textures, glyphs, services.random);
    hud = std::make_unique<Hud>(layers.stats_layer, textures, *pictures, glyphs, screen);
    screens = std::make_unique<Screens>(*this);
    store.saveSettingsAlertDone();
    screens->menu.placeNameField();
    // Needs both the screens and the HUD, so it waits until they are made.
    resize();
    // Connected last, because oef() uses the screens, the HUD and the renderer without testing for
    // them. This runs as a posted task and the stage is already started, so the first oef() can
    // follow within the same stage frame.
    stg.enterFrame.connect([this] { oef(); });
}

void Main::buildTextures() {
    textures =
        generateTextures(sheets, locations.assets / "artwork", stg.font(), settings.Fcontrol_mode);
    // The glyphs go into the same sheets, so they are prepared before the sheets are finished, and
    // their images are made after.
    glyphs.prepare(stg.font(), sheets);
    sheets.finishTextures();
    glyphs.makeImages();
    if (!flags.final_build)
        showSheetPreviews(tsbts, sheets);
}

void Main::setBackground(int theme) {
    settings.currentBgIndex = theme;
    ground->setBackground(theme, screen);
}

void Main::resize() {
    layers.all_layer.moveTo(screen.mww2, screen.mhh2);
    screens->menu.orderButtons();
    for (Screen* overlay : screens->overlays())
        overlay->layOut();
    hud->repositionControls(settings.flipped_controls, steering);
}

} // namespace gaim
