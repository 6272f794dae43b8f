/*
 * Builds the furniture of a house, one function to a piece, from shapes measured in metres. A
 * piece stands on y = 0 with its front towards +Z. Small helpers place shapes by their underside
 * and combine into larger ones, such as couches, chests of drawers and kitchen units. What is seen
 * and what is solid are kept apart: a board is only drawn, a bulk is only solid, and a solid board
 * is both. Closed pieces get one or two plain bulks, while those with room inside or beneath, such
 * as the wardrobe and the loft bed, rely on solid boards.
 */
#include "content/models/furniture/furniture.h"

#include "content/models/furniture/fittings.h"
#include "content/models/furniture/ornaments.h"

namespace blorvik::furniture {

using namespace palette;

namespace {

constexpr Paint kOak = patterned(kWood, Pattern::Wood);
constexpr Paint kWalnut = patterned(kBrown, Pattern::Wood);
constexpr Paint kEnamel = glowing(glossy(kWhite, .5), .15);
constexpr Paint kSteel = glossy(kSilver, 1);

/// The place of a shape of that size whose underside is at `base`.
Place resting(Vec3 size, Vec3 base) {
    // A box is placed by its middle, so half the height is added: .1 tall on a base of .5 gives
    // .55.
    return {.at = base + kUp * (size.y / 2)};
}

void addBoard(Model& m, Vec3 size, const Paint& paint, Vec3 base = Vec3{0}) {
    m.box(size, paint, resting(size, base));
}

void addSolidBoard(Model& m, Vec3 size, const Paint& paint, Vec3 base = Vec3{0}) {
    m.block(size, paint, resting(size, base));
}

void addPadding(Model& m, Vec3 size, const Paint& paint, Vec3 base = Vec3{0}) {
    // The rounding is .42 of the thinnest side, under half so that opposite corners do not meet,
    // and stops growing at .22 m: a cushion .18 thick gets .076, a fridge .092.
    m.roundedBox(size, std::min({size.x, size.y, size.z, .22F}) * .42F, paint, resting(size, base));
}

void addBulk(Model& m, Vec3 size, Vec3 base = Vec3{0}) {
    m.solid(size, resting(size, base));
}

/// Four legs, at plus and minus `corner`.
void addLegs(Model& m, Vec2 corner, float height, float thickness, const Paint& paint) {
    m.mirrored([&] {
        for (float z : {-corner.y, corner.y}) addBoard(m, {thickness, height, thickness}, paint, {corner.x, 0, z});
    });
}

/// A grid of doors or drawers, each with a handle, over a face whose middle is `at`.
void addFronts(Model& m, Vec2 size, glm::ivec2 grid, Vec3 at, const Paint& paint) {
    const Vec2 cell = size / Vec2{grid};
    for (int i = 0; i < grid.x * grid.y; ++i) {
        // Counts row by row from the bottom left. The .5 finds the middle of a cell, and taking
        // off half the size centres the grid. On a face of 1.58 by .61 with 3 by 2 fronts, i = 4
        // is column 1, row 1, and lands at x = 0, y = .1525.
        const Vec3 middle = at + Vec3{(Vec2{i % grid.x, i / grid.x} + .5F) * cell - size / 2.0F, 0};
        m.box({cell - .05F, .04}, paint, {.at = middle});
        m.box({.13, .035, .05}, glossy(kGold), {.at = middle + Vec3{0, cell.y * .15, .03}});
    }
}

void addChestOfDrawers(Model& m, Vec3 size, glm::ivec2 grid, const Paint& body, const Paint& fronts) {
    addLegs(m, Vec2{size.x, size.z} / 2.0F - .09F, .12, .08, body);
    addBoard(m, size - Vec3{.06, .18, .06}, body, {0, .12, 0});
    addBoard(m, {size.x, .06, size.z}, body, {0, size.y - .06, 0});
    // The body's front lies .03 behind the edge of the top, hence the z. On a chest .85 high the
    // fronts cover .15 to .76, which is .03 clear of the body's lower and upper ends.
    addFronts(m, {size.x - .12, size.y - .24}, grid, {0, size.y / 2 + .03, size.z / 2 - .03}, fronts);
    addBulk(m, size);
}

void addCouch(Model& m, int seats, Color cloth) {
    constexpr float kSeat = .74F;
    const float width = seats * kSeat;
    addLegs(m, {width / 2 + .08, .32}, .1, .1, kCocoa);
    addBoard(m, {width + .1, .18, .78}, cloth.shaded(.8), {0, .08, -.03});
    addPadding(m, {width + .2, .9, .26}, cloth.shaded(.9), {0, .1, -.4});
    m.mirrored([&] { addPadding(m, {.26, .54, .9}, cloth.shaded(.9), {width / 2 + .11, .09, -.04}); });
    for (int i = 0; i < seats; ++i) {
        const float x = (i + .5F) * kSeat - width / 2;
        addPadding(m, {kSeat, .18, .68}, cloth, {x, .22, .02});
        m.roundedBox({kSeat - .03, .66, .18}, .08, cloth, {.at = {x, .74, -.29}, .turn = {-8, 0, 0}});
    }
    // Two solids make a step: .62 for the seat and arms, and 1 m only for the back.
    addBulk(m, {width + .48, .62, .92}, {0, 0, -.05});
    addBulk(m, {width + .2, 1, .3}, {0, 0, -.38});
}

void addUnit(Model& m, const Paint& body) {
    // The plinth's front stands .06 behind the body's, which is at z = .31. The worktop ends at y
    // = .9. The pieces built on this unit place their doors, taps and pans by those two numbers,
    // so they must change together.
    addBoard(m, {1.2, .1, .6}, kCharcoal, {0, 0, -.05});
    addBoard(m, {1.2, .74, .66}, body, {0, .1, -.02});
    addBoard(m, {1.2, .06, .74}, glossy(kOak, .3), {0, .84, .02});
    addBulk(m, {1.2, .9, .72});
}

void addCupboardUnit(Model& m) {
    addUnit(m, kCream);
    addFronts(m, {1.16, .7}, {2, 1}, {0, .47, .31}, kCoral);
}

void addBookRow(Model& m, float width, Vec3 base, int seed) {
    float x = -width / 2;
    // A book starts only while more than .2 is left, and the widest is .185, so the row stays
    // within its width. The same seed gives the same books.
    for (int i = seed; x < width / 2 - .2F; ++i) {
        // The products and remainders are whole numbers that scatter the sizes in a fixed way:
        // widths from .125 to .185, heights from .25 to .34.
        const Vec3 size{.125 + i * 7 % 3 * .03, .25 + i * 5 % 4 * .03, .24};
        // One place in seven stays empty but still uses up its width, which leaves a gap. The .01
        // taken off parts a book from its neighbour.
        if (i % 7 != 3) addBoard(m, size - kRight * .01F, cheerfulColor(i * 3), base + kRight * (x + size.x / 2));
        x += size.x;
    }
}

void addCarton(Model& m, Vec3 size, const Place& place) {
    m.group(place, [&] {
        addSolidBoard(m, size, fading(kWood.shaded(.9), rgb(0xe8b878)));
        // The strip is a little taller and deeper than the carton, so it stands .006 out of the
        // top, front and back.
        addBoard(m, {.1, size.y + .006, size.z + .012}, kCream);
    });
}

void addTin(Model& m, Vec3 base, Color color) {
    m.lathe({{.11, 0}, {.11, .2}}, color, {.at = base}, 8);
    m.lathe({{.11, .2}, {.11, .25}, {0, .25}}, kSteel, {.at = base}, 8);
}

/// Stickers in staggered rows round a place, for whoever hides with his nose to the wall.
void addGlowStars(Model& m, glm::ivec2 count, const Place& middle) {
    constexpr float kSpacing = .2;
    const Color colors[]{kYellow, kIce, kLilac};
    m.group(middle, [&] {
        for (int i = 0; i < count.x * count.y; ++i) {
            const int column = i % count.x, row = i / count.x;
            // Half of count - 1 is taken after the change to floats, so an even count stays
            // centred: 6 rows run from -2.5 to 2.5. Rows shift a quarter of a cell left and right
            // in turn, and the sine nudges each star up or down by at most .2 of one.
            const Vec2 cell =
                Vec2(column, row) - Vec2(count - 1) / 2.0F + Vec2{row % 2 ? .25 : -.25, .2 * std::sin(i * 2.4)};
            const float radius = .022F + .007F * static_cast<float>(i * 5 % 4);
            // A step across adds 1 and a step up adds 2, so by the remainder of 3 direct
            // neighbours in a row or column never share a colour.
            m.extrusion(starOutline(4, radius, radius * .4F), 0, glowing(colors[(column + 2 * row) % 3]),
                        {.at = Vec3{cell * kSpacing, 0}, .turn = {0, 0, i * 37}});
        }
    });
}

}  // namespace

void sofa(Model& m) {
    addCouch(m, 3, kBlue);
    m.mirrored([&] {
        m.cushion(rectangleOutline({.42, .42}, .06), .2, kYellow, {.at = {.85, .6, -.08}, .turn = {-20, -25, 8}});
    });
}

void armchair(Model& m) {
    addCouch(m, 1, kRed);
}

void chair(Model& m) {
    addLegs(m, {.2, .2}, .48, .06, kOak);
    addBoard(m, {.52, .07, .52}, kTeal, {0, .48, 0});
    m.mirrored([&] { addBoard(m, {.06, .55, .06}, kOak, {.2, .55, -.2}); });
    m.extrusion(rectangleOutline({.54, .26}, .07), .08, kTeal, {.at = {0, 1, -.2}});
    addBulk(m, {.5, .9, .5});
}

void highChair(Model& m) {
    addLegs(m, {.22, .22}, .7, .06, kWhite);
    addBoard(m, {.52, .2, .52}, kPink, {0, .7, 0});
    m.extrusion(rectangleOutline({.54, .5}, .16), .08, kPink, {.at = {0, 1.02, -.24}});
    addBoard(m, {.6, .05, .3}, kWhite, {0, .92, .22});
    addBulk(m, {.55, 1, .55});
}

void beanbag(Model& m) {
    m.ellipsoid({.55, .26, .55}, kOrange, {.at = {0, .2, 0}});
    m.ellipsoid({.48, .42, .28}, kOrange, {.at = {0, .42, -.26}, .turn = {-15, 0, 0}});
    addBulk(m, {.9, .5, .9});
}

void sideTable(Model& m) {
    m.lathe({{.24, 0}, {.22, .05}, {.05, .1}, {.05, .53}}, kWalnut, {}, 8);
    m.lathe({{0, .53}, {.33, .53}, {.33, .6}, {0, .6}}, kOak, {}, 14);
    addBulk(m, {.52, .6, .52});
}

void diningTable(Model& m) {
    const Paint cloth = patterned(rgb(0xff8078), Pattern::Diamonds);
    m.mirrored([&] {
        // Legs and top are solid one by one instead of under a bulk, which keeps the space below
        // the table open.
        for (float z : {-.58, .58}) addSolidBoard(m, {.11, .86, .11}, kOak, {.98, 0, z});
    });
    addSolidBoard(m, {2.2, .08, 1.4}, cloth, {0, .86, 0});
    m.mirrored([&] {
        addBoard(m, {.02, .2, 1.42}, kWhite, {1.105, .73, 0});
        m.lathe({{.11, 0}, {.18, .035}, {.11, .015}, {0, .015}}, kEnamel, {.at = {.78, .94, -.1}}, 12);
    });
    for (float z : {-.705, .705}) addBoard(m, {2.2, .12, .02}, kWhite, {0, .81, z});
    m.group({.at = {0, .94, 0}}, [&] { fruitBowl(m); });
}

void desk(Model& m) {
    addBoard(m, {1.9, .07, .8}, kOak, {0, .68, 0});
    m.mirrored([&] {
        addBoard(m, {.48, .68, .7}, kWalnut, {.66, 0, 0});
        addFronts(m, {.46, .6}, {1, 2}, {.66, .36, .35}, kOak);
    });
    addBulk(m, {1.9, .75, .8});
}

void sideboard(Model& m) {
    addChestOfDrawers(m, {1.7, .85, .58}, {3, 2}, kWalnut, kOak);
}

void toyCupboard(Model& m) {
    addChestOfDrawers(m, {1.7, .85, .58}, {3, 2}, kWhite, kSky);
}

void bedsideTable(Model& m) {
    addChestOfDrawers(m, {.62, .6, .58}, {1, 2}, kOak, kCream);
}

void bookcase(Model& m) {
    addBoard(m, {1.44, 2.2, .04}, kCocoa, {0, 0, -.18});
    m.mirrored([&] { addBoard(m, {.07, 2.2, .42}, kWalnut, {.72, 0, 0}); });
    addBoard(m, {1.58, .09, .46}, kWalnut, {0, 2.2, .01});
    for (int shelf = 0; shelf < 5; ++shelf) {
        // Shelves are .43 apart and .06 thick, which leaves .37 of room for books of up to .34.
        // Each row's seed starts five further on, so the shelves differ.
        const float y = shelf * .43F;
        addBoard(m, {1.38, .06, .38}, kOak, {0, y, 0});
        addBookRow(m, 1.36, {0, y + .06, .03}, shelf * 5);
    }
    addBulk(m, {1.5, 2.3, .42});
}

void wardrobe(Model& m) {
    // Back, roof, sides and doors are solid, but the floor, the lintel and the clothes are only
    // drawn and there is no bulk, so the inside can be entered.
    addSolidBoard(m, {1.6, 2.3, .05}, patterned(kCocoa, Pattern::Wood), {0, 0, -.47});
    // The stars lie .005 before the back's inner face at z = -.445, so the flat shapes do not sink
    // into it.
    addGlowStars(m, {7, 6}, {.at = {0, .95, -.44}});
    addSolidBoard(m, {1.84, .14, 1.08}, kWalnut, {0, 2.3, .02});
    addBoard(m, {1.6, .04, .96}, kWalnut);
    addBoard(m, {1.6, .3, .05}, kWalnut, {0, 2, .46});
    m.rod({-.8, 1.9, -.1}, {.8, 1.9, -.1}, .02, kSteel);
    m.mirrored([&] {
        addSolidBoard(m, {.07, 2.3, 1}, kWalnut, {.82, 0, 0});
        // The group's origin is the hinge, at the front edge of the side. The yaw of -35 carries
        // the leaf outwards and forwards, its far edge to about x = 1.27, z = .82, clear of the
        // opening.
        m.group({.at = {.82, 0, .5}, .turn = {0, -35, 0}}, [&] {
            addSolidBoard(m, {.55, 2.1, .05}, kOak, {.275, .06, 0});
            addBoard(m, {.37, 1.8, .07}, patterned(kSand, Pattern::Stripes), {.275, .2, 0});
        });
    });
    int garment = 0;
    // The jump from -.42 to .45 leaves the middle of the rail free. A yaw of 80 hangs the clothes
    // nearly edge-on.
    for (float x : {-.7, -.56, -.42, .45, .58, .7}) {
        m.extrusion({{0, 0},
                     {.3, -.12},
                     {.36, -.45},
                     {.22, -.45},
                     {.27, -1.1},
                     {-.27, -1.1},
                     {-.22, -.45},
                     {-.36, -.45},
                     {-.3, -.12}},
                    .08, cheerfulColor(garment++), {.at = {x, 1.87, -.05}, .turn = {0, 80, 0}});
    }
}

void storageRack(Model& m) {
    addLegs(m, {.95, .24}, 2.2, .06, glossy(kBlue));
    // The numbers are the upper faces, where cartons and tins stand, so a board's base lies its
    // thickness lower.
    for (float top : {.2, 1., 1.65}) addSolidBoard(m, {1.94, .06, .52}, kOak, {0, top - .06, 0});
    // Fills the lowest bay up to the underside of the shelf at 1 m; the space above that shelf
    // stays open.
    addBulk(m, {1.94, .94, .52});
    addCarton(m, {.6, .5, .42}, {.at = {-.5, .2, 0}});
    addCarton(m, {.45, .36, .4}, {.at = {.4, .2, 0}, .turn = {0, 10, 0}});
    addCarton(m, {.55, .4, .4}, {.at = {.5, 1.65, 0}});
    int tin = 0;
    for (Vec2 at : {Vec2{-.72, 1}, {.72, 1}, {-.7, 1.65}, {-.42, 1.65}, {-.14, 1.65}})
        addTin(m, {at, 0}, cheerfulColor(tin++));
}

void crate(Model& m) {
    addBoard(m, {.84, .79, .84}, patterned(kWood, Pattern::Planks));
    addLegs(m, {.4, .4}, .8, .1, kWalnut);
    // Each plank runs right through the crate and shows .015 at front and back. The second is the
    // first turned half round, which reverses its lean, so the two make a cross on both faces.
    m.around(2, [&](int) { m.box({1, .1, .87}, kWalnut, {.at = {0, .4, 0}, .turn = {0, 0, 42}}); });
    addBulk(m, {.9, .8, .9});
}

void cartons(Model& m) {
    addCarton(m, {.8, .6, .7}, {});
    // Each base is the sum of the heights below, 0, .6 and 1.05, so a new height has to move the
    // cartons above it.
    addCarton(m, {.6, .45, .55}, {.at = {.03, .6, 0}, .turn = {0, 18, 0}});
    addCarton(m, {.4, .3, .4}, {.at = {0, 1.05, 0}, .turn = {0, -12, 0}});
}

void toyChest(Model& m) {
    addSolidBoard(m, {1.1, .5, .6}, kRed);
    addPadding(m, {1.18, .14, .68}, kYellow, {0, .48, 0});
    for (float x : {-.33, 0., .33}) m.extrusion(starOutline(5, .13, .06), .02, kButter, {.at = {x, .25, .3}});
}

void counter(Model& m) {
    addCupboardUnit(m);
    addBoard(m, {1.1, .75, .36}, kCream, {0, 1.7, -.17});
    addFronts(m, {1.08, .72}, {2, 1}, {0, 2.075, .01}, kCoral);
}

void sink(Model& m) {
    addCupboardUnit(m);
    addBoard(m, {.86, .03, .5}, kSteel, {0, .9, .06});
    // No basin is cut out: the steel ends at .93 and the water at .936, so the water shows as a
    // layer within a rim.
    addBoard(m, {.74, .036, .38}, glossy(patterned(kSky, Pattern::Water)), {0, .9, .06});
    m.tube({{0, .9, -.16}, {0, 1.2, -.14}, {0, 1.26, -.02}, {0, 1.16, .06}}, .028, .024, kSteel);
    for (const auto& [x, color] : {std::pair{-.16F, kBlue}, {.16F, kRed}}) m.ball(.04, color, {.at = {x, .96, -.16}});
}

void stove(Model& m) {
    addUnit(m, kEnamel);
    addBoard(m, {1, .02, .6}, glossy(kCharcoal), {0, .9, .02});
    // Door, glow and handle each reach further forward, to z = .33, .335 and .39, so that none is
    // buried in the one behind it.
    addBoard(m, {.96, .46, .04}, kCharcoal, {0, .16, .31});
    addBoard(m, {.74, .26, .05}, glowing(fading(kOrange, kWine), .7), {0, .23, .31});
    addBoard(m, {.8, .035, .1}, kSteel, {0, .55, .34});
    for (float x : {-.36, -.12, .12, .36}) addBoard(m, {.08, .08, .05}, kRed, {x, .69, .32});
    m.lathe({{.15, 0}, {0, 0}}, glowing(kCoral), {.at = {-.25, .93, .05}}, 10);
    m.lathe({{.17, 0}, {.18, .2}, {.03, .25}, {.04, .3}, {0, .3}}, glossy(kBlue), {.at = {.25, .92, .02}}, 10);
    // The hood is an eight-sided funnel, scaled to .85 in width and .5 in depth. That brings its
    // radius of .62 to .527 and .31, to suit the unit below.
    m.lathe({{0, 0}, {.62, 0}, {.62, .08}, {.22, .4}, {.22, 1.2}}, kSteel, {.at = {0, 1.9, -.1}, .scale = {.85, 1, .5}},
            8);
}

void fridge(Model& m) {
    addPadding(m, {1.05, 2.05, .74}, glossy(kSky));
    addBoard(m, {.98, .03, .02}, kNavy, {0, 1.35, .365});
    for (float y : {.8, 1.47}) addBoard(m, {.06, .4, .08}, kEnamel, {-.36, y, .39});
    m.box({.3, .38, .01}, kWhite, {.at = {.14, 1, .372}, .turn = {0, 0, 8}});
    m.extrusion(starOutline(5, .11, .05), .02, kOrange, {.at = {.14, 1, .375}});
    addBulk(m, {1.05, 2.05, .74});
}

void washingMachine(Model& m) {
    m.roundedBox({.9, .95, .8}, .05, kEnamel, {.at = {0, .475, 0}});
    m.group({.at = {0, .42, .4}, .turn = kOutwards}, [&] {
        m.lathe({{.3, 0}, {.28, .05}, {.22, .05}, {.21, 0}}, glossy(kStone), {}, 14);
        m.dome({.22, .06, .22}, glossy(patterned(kBlue, Pattern::Water), 1));
    });
    addBoard(m, {.76, .12, .02}, kSky, {0, .77, .4});
    addBoard(m, {.2, .06, .03}, glowing(kLime), {.2, .8, .4});
    m.ball(.045, kRed, {.at = {-.24, .83, .41}});
    addBulk(m, {.9, .95, .8});
}

void ironingBoard(Model& m) {
    // The outline is drawn upright and tipped to lie level. Its thickness is centred on .85, so
    // the top is at .875, where the iron and the folded clothes stand.
    m.extrusion({{-.75, -.22}, {.45, -.22}, {.78, -.08}, {.78, .08}, {.45, .22}, {-.75, .22}}, .05,
                patterned(kPink, Pattern::Dots), {.at = {0, .85, 0}, .turn = kOutwards});
    m.mirrored([&] {
        for (float z : {-.15, .15}) m.rod({.5, 0, z}, {-.4, .84, z * .6}, .02, kSteel);
    });
    m.extrusion({{-.15, 0}, {.2, 0}, {.08, .13}, {-.15, .16}}, .15, glossy(kTeal), {.at = {-.4, .875, 0}});
    for (int i = 0; i < 3; ++i) addBoard(m, {.36 - i * .02, .06, .3}, cheerfulColor(i + 1), {.2, .875 + i * .06, 0});
    addBulk(m, {1.5, .88, .45});
}

void laundryBasket(Model& m) {
    m.lathe({{.27, 0}, {.36, .5}, {.39, .5}, {.39, .56}, {0, .5}}, patterned(kSand, Pattern::Carpet), {}, 10);
    m.around(3, [&](int i) { m.ellipsoid({.2, .12, .17}, cheerfulColor(i + 2), {.at = {0, .56, .15}}); });
    addBulk(m, {.6, .6, .6});
}

void loftBed(Model& m) {
    m.mirrored([&] {
        addSolidBoard(m, {.08, 1.35, 1.3}, kOak, {1.16, 0, 0});
        m.extrusion(starOutline(5, .32, .15), .1, kYellow, {.at = {1.16, .7, 0}, .turn = {0, 90, 0}});
        addBoard(m, {.06, .1, 1.2}, kRed, {1.16, 1.6, 0});
        for (float z : {-.6, .62}) addBoard(m, {.13, 1.8, .13}, kRed, {1.16, 0, z});
    });
    // The ends and this floor are solid and there is no bulk, so the den beneath stays open, up to
    // 1.1 m.
    addSolidBoard(m, {2.26, .2, 1.28}, kOak, {0, 1.1, 0});
    addPadding(m, {2.2, .2, 1.2}, kWhite, {0, 1.26, 0});
    addPadding(m, {1.6, .3, 1.36}, patterned(kBlue, Pattern::Diamonds), {.3, 1.23, .02});
    addPadding(m, {.45, .18, .8}, kYellow, {-.82, 1.44, 0});
    addBoard(m, {2.24, 1.1, .02}, kNavy, {0, 0, -.6});
    addGlowStars(m, {9, 3}, {.at = {0, .65, -.585}});
    // Curtains, half drawn over the den below.
    m.mirrored([&] {
        m.extrusion({{1.1, .05}, {1.1, 1.1}, {.45, 1.1}, {.65, .65}, {.9, .4}, {.85, .05}}, .03,
                    patterned(kOrange, Pattern::Stripes), {.at = {0, 0, .6}});
    });
    // The ladder leans back. Over its 1.55 m it falls away by about .22, which brings the top from
    // z = .92 to .70, the front edge of the bedding.
    m.group({.at = {-1, 0, .92}, .turn = {-8, 0, 0}}, [&] {
        m.mirrored([&] { addBoard(m, {.05, 1.55, .05}, kWhite, {.19, 0, 0}); });
        for (int rung = 1; rung < 5; ++rung) addBoard(m, {.36, .04, .04}, kWhite, {0, rung * .3, 0});
    });
}

void doubleBed(Model& m) {
    m.extrusion(rectangleOutline({2.1, 1.35}, .3), .12, kWalnut, {.at = {0, .675, -1.1}});
    m.extrusion(rectangleOutline({2.1, .72}, .14), .1, kWalnut, {.at = {0, .36, 1.12}});
    addBoard(m, {1.96, .25, 2.15}, kOak, {0, .08, 0});
    addPadding(m, {1.9, .25, 2.1}, kWhite, {0, .3, 0});
    addPadding(m, {2.04, .36, 1.5}, patterned(kPurple, Pattern::Diamonds), {0, .26, .32});
    addPadding(m, {2.08, .36, .3}, kLilac, {0, .29, -.35});
    m.mirrored([&] { m.roundedBox({.75, .18, .46}, .08, kCream, {.at = {.46, .66, -.8}, .turn = {20, 0, 0}}); });
    addBulk(m, {2.1, .62, 2.3});
}

void cot(Model& m) {
    addBoard(m, {1.3, .16, .72}, patterned(kMint, Pattern::Dots), {0, .28, 0});
    m.mirrored([&] {
        m.extrusion(rectangleOutline({.8, 1}, .15), .06, kWhite, {.at = {.66, .5, 0}, .turn = {0, 90, 0}});
    });
    for (float z : {-.37, .37}) {
        addBoard(m, {1.3, .05, .05}, kWhite, {0, .82, z});
        for (int bar = -3; bar <= 3; ++bar) addBoard(m, {.035, .55, .035}, kWhite, {bar * .16, .28, z});
    }
    addBulk(m, {1.4, .9, .8});
}

void playTent(Model& m) {
    constexpr float kDepth = 1.7F;
    m.mirrored([&] {
        addSolidBoard(m, {.04, 1.05, kDepth}, patterned(kSky, Pattern::Stripes), {.8, 0, 0});
        m.extrusion({{.92, .95}, {.92, 1.02}, {0, 1.75}, {0, 1.68}}, kDepth + .15F, patterned(kRed, Pattern::Stripes));
        m.extrusion({{.8, 0}, {.8, 1.05}, {0, 1.68}, {0, 1.2}, {.4, .95}, {.66, .45}, {.62, 0}}, .03, kYellow,
                    {.at = {0, 0, kDepth / 2}});
    });
    m.extrusion({{-.8, 0}, {.8, 0}, {.8, 1.05}, {0, 1.68}, {-.8, 1.05}}, .03, kNavy, {.at = {0, 0, -kDepth / 2}});
    m.extrusion(starOutline(5, .22, .1), .05, glowing(kButter), {.at = {0, .8, -kDepth / 2}});
    addBoard(m, {1.56, .04, kDepth}, patterned(kPurple, Pattern::Carpet));
    addBoard(m, {.03, .45, .03}, kWhite, {0, 1.7, .8});
    m.extrusion({{0, 0}, {.35, .1}, {0, .2}}, .01, kLime, {.at = {0, 1.95, .8}});
    // With the solid sides, these close the back and the space under the roof from 1.1 m up. The
    // front gets no solid, so the tent can be entered.
    addBulk(m, {1.6, 1.1, .05}, {0, 0, -kDepth / 2});
    addBulk(m, {1.6, .4, kDepth}, {0, 1.1, 0});
}

void television(Model& m) {
    addChestOfDrawers(m, {2, .55, .6}, {3, 1}, kWalnut, kOak);
    addBoard(m, {.5, .12, .24}, kCharcoal, {0, .55, 0});
    m.roundedBox({1.7, 1.05, .14}, .05, glossy(kCharcoal), {.at = {0, 1.17, 0}});
    // A football match.
    m.group({.at = {0, 1.17, .07}}, [&] {
        // Pitch, line and players are .01, .02 and .03 deep about one plane, so each shows over
        // the one before.
        m.box({1.54, .89, .01}, glowing(fading(kGreen, kGrass)));
        m.box({.025, .89, .02}, glowing(kWhite));
        m.lathe({{.2, 0}, {.175, 0}}, glowing(kWhite), {.at = {0, 0, .012}, .turn = kOutwards}, 12);
        int player = 0;
        for (Vec2 at : {Vec2{-.5, .2}, {.3, -.2}, {-.3, -.25}, {.55, .15}}) {
            m.box({.09, .14, .03}, glowing(player++ % 2 ? kRed : kBlue), {.at = {at, 0}});
            m.extrusion(ovalOutline(Vec2{.04}, 6), .03, glowing(kPeach), {.at = {at.x, at.y + .11, 0}});
        }
    });
    addBulk(m, {1.7, 1.7, .16});
}

void piano(Model& m) {
    const Paint lacquer = glossy(kWine);
    addBoard(m, {1.7, 1.35, .36}, lacquer, {0, 0, -.13});
    addBoard(m, {1.78, .06, .42}, lacquer, {0, 1.35, -.11});
    addBoard(m, {1.7, .12, .34}, lacquer, {0, .62, .2});
    m.mirrored([&] {
        addBoard(m, {.09, .62, .09}, lacquer, {.78, 0, .3});
        m.box({.26, .34, .01}, kCream, {.at = {.135, 1.05, .09}, .turn = {-10, 0, 0}});
    });
    addBoard(m, {1.52, .04, .28}, kEnamel, {0, .74, .21});
    for (int key = 0; key < 17; ++key) {
        // Leaving out 2 and 6 of every 7 groups the black keys in twos and threes, as on a real
        // keyboard: 0 and 1, then 3, 4 and 5, then 7 and 8. Taking off 8 centres the 17 places.
        if (key % 7 != 2 && key % 7 != 6) addBoard(m, {.05, .035, .18}, kInk, {(key - 8) * .085, .78, .15});
    }
    addBulk(m, {1.7, 1.4, .66});
}

void grandfatherClock(Model& m) {
    addBoard(m, {.64, .45, .44}, kWalnut);
    addBoard(m, {.48, 1.15, .34}, kWalnut, {0, .45, 0});
    m.extrusion(rectangleOutline({.66, .7}, .18), .42, kWalnut, {.at = {0, 1.9, 0}});
    // Board, rod and disc step forward, with fronts at z = .18, .195 and .21, so the pendulum
    // shows against the dark board.
    addBoard(m, {.3, .9, .02}, kCocoa, {0, .56, .17});
    addBoard(m, {.025, .65, .03}, kGold, {0, .8, .18});
    m.extrusion(ovalOutline(Vec2{.1}), .04, glossy(kGold), {.at = {0, .76, .19}});
    m.group({.at = {0, 1.9, .2}}, [&] { wallClock(m); });
    addBulk(m, {.64, 2.25, .44});
}

void fireplace(Model& m) {
    const Paint brick = patterned(rgb(0xd9795a), Pattern::Bricks);
    m.mirrored([&] { addBoard(m, {.35, .85, .45}, brick, {.62, 0, 0}); });
    addBoard(m, {1.59, .35, .45}, brick, {0, .85, 0});
    addBoard(m, {1.8, .1, .55}, kCream, {0, 1.2, .03});
    addBoard(m, {.9, .85, .1}, kInk, {0, 0, -.12});
    m.rod({-.33, .08, .1}, {.33, .08, .1}, .08, kCocoa);
    // A flame's height falls with its distance from the middle: .5 at the centre and .36 at the
    // sides.
    for (float x : {-.2, 0., .2})
        m.blob({{0, 0}, {.12, .12}, {.06, .3}, {0, .5 - std::abs(x) * .7}}, glowing(fading(kYellow, kCoral)),
               {.at = {x, .12, .06}});
    addBulk(m, {1.6, 1.3, .45});
}

}  // namespace blorvik::furniture
