/*
 * Turns a rendered frame back into a list of named quads that tests can reason about. The
 * constructor brings the app to an empty arena, addPlayer() and addSnake() fill it, and draw()
 * redraws the scene, renders it to the fake GPU and records each quad with its kind, place, size,
 * angle and alpha. The kind is recovered from the texture, by a table built from the game's own
 * records. only() and layersOf() then reduce the resulting Picture.
 */
#include "gaim/render/StillLife.h"

#include "gaim/render/Hud.h"

namespace gaim {
namespace {

struct Known {
    const char* what;
    // Null for text and ground, which are told apart by their texture alone.
    const TextureRecord* record;
};

std::vector<Known> knownTextures(const Textures& t) {
    std::vector<Known> known{{"shadow", t.ksmc_t},          {"eye", t.eye_t},
                             {"big eye", t.jsebi_t},        {"big pupil", t.jsepi_t},
                             {"link", t.antenna_segment_t}, {"border", t.border_t},
                             {"arrow", t.arrow_t}};
    const auto addAll = [&](const char* what, std::span<const Textures::Packed> records) {
        for (const Textures::Packed record : records)
            if (record)
                known.push_back({what, record});
    };
    addAll("cell", t.kmc_ts);
    addAll("glow", t.kmc_add_ts);
    addAll("bulb", t.playbulb_ts);
    addAll("accessory", t.DesignItem_ts);
    addAll("pellet", t.pellet_ts);
    addAll("prey", t.prey_ts);
    return known;
}

} // namespace

Picture only(const Picture& picture, const std::string& what) {
    Picture found;
    std::ranges::copy_if(picture, std::back_inserter(found),
                         [&](const Drawn& drawn) { return drawn.what == what; });
    return found;
}

std::vector<std::string> layersOf(const Picture& picture) {
    std::vector<std::string> layers;
    // Only neighbours are merged, so a kind that comes back later is named again: cell, cell, eye,
    // cell gives cell, eye, cell.
    for (const Drawn& drawn : picture)
        if (layers.empty() || layers.back() != drawn.what)
            layers.push_back(drawn.what);
    return layers;
}

StillLife::StillLife() {
    app.launch();
    support::startRun(app, 2);
    main().resetGame();
    main().hud->hideControls();
    centre = main().rules.centre();
}

Snake& StillLife::addSnake(Vec head, int skin, int points) {
    // The callback turns a distance behind the head into a place, so the points run off to the
    // left of it.
    return *support::addSnake(main(), skin, points, [&](double behind) {
        return head - Vec{behind, 0};
    });
}

Snake& StillLife::addPlayer(int skin, int points) {
    main().world.clear();
    // Without this the zoom would glide from the previous player's value, and sizes on the screen
    // would depend on what was drawn before.
    main().view.gsc = View::zoomUnset;
    addSnake(centre, skin, points);
    // The world has just been cleared, so the snake at the front is the new one.
    main().world.snake = main().world.snakes.front();
    return app.player();
}

Picture StillLife::draw() {
    const std::vector<Known> known = knownTextures(main().textures);
    const auto identify = [&](const platform::DrawCall& call, const platform::Vertex& corner) {
        for (const Known& each : known) {
            const display::Texture& texture = each.record->texture;
            // The top left texture coordinates identify a record only within one sheet, so the GPU
            // texture has to match as well. The comparison is exact, which needs quads whose first
            // corner is the record's own.
            if (texture.coordinates().left == corner.u && texture.coordinates().top == corner.v &&
                &texture.on(gpu) == &call.texture)
                return each;
        }
        // What matches no record is sorted by the size of its texture: glyphs lie on a packed
        // sheet, the ground has a texture of its own.
        const bool packed = support::FakeGpu::textureOf(call).width == TextureSheets::sheetSize;
        return Known{packed ? "text" : "ground", nullptr};
    };

    Picture picture;
    gpu.onDraw = [&](const platform::DrawCall& call) {
        const auto place = [&](const platform::Vertex& vertex) {
            const auto& [a, b, c, d, tx, ty] = call.toStage;
            // Only scale and offset are applied, so this holds for transforms without rotation or
            // shear; a turned quad has its turn in its vertices.
            const Vec pixel{double{a} * vertex.x + tx, double{d} * vertex.y + ty};
            return pixel * main().screen.force_game_scale - main().screen.centre();
        };
        for (const platform::Quad& quad : call.quads) {
            const auto [what, record] = identify(call, quad[0]);
            // Corners 0 and 1 span the top edge and corner 3 is opposite corner 0, so the midpoint
            // of 0 and 3 is the middle of the quad even when it is turned.
            const Vec topEdge = place(quad[1]) - place(quad[0]);
            picture.push_back({.what = what,
                               .record = record,
                               .at = lerp(place(quad[0]), place(quad[3]), 0.5),
                               .width = length(topEdge),
                               .rotation = angleOf(topEdge),
                               .alpha = (quad[0].color >> 24) / 255.0,
                               .additive = call.blend == platform::BlendMode::Additive});
        }
    };
    main().redraw();
    app.stage().render(gpu);
    // The callback refers to local variables, so it must not outlive this call.
    gpu.onDraw = nullptr;
    return picture;
}

} // namespace gaim
