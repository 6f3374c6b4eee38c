/*
 * Loads artwork from a folder, draws the other pictures by recipe and queues them all in the
 * texture sheets. generateTextures() hands one Textures through the Generator's group methods,
 * which fill its fields with pointers to the queued records. Those records belong to the sheets,
 * so the sheets must outlive the result, and their textures can be used only after
 * TextureSheets::finishTextures().
 */
#include "gaim/render/Textures.h"

#include "gaim/render/Recipes.h"

#include <string>

namespace gaim {
namespace {

using display::Bitmap;

constexpr int arenaSheet = TextureSheets::arenaSheet;
constexpr int menuSheet = TextureSheets::menuSheet;

/// The darkest colours would not glow, so they borrow the glow of a bright one.
int glowColorOf(int color) {
    // Colour 26 takes the glow of 3. No lender borrows in turn, so one lookup is enough, and each
    // lender has a lower number than its borrower, which bodies() relies on.
    constexpr std::pair<int, int> borrowers[] = {{26, 3}, {29, 9}, {30, 15}, {31, 7}, {32, 4},
                                                 {33, 5}, {34, 0}, {35, 3},  {36, 7}};
    for (const auto& [borrower, lender] : borrowers)
        if (borrower == color)
            return lender;
    return color;
}

class Generator {
public:
    Generator(TextureSheets& sheets, std::filesystem::path artwork)
        : sheets_(sheets), folder_(std::move(artwork)) {}

    void menus(Textures& t, const display::Font& font) {
        constexpr int backdropInset = 4;
        t.Effects_t = clip("Effects");
        t.FoodItem_t = clip("FoodItem");
        t.FoodItem_ts = {clip("FoodItem1"), clip("FoodItem2"), clip("FoodItem3")};
        t.revert_t = clip("revurt");
        t.spn_t = clip("showplayernames");
        t.checkmark_t = clip("checkmock");
        t.WFilters_t = pack(recipes::captioned(art("WFilters"), "Filters", font), menuSheet);
        t.NFilters_t = pack(recipes::captioned(art("NFilters"), "No Filters", font), menuSheet);
        t.Effectsbg_t = pack(recipes::plainBackdrop(), menuSheet, backdropInset);
        t.FoodItembg_t = pack(recipes::plainBackdrop(), menuSheet, backdropInset);
        t.alert_t = pack(recipes::alertBadge(), menuSheet);
        // Unlike the rest of the menu's pictures, this one goes into the arena's sheet.
        t.connect_spinner_t = pack(recipes::spinner());
    }

    void hud(Textures& t) {
        t.arrow_t = pack(recipes::steeringArrow());
        t.joystick_bg_t = pack(recipes::disc(168, 64, 0x808080));
        t.joystick_t = pack(recipes::disc(128, 48, display::white));
        t.minimap_t = pack(recipes::minimap());
        t.myloc_t = pack(recipes::disc(10, 3, display::white));
    }

    /// The artwork holds the cells in palette order, row by row.
    void bodies(Textures& t) {
        constexpr int cellSide = 64;
        constexpr int cellPitch = 68;
        constexpr int firstCell = 2;
        constexpr int glowMargin = 16;
        // 96 pixels: the cell with 16 more on each side, as room for the glow.
        constexpr int glowSide = cellSide + 2 * glowMargin;

        const Bitmap segmants = art("segmants");
        int x = firstCell;
        int y = firstCell;
        for (int color = 0; color < paletteSize; ++color) {
            Bitmap cell(cellSide, cellSide);
            // Drawing the whole artwork shifted by (-x, -y) brings the wanted cell to the origin;
            // what falls outside the 64 by 64 bitmap is cut off.
            cell.draw(segmants, -x, -y);
            // A borrower shares its lender's record, which is already there because the loop
            // counts up. The glow has to be made before the cell is moved into its own record
            // below.
            t.kmc_add_ts[color] = glowColorOf(color) == color
                                      ? pack(recipes::framed(cell, glowSide, glowSide, glowMargin))
                                      : t.kmc_add_ts[glowColorOf(color)];
            t.kmc_ts[color] = pack(std::move(cell));
            x += cellPitch;
            // The middle of the next cell decides. In artwork 274 wide, cells start at 2, 70, 138
            // and 206; one at 274 would have its middle at 306, so the row ends there.
            if (x + cellSide / 2 >= segmants.width()) {
                x = firstCell;
                y += cellPitch;
            }
        }
        t.ksmc_t = pack(recipes::shadowRing());
    }

    void heads(Textures& t) {
        t.eye_t = packApart(recipes::disc(32, 16, display::white));
        t.jsebi_t = pack(recipes::bigEye());
        t.jsepi_t = pack(recipes::bigPupil());
        t.antenna_segment_t = packApart(recipes::antennaLink(), 1);
        for (int number = 1; number <= lastBulb; ++number)
            if (isBulb(number))
                t.playbulb_ts[number] =
                    pack(recipes::framed(art("Icon" + std::to_string(number)), 100, 100, 21));

        const auto accessory = [this](const std::string& name, int width, int height) {
            return pack(recipes::framed(art(name), width, height), menuSheet);
        };
        // Accessory n is entry n + 1, which is how AccessoryPicker finds its pictures.
        t.DesignItem_ts = {accessory("DesignItem0", 100, 100), accessory("DesignItem1", 220, 81),
                           accessory("DesignItem2", 112, 250), accessory("DesignItem3", 94, 300),
                           accessory("DesignItem4", 107, 280)};
    }

    void arena(Textures& t, int foodLook) {
        t.border_t = pack(recipes::borderStrip(), arenaSheet, 2);
        // The arena's sheet has no room for the prey, and a local run never draws any.
        const Textures::Packed picture =
            foodLook == 1
                ? nullptr
                : pack(recipes::framed(art(foodLook == 2 ? "F1" : "F2"), 64, 64), menuSheet);
        // Look 1 gives each colour a prey disc of its own; with another look, all colours point to
        // the one picture.
        for (int color = 0; color < paletteSize; ++color) {
            t.pellet_ts[color] = pack(recipes::disc(70, 11.5, palette[color]));
            t.prey_ts[color] =
                picture ? picture : pack(recipes::disc(80, 14, palette[color]), menuSheet);
        }
    }

private:
    Bitmap art(const std::string& name) const { return Bitmap::load(folder_ / (name + ".png")); }

    Textures::Packed pack(Bitmap bitmap, int sheet = arenaSheet, int inset = 0) {
        return sheets_.prepareTexture(std::move(bitmap), sheet, inset);
    }

    /// For what is drawn so small that its mipmap would reach across the gap to its neighbours.
    Textures::Packed packApart(const Bitmap& bitmap, int inset = 0) {
        // A bitmap 32 wide is framed to 80 and queued with an inset of 24, so its texture is 32
        // wide again and the frame around it stays behind in the sheet.
        constexpr int room = 24;
        return pack(
            recipes::framed(bitmap, bitmap.width() + 2 * room, bitmap.height() + 2 * room, room),
            arenaSheet, room + inset);
    }

    Textures::Packed clip(const std::string& name) {
        return sheets_.prepareTextureFromClip(art(name), 1, menuSheet);
    }

    TextureSheets& sheets_;
    std::filesystem::path folder_;
};

} // namespace

Textures generateTextures(TextureSheets& sheets, const std::filesystem::path& artwork,
                          const display::Font& font, int foodLook) {
    Textures textures;
    Generator generate(sheets, artwork);
    generate.menus(textures, font);
    generate.hud(textures);
    generate.bodies(textures);
    generate.heads(textures);
    generate.arena(textures, foodLook);
    return textures;
}

} // namespace gaim
