/*
 * Checks how a snake is drawn, by reading back the quads that reach the fake GPU: shadows,
 * colours, boost glow, death, eyes and antenna. Each test places snakes with the StillLife
 * fixture, changes their state directly, and calls draw(), which returns a Picture in drawing
 * order. only() then picks out one kind of quad. A body's cells come tail first, so the code that
 * counts from the head reads them in reverse.
 */
#include "gaim/render/StillLife.h"

namespace gaim {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

using SnakeDrawing = StillLife;

// Alpha is read back from eight bits of the vertex colour, so it can be off by a rounding step.
constexpr double alphaStep = 1.0 / 255;

TEST_F(SnakeDrawing, ShadowsLeadTheBodyByFourAndAreEvenlyDark) {
    addPlayer(0);
    const Picture picture = draw();
    const Picture cells = only(picture, "cell");
    const int count = static_cast<int>(cells.size());

    // The cells come tail first.
    std::vector<double> darkness(count);
    int cellsSoFar = 0;
    for (const Drawn& drawn : picture) {
        cellsSoFar += drawn.what == "cell";
        if (drawn.what != "shadow")
            continue;
        // A quad does not say which cell it belongs to, so the nearest cell is taken as the one
        // that casts the shadow.
        const auto caster = std::ranges::min_element(
            cells, {}, [&](const Drawn& cell) { return length(cell.at - drawn.at); });
        // Alphas are added up for each cell, so the total counts however many shadow quads make it
        // up.
        darkness[caster - cells.begin()] += drawn.alpha;
        if (cellsSoFar > 0) {
            // Indexes count from 0 at the tail. After one cell has been drawn, the next shadow
            // belongs to cell 5, so a shadow never falls on cells that are already there.
            EXPECT_EQ(caster - cells.begin(), cellsSoFar + 4);
        }
    }
    for (int i = 0; i < count; ++i)
        EXPECT_NEAR(darkness[i], i < 4 ? 0 : 0.4, alphaStep) << i << " from the tail";
}

TEST_F(SnakeDrawing, ColoursCountFromTheHeadEvenWhenItIsOutOfView) {
    addPlayer(0, 2);
    // This brings the view up to date for the player, since its bodyBox is read on the next line.
    draw();
    Snake& snake = addSnake({main().view.bodyBox.right + 100, centre.y + 100}, 0, 20);
    snake.look.rbcs = {7, 7, 3, 11, 5};

    Picture cells = only(draw(), "cell");
    // The player lies on the line y = 0 of the screen and the other snake 100 units below it, so
    // this leaves only the latter's cells.
    std::erase_if(cells, [](const Drawn& cell) { return cell.at.y < 1; });
    ASSERT_GT(cells.size(), 20);
    for (const Drawn& cell : std::span(cells).subspan(1)) {
        const double behind = (onScreen(snake.head()).x - cell.at.x) / main().view.gsc;
        // The distance behind the head, in units of the segment spacing, gives the cell's number.
        // Cell 7 takes entry 7 % 5 = 2 of the pattern, which is colour 3.
        const int j = toInt(roundHalfUp(behind / snake.sep));
        EXPECT_GT(behind, 100);
        EXPECT_EQ(cell.record, main().textures.kmc_ts[snake.look.rbcs[j % 5]]) << j;
    }
}

TEST_F(SnakeDrawing, BoostTradesShadowForAGlowThatTurnsWithTheBody) {
    Snake& snake = addPlayer(7);
    EXPECT_THAT(only(draw(), "glow"), IsEmpty());

    // Three quarters of the way from ssp to msp is a boost of 0.75. It scales the glow, and leaves
    // a quarter of the shadow's 0.4, the 0.1 expected at the end.
    snake.tsp = snake.ssp + 0.75 * (snake.msp - snake.ssp);
    const Picture picture = draw();
    const Picture cells = only(picture, "cell");
    const Picture glows = only(picture, "glow");
    // Every third cell from the head has a glow, rounded up: ten cells would have four.
    ASSERT_EQ(glows.size(), (cells.size() + 2) / 3);
    for (int j = 0; j < std::ssize(cells); j += 3) {
        const Drawn& cell = cells.rbegin()[j];
        const Drawn& glow = glows.rbegin()[j / 3];
        EXPECT_THAT(glow, IsAt(cell.at));
        // The glow's picture is 96 pixels wide around a cell of 64, hence the last factor.
        EXPECT_NEAR(glow.width, cell.width * 1.5 * 96 / 64, 0.01);
        EXPECT_NEAR(shortestTurn(glow.rotation, cell.rotation), 0, 0.001);
        EXPECT_NEAR(glow.alpha, 0.75 * (0.5 + 0.5 * std::cos(j / 4.0)), alphaStep);
    }
    EXPECT_NEAR(std::ranges::max(only(picture, "shadow"), {}, &Drawn::alpha).alpha, 0.1, alphaStep);
}

TEST_F(SnakeDrawing, ADyingSnakeFlashesAndAllOfItFades) {
    Snake& snake = addPlayer(36);
    snake.look.accessory = 2;
    snake.dead = true;
    snake.dead_amt = 0.5;

    const Picture picture = draw();
    for (const char* part : {"cell", "link", "bulb", "eye", "accessory"}) {
        ASSERT_FALSE(only(picture, part).empty()) << part;
        for (const Drawn& drawn : only(picture, part))
            EXPECT_NEAR(drawn.alpha, 0.25, alphaStep) << part;
    }
    const Drawn flash = only(picture, "glow").back();
    EXPECT_EQ(flash.record, main().textures.kmc_add_ts[7]);
    // The flash pulses with the progress of death: at 0.5 the cosine of 7.5 is about 0.35, which
    // makes an alpha of about 0.44.
    EXPECT_NEAR(flash.alpha, 0.6 * (0.6 + 0.4 * std::cos(7.5)), alphaStep);
}

TEST_F(SnakeDrawing, EyesSitOnTheSideThatTheHeadFaces) {
    const auto place = [&](double x, double y) { return IsAt(onScreen(centre + Vec{x, y})); };
    Snake& snake = addPlayer(0, 2);
    // A quarter turn makes the eyes look down the screen while the body still heads right, so the
    // pair is spread along x.
    snake.ehang = pih;
    snake.rex = 2;
    const Picture eyes = only(draw(), "eye");
    // The two larger quads come first and the two smaller ones on top of them. The smaller pair
    // has its middle at x = (8 - 4) / 2 = 2, which is rex.
    ASSERT_THAT(eyes, ElementsAre(place(6.5, 6), place(-6.5, 6), place(8, 6.5), place(-4, 6.5)));
    EXPECT_NEAR(eyes[0].width, 12 * 0.7, 0.01);
    EXPECT_NEAR(eyes[2].width, 7 * 0.7, 0.01);

    addPlayer(27, 2);
    const Picture cyclops = draw();
    EXPECT_THAT(only(cyclops, "eye"), IsEmpty());
    EXPECT_THAT(only(cyclops, "big eye"), ElementsAre(place(3, 0)));
    EXPECT_THAT(only(cyclops, "big pupil"), ElementsAre(place(3.15, 0)));
    EXPECT_NEAR(only(cyclops, "cell").back().width, 29 * 1.24 * 0.7, 0.01) << "its head swells";
}

TEST_F(SnakeDrawing, AnAntennaStaysInOnePieceAndComesBackIntoViewStraight) {
    addPlayer(0, 2);
    Snake& snake = addSnake(centre + Vec{0, 100}, 15, 60);
    const auto& nodes = snake.look.antenna->nodes;
    const double linkLength = 4 * snake.sc;
    for (int frame = 0; frame < 30; ++frame) {
        // The head moves 9 units a frame in a direction that keeps turning, to whip the antenna
        // about.
        snake.moveHeadTo(snake.head() + unitVector(frame * 0.4) * 9);
        main().redraw();
        for (std::size_t j = 1; j < nodes.size(); ++j)
            ASSERT_LE(length(nodes[j].position - nodes[j - 1].position), linkLength + 0.001);
    }

    snake.moveHeadTo({main().view.antennaBox.right + 50, centre.y});
    EXPECT_THAT(only(draw(), "bulb"), IsEmpty());
    snake.moveHeadTo(centre);
    EXPECT_THAT(only(draw(), "link"), SizeIs(8));
    // After its absence the antenna has to lie straight out behind the head, with its end ten
    // links to the left, and keep nothing of its former shape.
    EXPECT_LT(length(nodes.back().position - (centre - Vec{10 * linkLength, 0})), 2);
}

} // namespace
} // namespace gaim
