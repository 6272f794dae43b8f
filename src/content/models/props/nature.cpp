/*
 * Shapes plants, stones and the horizon from a few shared builders. The round trees differ only in
 * the paints they hand to addRoundTree, and both bushes come from addBush, where a missing paint
 * means no fruit or flowers. Many pieces ask m.isFar() and then use fewer sides and leave out
 * small details, so a change to a near shape may need one to its far shape as well. Only trunks,
 * the palm's stem and the rock call m.solid; leaves, flowers, hills and mountains do not.
 */
#include "content/models/props/nature.h"

namespace blorvik::props {

using namespace palette;

namespace {

constexpr Paint kBark = fading(kCocoa, kBrown);
constexpr Paint kLeaves = fading(kPine, kGrass);

void addTrunk(Model& m, float radius, float height) {
    // The foot flares to 1.6 times the radius and the top narrows to .8 times: .48, .3 and .24 for
    // a radius of .3. The top is left open, so the leaves have to start below `height`.
    m.lathe({{radius * 1.6F, 0}, {radius, .5}, {radius * .8F, height}}, kBark, {}, m.isFar() ? 4 : 6);
    m.solid({radius * 2, height, radius * 2}, {.at = {0, height / 2, 0}});
}

/// Small round marks on all sides of what has been built: fruit, blossom.
void addSpots(Model& m, int count, float size, const Paint& paint, float lowest, float highest) {
    if (m.isFar()) return;
    m.around(count, [&](int i) {
        // Steps of .618, wrapped at 1, spread the heights without a visible row. Five spots
        // between 4.2 and 4.8 land at about 4.2, 4.57, 4.34, 4.71 and 4.48.
        m.decal(ovalOutline(Vec2{size}, 6), paint, {0, blend(lowest, highest, wrap(i * .618F, 1))});
    });
}

/// A big soft ball of few sides. Its far shape, which casts the shadow, stays inside the near one.
void addPuff(Model& m, Vec3 radii, const Paint& paint, Vec3 at) {
    m.setSmoothness(m.isFar() ? .52 : .43);
    m.ellipsoid(radii * (m.isFar() ? .95F : 1), paint, {.at = at});
}

void addRoundTree(Model& m, const Paint& leaves, std::optional<Paint> fruit = {}) {
    addTrunk(m, .3, 2.8);
    addPuff(m, {1.65, 1.5, 1.65}, leaves, {0, 3.9, 0});
    // Comes before the lower puffs, as spots go onto what has been built so far.
    if (fruit) addSpots(m, 5, .17, *fruit, 4.2, 4.8);
    m.around(3, [&](int i) {
        // The three lower puffs rise and shrink in turn: heights 3.05, 3.2 and 3.35, radii 1.15,
        // 1.05 and .95. This keeps the crown from looking the same on all sides.
        const float height = 3.05F + .15F * i;
        addPuff(m, Vec3{1.15F - .1F * i}, leaves, {0, height, 1.15});
        // Leaves only this turn of the loop, after its puff has been added.
        if (!fruit || m.isFar()) return;
        m.group({.at = {0, height, 1.15}}, [&] {
            // Two fruits on the outer side of each lower puff, one to the left and one to the
            // right. With the five above, a near tree carries eleven.
            for (float side : {-1, 1})
                m.group({.turn = {side * 18, side * 42, 0}}, [&] {
                    m.decal(ovalOutline(Vec2{.17}, 7), *fruit, {0, 0});
                });
        });
    });
}

void addBush(Model& m, std::optional<Paint> flowers) {
    const Paint leaves = fading(kPine, blend(kGrass, kLime, .6));
    for (const Place& lobe :
         {Place{}, Place{.at = {.7, 0, .1}, .scale = Vec3{.68}}, Place{.at = {-.66, 0, .16}, .scale = Vec3{.58}}}) {
        m.group(lobe, [&] {
            // The far profile stays inside the near one: at a height of .65 it is .55 wide, the
            // near one about .59.
            const Outline profile =
                m.isFar() ? Outline{{.58, 0}, {.55, .65}, {0, 1}} : Outline{{.58, 0}, {.7, .4}, {.5, .86}, {0, 1.05}};
            m.lathe(profile, leaves, {}, m.isFar() ? 4 : 8);
            if (!flowers || m.isFar()) return;
            m.around(4, [&](int i) {
                // The tilt alternates between -22 and -48 degrees, which lifts the flowers to
                // about .61 and .86 on the lobe.
                m.group({.at = {0, .35, 0}, .turn = {-22 - i % 2 * 26, 0, 0}}, [&] {
                    m.extrusion(ovalOutline(Vec2{.11}, 5), 0, glowing(*flowers, .4), {.at = {0, 0, .69}});
                });
            });
        });
    }
}

void addStem(Model& m, float height) {
    m.extrusion({{-.025, 0}, {.025, 0}, {0, height}}, 0, kPine);
    m.extrusion({{0, 0}, {.16, height * .25F}, {.2, height * .65F}}, 0, kGreen, {.turn = {0, 70, 0}});
}

void addStone(Model& m, Vec3 size, const Place& place) {
    m.group(place, [&] {
        // A stone about 1 across and 1 high, stretched by `size`. It starts at -.1, so that its
        // tilted foot leaves no gap above the ground.
        m.lathe({{.46, -.1}, {.52, .4}, {.3, .9}, {0, 1}}, fading(kSlate, kSilver), {.turn = {0, 0, 6}, .scale = size},
                5);
    });
}

}  // namespace

void oak(Model& m) {
    addRoundTree(m, kLeaves);
}

void appleTree(Model& m) {
    addRoundTree(m, fading(kGreen, kLime), glossy(kRed));
}

void blossomTree(Model& m) {
    addRoundTree(m, fading(kPink, kBlush), kWhite);
}

void autumnTree(Model& m) {
    addRoundTree(m, fading(kCoral, kYellow));
}

void pine(Model& m) {
    addTrunk(m, .26, 1.6);
    // The tiers start at 1.2, 2.5 and 3.8 and are 2.3 high, so each reaches into the next and the
    // tip is at 6.1. With 9 sides of 40 degrees, the turn of 20 sets each tier half a side off the
    // one below.
    for (float tier : {0, 1, 2}) {
        const float radius = 1.8F - .45F * tier;
        m.lathe({{0, .15}, {radius, 0}, {radius * .45F, 1.15}, {0, 2.3}}, fading(kPine.shaded(.85), kGreen),
                {.at = {0, 1.2 + 1.3 * tier, 0}, .turn = {0, 20 * tier, 0}}, m.isFar() ? 5 : 9);
    }
}

void poplar(Model& m) {
    addTrunk(m, .2, 1.5);
    m.setSmoothness(m.isFar() ? .6 : .42);
    m.blob({{0, 1}, {1, 1.9}, {.85, 4.2}, {0, 6.2}}, fading(kGreen, kLime));
}

void palm(Model& m) {
    m.setSmoothness(.55);
    m.tube({{0, 0, 0}, {.2, 2.4, 0}, {.9, 4.6, 0}}, .32, .18, fading(kBrown, kWood));
    // Covers only the lower 2.4 m of the stem, which leans from x = 0 to .2 there; hence the
    // middle at .1.
    m.solid({.6, 2.4, .6}, {.at = {.1, 1.2, 0}});
    m.group({.at = {.9, 4.6, 0}}, [&] {
        m.around(6, [&](int) {
            // A frond is two flat halves: one rises, and one droops from its end.
            m.extrusion({{-.1, 0}, {.1, 0}, {.5, 1.3}, {-.5, 1.3}}, 0, fading(kPine, kGreen), {.turn = {65, 0, 0}});
            // Starts where the first half ends: 1.3 long at 65 degrees gives 1.3 * cos 65 = .55 up
            // and 1.3 * sin 65 = 1.178 out. A new length or angle above needs a new position here.
            m.extrusion({{-.5, 0}, {.5, 0}, {.35, .8}, {0, 1.4}, {-.35, .8}}, 0, fading(kGreen, kLime),
                        {.at = {0, .55, 1.178}, .turn = {122, 0, 0}});
        });
        m.nearOnly([&] { m.around(3, [&](int) { m.ball(.22, kCocoa, {.at = {0, -.2, .26}}); }); });
    });
}

void bush(Model& m) {
    addBush(m, {});
}

void floweringBush(Model& m) {
    addBush(m, kBlush);
}

void tulips(Model& m) {
    constexpr Color kPetals[]{kRed, kYellow, kMagenta};
    // `i` also picks the petal colour, so the count must not exceed the size of kPetals.
    m.around(3, [&](int i) {
        m.group({.at = {0, 0, .16}, .turn = {10, 0, 0}}, [&] {
            const float height = .36F + .07F * i;
            // The stem runs .1 past the foot of the cup and ends inside it.
            addStem(m, height + .1F);
            m.lathe({{0, 0}, {.1, .06}, {.08, .22}, {0, .16}}, kPetals[i], {.at = {0, height, 0}}, 4);
        });
    });
}

void daisies(Model& m) {
    m.around(3, [&](int i) {
        m.group({.at = {0, 0, .2}, .turn = {14, 0, 0}}, [&] {
            const float height = .28F + .07F * i;
            addStem(m, height);
            m.group({.at = {0, height, 0}, .turn = {20, 0, 0}}, [&] {
                m.extrusion(starOutline(5, .19, .11), 0, glowing(kWhite, .7), {.turn = {90, 0, 0}});
                m.lathe({{.07, 0}, {0, .05}}, kGold, {}, 5);
            });
        });
    });
}

void toadstools(Model& m) {
    m.setSmoothness(.7);
    for (const Place& place : {Place{}, Place{.at = {.34, 0, .12}, .turn = {0, 0, -14}, .scale = Vec3{.6}}}) {
        m.group(place, [&] {
            m.lathe({{.1, 0}, {.07, .3}}, kCream, {}, 5);
            m.dome({.27, .22, .27}, kRed, {.at = {0, .28, 0}});
            addSpots(m, 3, .045, kWhite, .34, .41);
        });
    }
}

void grassTuft(Model& m) {
    m.around(5, [&](int i) {
        m.extrusion({{-.06, 0}, {.06, 0}, {0, .3 + .08 * (i % 3)}}, 0, fading(kGreen, kLime),
                    {.at = {0, 0, .05}, .turn = {22, 0, 0}});
    });
}

void rock(Model& m) {
    addStone(m, {1.9, 1.3, 1.6}, {});
    addStone(m, {.9, .6, .8}, {.at = {.85, 0, .5}, .turn = {0, 40, 0}});
    // Stands for the large stone and is a little smaller than it. The small one gets no box of its
    // own.
    m.solid({1.5, 1.2, 1.3}, {.at = {0, .6, 0}});
}

void hill(Model& m) {
    m.lathe({{20, -.2}, {17, 4}, {12.5, 8}, {6.5, 10.4}, {0, 11}}, fading(kGreen, blend(kGrass, kLime, .5)), {}, 14);
}

void mountain(Model& m) {
    m.lathe({{25, -.2}, {15, 12}, {7.5, 24}}, fading(blend(kTeal, kSlate, .5), blend(kStone, kLilac, .5)), {}, 9);
    // The snow starts at the radius and height where the rock ends, with the same 9 sides, so the
    // edges meet. Change both together.
    m.lathe({{7.5, 24}, {2.4, 32.6}, {0, 34}}, kWhite, {}, 9);
}

}  // namespace blorvik::props
