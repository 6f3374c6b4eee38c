#pragma once

#include "support/AppHarness.h"

#include <gtest/gtest.h>

// What a player would see on the screen.
namespace support {

/// The characters in a batch, in the order drawn; a '|' marks each move to another line.
inline std::string textIn(AppHarness& app, const display::QuadBatch& batch) {
    struct Glyph {
        char character;
        platform::Vertex corner;
    };
    std::vector<Glyph> glyphs;
    for (char c = ' '; c <= '~'; ++c) {
        display::QuadBatch sample;
        app.main().glyphs.drawText({&c, 1}, sample, {}, {});
        glyphs.push_back({c, sample.quads().front()[0]});
    }

    std::string text;
    const auto quads = batch.quads();
    // Every glyph is stamped twice.
    for (std::size_t i = 0; i < quads.size(); i += 2) {
        const platform::Vertex& corner = quads[i][0];
        if (i > 0 && std::abs(corner.y - quads[i - 1][0].y) > 1)
            text += '|';
        for (const Glyph& glyph : glyphs)
            if (glyph.corner.u == corner.u && glyph.corner.v == corner.v)
                text += glyph.character;
    }
    return text;
}

/// Waits for the menu, which must be all there and start a run at a touch.
inline void expectWorkingMenu(AppHarness& app) {
    ASSERT_TRUE(app.runUntil([&] { return app.atMenu() && !app.screens().victory.fading(); }));
    const gaim::Main& main = app.main();
    EXPECT_TRUE(main.world.snakes.empty());
    EXPECT_TRUE(main.layers.login_layer.visible && main.layers.login_layer.alpha == 1);
    const display::OverlayClip& nickname = main.nickname.clip;
    EXPECT_TRUE(nickname.attached() && nickname.visible && nickname.alpha == 1);
    EXPECT_EQ(app.stage().overlay().shownFields().size(), 1u);
    EXPECT_FALSE(app.screens().victory.savemsgbtn.holder.visible);
    for (const gaim::Btn* button : app.menu().buttonSet())
        EXPECT_TRUE(button->holder.visible && button->holder.alpha == 1 && !button->disabled());
    EXPECT_TRUE(app.menu().alert_ii.visible);

    app.tap(app.menu().playbtn);
    EXPECT_TRUE(main.run.single_player);
}

} // namespace support
