/*
 * Checks the drawing of the whole scene: the order of the layers, the zoom, the ground tiles,
 * pellets, culling, the border, the steering arrow and the texts of the display. Tests place
 * things in the still arena of StillLife, call draw() and compare the quads with places worked out
 * by onScreen(). Because no time passes there, pellets age only through agePellets(), and the
 * texts are rebuilt when a test raises the flags that ask for it.
 */
#include "gaim/arena/Edibles.h"
#include "gaim/render/Hud.h"
#include "gaim/render/StillLife.h"

namespace gaim {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using testing::UnorderedElementsAre;

class WorldDrawing : public StillLife {
protected:
    /// As a rule, one tick from settling.
    Food& addPellet(Vec place, double fadeIn = 0.9999) {
        Food& food = newFood(main().world, place, 8, FadeIn::Fast, 3, main().rules);
        food.fr = fadeIn;
        return food;
    }

    /// Lets a tick pass for the pellets.
    void agePellets() {
        FrameClock tick(0);
        // The clock is set by hand to one tick, so the pellets age by a known amount and nothing
        // else moves.
        tick.vfr = 1;
        animatePellets(main().world, main().rules, tick);
    }

    void moveHead(Vec step) { app.player().moveHeadTo(app.player().head() + step); }

    void requestScoreLine() {
        main().leaderboard.rank = 7;
        main().leaderboard.snake_count = 500;
        // The flag asks for the line to be rebuilt; the numbers alone would not show.
        main().world.wumsts = true;
    }
};

TEST_F(WorldDrawing, StacksTheArenaFromTheGroundUpToTheArrows) {
    // The scene moves to 300 units inside the border's edge, to bring the border into view. This
    // has to precede addPlayer(), which places the snake at centre.
    centre.x += main().rules.gameRadius98 - 300;
    Snake& player = addPlayer(12);
    Snake& rival = addSnake(centre + Vec{0, 100}, 20);
    player.nick = rival.nick = "Name";
    // Shadows are drawn in among the cells and would break the run of cells into many short
    // layers.
    player.look.has_shadow = rival.look.has_shadow = false;
    // Full boost, so that the glow shows up among the layers.
    player.tsp = player.msp;
    addPellet(centre + Vec{0, -100});
    agePellets();
    newPrey(main().world, 1, centre + Vec{50, -100}, 5, 2, {}, 0).fr = 1;
    main().touches.fingers.add({}).a = 1;
    requestScoreLine();

    const Picture picture = draw();
    EXPECT_THAT(layersOf(picture),
                ElementsAre("ground", "pellet", "prey", "text", "cell", "eye", "cell", "link",
                            "bulb", "eye", "border", "glow", "accessory", "text", "arrow"));
    for (const Drawn& drawn : picture)
        EXPECT_EQ(drawn.additive,
                  drawn.what == "pellet" || drawn.what == "prey" || drawn.what == "glow")
            << drawn.what;
}

TEST_F(WorldDrawing, ZoomsAtOnceForANewRunAndSlowlyAfterThat) {
    for (const auto& [points, zoom] : {std::pair{2, 0.7}, {20, 0.7}, {56, 0.525}, {236, 0.4}}) {
        addPlayer(0, points);
        const Drawn head = only(draw(), "cell").back();
        EXPECT_THAT(head, IsAt(Vec()));
        EXPECT_NEAR(head.width, app.player().lsz * zoom, 0.01) << points << " points";
    }
    // A length of two points calls for a zoom of 0.7, but the view is at 0.4 from the last pass
    // and moves by only 0.0002 in one redraw.
    app.player().sct = 2;
    draw();
    EXPECT_DOUBLE_EQ(main().view.gsc, 0.4002);
}

TEST_F(WorldDrawing, GroundCoversTheScreenAndLiesStillInTheArena) {
    // So long a snake brings the smallest zoom, at which the ground has the most to cover.
    addPlayer(0, 2000);
    const auto phase = [&](const Drawn& tile) {
        // The inverse of onScreen(): it takes a tile's middle back to its place in the arena.
        return main().view.centre() + tile.at * (1 / main().view.gsc);
    };
    const Vec first = phase(draw().front());
    for (const Vec step : {Vec{100, -90}, {100, -90}, {-333, 127}, {5000, 7001}}) {
        moveHead(step);
        const Picture tiles = only(draw(), "ground");
        const Vec slip = phase(tiles.front()) - first;
        // The remainder is the distance to the nearest multiple of the tile's 256 units, so the
        // tiles may shift by whole tiles but not by a part of one. A slip of 255.999 counts as
        // -0.001.
        EXPECT_NEAR(std::remainder(slip.x, 256), 0, 0.01);
        EXPECT_NEAR(std::remainder(slip.y, 256), 0, 0.01);

        const double half = tiles.front().width / 2;
        EXPECT_LE(tiles.front().at.x - half, main().screen.left());
        EXPECT_LE(tiles.front().at.y - half, main().screen.top());
        EXPECT_GE(tiles.back().at.x + half, main().screen.right());
        // Places are measured from the middle of the screen, so the bottom edge is the top edge
        // with its sign changed.
        EXPECT_GE(tiles.back().at.y + half, -main().screen.top());
    }
}

TEST_F(WorldDrawing, EachPelletShowsOnceWhereItLiesUntilItIsGone) {
    addPlayer(0);
    const Vec left = centre + Vec{20, 50};
    const Vec right = centre + Vec{90, 50};
    // This one lies outside the view until the head moves 1500 units towards it near the end.
    const Vec far = centre + Vec{1500, 0};
    Food& eaten = addPellet(left);
    addPellet(right, 0.5);
    addPellet(far);
    const auto pellets = [&] {
        // Each look at the pellets costs one tick, which is why the one that starts at 0.5 is
        // expected at 0.51.
        agePellets();
        return only(draw(), "pellet");
    };

    Picture both = pellets();
    ASSERT_THAT(both, ElementsAre(IsAt(onScreen(left)), IsAt(onScreen(right))));
    EXPECT_NEAR(both[0].width, 70 * 1.35 * 0.7 * main().view.gsc, 0.01);
    EXPECT_NEAR(both[1].alpha, 0.51, 0.01);

    for (int tick = 0; tick < 40; ++tick)
        agePellets();
    both = pellets();
    // After the long wait, only the places are compared and no longer the order.
    EXPECT_THAT(both, UnorderedElementsAre(IsAt(onScreen(left)), IsAt(onScreen(right))));

    swallow(eaten, nullptr);
    // The swallowed pellet is gone after the single tick that this call makes.
    EXPECT_THAT(pellets(), ElementsAre(IsAt(onScreen(right))));

    moveHead({1500, 0});
    EXPECT_THAT(pellets(), ElementsAre(IsAt(Vec())));

    // The next run takes over the batches, but not what they held.
    addPlayer(0);
    addPellet(left);
    const Picture next = pellets();
    EXPECT_THAT(next, ElementsAre(IsAt(onScreen(left))));
}

TEST_F(WorldDrawing, BodyAndNameAreCulledEachOnItsOwn) {
    addPlayer(0);
    // The view has to be worked out for this player before its bodyBox is copied.
    draw();
    const Box box = main().view.bodyBox;
    // The head is 150 units past the right edge, but the snake heads right, so its body reaches
    // back into view.
    const Snake& leaving = addSnake({box.right + 150, centre.y}, 1);
    // This one heads right as well, from 90 units past the left edge, so its body lies still
    // further out. Its name is shown all the same.
    Snake& coming = addSnake({box.left - 90, centre.y}, 2);
    coming.nick = "Abc";

    // Three letters at two quads each. The other snakes have no name, and no score line has been
    // asked for.
    EXPECT_THAT(only(draw(), "text"), SizeIs(2 * 3));
    EXPECT_TRUE(leaving.iiv);
    EXPECT_FALSE(coming.iiv);

    main().settings.shpns = false;
    EXPECT_THAT(only(draw(), "text"), IsEmpty());
}

TEST_F(WorldDrawing, BorderBeginsWhereHeadsDieAndOnlyWhenNear) {
    const ArenaRules& rules = main().rules;
    addPlayer(0);
    // The border appears within 4000 units of gameRadius: at 4001 there is none, and the step of 2
    // below leads to 3999.
    moveHead({0, rules.gameRadius - 4001});
    EXPECT_THAT(only(draw(), "border"), IsEmpty());

    moveHead({0, 2});
    const Picture strips = only(draw(), "border");
    ASSERT_THAT(strips, SizeIs(41));
    // The middle one of the 41 strips lies straight beyond the head. Its centre is 600 units past
    // gameRadius98, half of the 1200 checked below, so the strip starts at that radius.
    EXPECT_THAT(strips[20], IsAt(onScreen(centre + Vec{0, rules.gameRadius98 + 600})));
    EXPECT_NEAR(strips[20].width, 1200 * main().view.gsc, 0.01);
}

TEST_F(WorldDrawing, ArrowGlidesAfterItsFingerAndGoesWithTheSnake) {
    addPlayer(0);
    Finger& finger = main().touches.fingers.add({});
    finger.a = 1;
    finger.tip = {0, 80};
    // The arrow covers a fifth of the remaining way in the second frame: 48 + 0.2 * (80 - 48) =
    // 54.4.
    for (const double y : {48.0, 54.4}) {
        const Picture arrows = only(draw(), "arrow");
        // The picture's middle lies half of 41 units beyond the point that glides.
        ASSERT_THAT(arrows, ElementsAre(IsAt(Vec{0, y + 41 * 0.5})));
        EXPECT_NEAR(arrows[0].rotation, pih, 0.001);
    }
    // The finger is still down, so it is the snake's death alone that removes the arrow.
    app.player().dead = true;
    EXPECT_THAT(only(draw(), "arrow"), IsEmpty());
}

TEST_F(WorldDrawing, OnlyARunShownAsOnlineHasALeaderboardAndABareRank) {
    const auto glyphsIn = [](const display::QuadBatch& batch) { return batch.quads().size() / 2; };
    const Hud& hud = *main().hud;
    addPlayer(0, 2);
    draw();
    EXPECT_EQ(glyphsIn(hud.length_batch), 0) << "it waits for a rank";

    // The two lines of the display are written here as one string, because only the number of
    // glyphs is compared and a line break adds none.
    for (const auto& [online, line] : {std::pair{false, "Your Score : 10Your Rank : 7 / 500"},
                                       {true, "Your Score : 10Your Rank : 7"}}) {
        main().root_mc.IsMultiPlayer = online;
        // Both texts are asked for again in each pass, since the switch of mode is not relied on
        // to rebuild them.
        main().leaderboard.rows_changed = true;
        requestScoreLine();
        draw();
        EXPECT_EQ(glyphsIn(hud.length_batch), std::string_view(line).size());
        EXPECT_EQ(glyphsIn(hud.highscore_batch) > 0, online);
    }
}

} // namespace
} // namespace gaim
