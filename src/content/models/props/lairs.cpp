/*
 * Builds four backdrops, each from a centrepiece around the origin and smaller props beside it.
 * The props are drawn by local functions around their own origin with the foot near y = 0, so the
 * public functions can move, turn and scale them through groups without lifting them off the
 * ground. Parts that come in pairs are given for positive X only, inside a mirrored block. No prop
 * calls m.solid itself: each public function ends with fenceOff, whose one box stands for the
 * whole scene.
 */
#include "content/models/props/lairs.h"

namespace blorvik::props {
namespace {

using namespace palette;

/// So high that nobody gets on top, out of the rivals' reach.
void fenceOff(Model& m) {
    // Placed by its middle, so a height of 6 at y = 3 stands on the ground. It covers x from -6 to
    // 6 and z from -1.5 to 1.5.
    m.solid({12, 6, 3}, {.at = {0, 3, 0}});
}

void barrel(Model& m) {
    // Profiles are pairs of radius and height, from the bottom up. The last point has radius 0 and
    // closes the top.
    m.lathe({{.42, 0}, {.56, .4}, {.56, .8}, {.42, 1.2}, {0, 1.2}}, patterned(kWood, Pattern::Wood), {}, 8);
    // At .575 the hoops lie just outside the widest part of the barrel, .56, and have the same 8
    // sides. With a smaller radius they would sink into the wood.
    for (float y : {.3F, .8F}) m.lathe({{.575, y}, {.575, y + .1F}}, kCharcoal, {}, 8);
}

void treasureChest(Model& m) {
    m.box({1.8, .9, 1.1}, patterned(kBrown, Pattern::Planks), {.at = {0, .45, 0}});
    // The heap starts at .88, a little below the chest's top at .9, so no gap shows under it.
    m.dome({.82, .45, .48}, glowing(glossy(kGold, 1), .35), {.at = {0, .88, 0}});
    // The open lid leans back by 18 degrees. Its lower edge ends near y = .92 and z = -.54, at the
    // rear rim of the box.
    m.box({1.8, .9, .25}, kBrown, {.at = {0, 1.35, -.68}, .turn = {-18, 0, 0}});
    // The straps are .94 high and 1.16 deep against .9 and 1.1 for the chest, so they stand out on
    // its faces.
    m.mirrored([&] { m.box({.18, .94, 1.16}, glossy(kGold), {.at = {.6, .46, 0}}); });
    m.box({.3, .36, .1}, glossy(kGold), {.at = {0, .65, .56}});
}

void ship(Model& m) {
    m.extrusion(
        {{-1.9, 0}, {1.7, 0}, {2.6, .9}, {3, 1.9}, {1.7, 1.4}, {-1.4, 1.4}, {-1.5, 2.1}, {-2.7, 2.1}, {-2.5, .8}}, 2,
        patterned(kBrown, Pattern::Planks));
    m.box({5.1, .2, 2.1}, kRed, {.at = {.05, 1.1, 0}});
    // Each disc is 2.08 deep and runs through the hull, which is 2 deep, so a single one shows on
    // both sides.
    for (float x : {-1.2F, 0.0F, 1.2F}) m.extrusion(ovalOutline(Vec2{.24}, 8), 2.08, glossy(kGold), {.at = {x, .6, 0}});
    m.rod({0, 1.4, 0}, {0, 6.2, 0}, .11, kCocoa);
    m.rod({-1.8, 5.1, .1}, {1.8, 5.1, .1}, .08, kCocoa);
    m.extrusion({{0, 0}, {1.2, .3}, {0, .6}}, 0, kRed, {.at = {0, 5.55, 0}});
    // The parts share one middle and differ in depth: sail .1, bones .16, skull .22, eyes .28. The
    // deeper part shows in front, so a new one needs a depth that fits this order.
    m.group({.at = {0, 3.7, .25}}, [&] {
        m.extrusion(rectangleOutline({3.3, 2.7}, .25), .1, kCharcoal);
        for (float roll : {-30.0F, 30.0F}) m.box({2, .22, .16}, kWhite, {.at = {0, -.35, 0}, .turn = {0, 0, roll}});
        m.extrusion(ovalOutline({.62, .56}), .22, kWhite, {.at = {0, .35, 0}});
        m.box({.6, .4, .22}, kWhite, {.at = {0, -.22, 0}});
        m.mirrored([&] { m.extrusion(ovalOutline(Vec2{.16}, 8), .28, kInk, {.at = {.24, .3, 0}}); });
    });
}

void moneySack(Model& m) {
    m.lathe({{.4, 0}, {.68, .35}, {.6, .85}, {.18, 1.2}, {.38, 1.5}, {0, 1.4}}, kSand, {}, 8);
    m.lathe({{.26, 1.12}, {.26, 1.26}}, kRed, {}, 6);
    m.extrusion(ovalOutline(Vec2{.27}, 8), .14, glossy(kGold), {.at = {0, .55, .64}, .turn = {-8, 0, 0}});
}

void safe(Model& m) {
    m.roundedBox({4, 4, 2.4}, .3, glossy(kSlate), {.at = {0, 2, 0}});
    m.group({.at = {0, 2, 1.2}}, [&] {
        m.extrusion(ovalOutline(Vec2{1.6}, 16), .2, glossy(kNavy));
        m.extrusion(ovalOutline(Vec2{1.35}, 16), .4, glossy(kSilver, 1));
        // Each bar crosses the middle, so three of them, 60 degrees apart, make six spokes.
        for (float roll : {15.0F, 75.0F, 135.0F}) {
            m.box({1.9, .16, .16}, glossy(kGold, 1), {.at = {0, 0, .32}, .turn = {0, 0, roll}});
        }
        m.torus(.62, .09, glossy(kGold, 1), {.at = {0, 0, .32}, .turn = {90, 0, 0}});
        for (float y : {-.7F, .7F}) m.box({.6, .4, .5}, kCharcoal, {.at = {1.45, y, 0}});
    });
    m.dome({.4, .6, .4}, glowing(kRed), {.at = {0, 4, .4}});
}

// Local to this file and unlike the pumpkin of otherworldly.h. Including that header here would
// make the calls below ambiguous.
void pumpkin(Model& m) {
    m.lathe({{.3, 0}, {.68, .25}, {.68, .65}, {.35, .92}, {0, .82}}, glossy(kOrange, .4), {}, 8);
    m.spike({0, .8, 0}, {.1, 1.25, 0}, .12, kPine);
}

void cauldron(Model& m) {
    // The profile ends at radius .82 and not at 0, so the pot stays open at the top.
    m.lathe({{.5, 0}, {1, .45}, {1.05, .95}, {.85, 1.3}, {1.02, 1.5}, {.82, 1.5}}, glossy(kCharcoal), {}, 10);
    // The brew starts at radius .84, under the rim's inner edge at .82, and so leaves no slit
    // around it.
    m.lathe({{.84, 1.46}, {0, 1.5}}, glowing(kLime), {}, 10);
    m.nearOnly([&] {
        m.ball(.22, glowing(kLime), {.at = {.3, 1.55, .2}});
        m.ball(.13, glowing(kLime), {.at = {-.25, 2, 0}});
    });
}

void tower(Model& m) {
    m.lathe({{1.5, 0}, {1.3, 3.2}}, patterned(kLilac, Pattern::Bricks), {}, 10);
    // The roof tilts around a point just below the top of the wall, 3.2. Its underside reaches
    // from the middle out to 2.2 and covers the open wall, whose radius there is 1.3.
    m.group({.at = {0, 3.15, 0}, .turn = {0, 0, 7}}, [&] {
        m.lathe({{0, 0}, {2.2, 0}, {1.3, .45}, {.55, 2.3}}, kPlum, {}, 10);
        m.lathe({{1.36, .42}, {1.16, .92}}, glossy(kGold), {}, 10);
        m.spike({0, 2.2, 0}, {-.8, 3.7, 0}, .6, kPlum);
    });
    // 2 high around y = .75, so the lowest .25 is below the ground.
    m.extrusion(rectangleOutline({1.1, 2}, .5), .4, patterned(kCocoa, Pattern::Wood), {.at = {0, .75, 1.35}});
    m.extrusion(starOutline(5, .5, .24), .3, glowing(kYellow), {.at = {0, 2.4, 1.3}});
}

void carrot(Model& m) {
    m.lathe({{.26, 0}, {.42, .8}, {.3, 1}, {0, 1.02}}, kOrange, {}, 7);
    m.around(3, [&](int) {
        m.extrusion({{0, 0}, {.3, .6}, {0, 1.2}, {-.3, .6}}, 0, kGreen, {.at = {0, .95, 0}, .turn = {22, 0, 0}});
    });
}

void burrow(Model& m) {
    m.dome({2.6, 3.2, 1.6}, fading(kBrown, kOrange));
    m.mirrored([&] {
        m.extrusion({{-.75, 0}, {.75, 0}, {.2, 1.9}}, .4, kOrange, {.at = {1.15, 2.35, 0}, .turn = {0, 0, -18}});
        // Placed and turned exactly like the outer ear but .5 deep instead of .4, so it shows on
        // the ear's face. Move both together.
        m.extrusion({{-.4, .3}, {.45, .3}, {.18, 1.4}}, .5, kCream, {.at = {1.15, 2.35, 0}, .turn = {0, 0, -18}});
        m.extrusion(ovalOutline(Vec2{.3}, 8), .7, glowing(kButter), {.at = {1.1, 2, .9}});
    });
    m.extrusion(ovalOutline(Vec2{1.05}), .8, kCream, {.at = {0, .75, 1.25}});
    m.extrusion(ovalOutline(Vec2{.85}), .9, patterned(kPine, Pattern::Wood), {.at = {0, .75, 1.25}});
    m.ball(.12, glossy(kGold), {.at = {.45, .75, 1.75}});
}

}  // namespace

void pirateLair(Model& m) {
    ship(m);
    m.group({.at = {-4.2, 0, .5}, .turn = {0, 15, 0}}, [&] { treasureChest(m); });
    // The third barrel stands at y = 1.2, the height of a barrel, across the two below it.
    for (Vec3 at : {Vec3{3.7, 0, .7}, Vec3{4.85, 0, .5}, Vec3{4.3, 1.2, .6}}) m.group({.at = at}, [&] { barrel(m); });
    fenceOff(m);
}

void burglarLair(Model& m) {
    safe(m);
    m.mirrored([&] {
        m.box(Vec3{1.6}, patterned(kWood, Pattern::Planks), {.at = {4.6, .8, .2}, .turn = {0, 12, 0}});
        // The crate is 1.6 high, which is where this sack starts.
        m.group({.at = {4.6, 1.6, .2}, .scale = Vec3{.8}}, [&] { moneySack(m); });
        m.group({.at = {2.9, 0, .7}}, [&] { moneySack(m); });
    });
    fenceOff(m);
}

void witchLair(Model& m) {
    tower(m);
    m.group({.at = {-3.6, 0, .4}}, [&] { cauldron(m); });
    m.group({.at = {2.7, 0, .8}}, [&] { pumpkin(m); });
    m.group({.at = {4.4, 0, .4}, .scale = Vec3{1.5}}, [&] { pumpkin(m); });
    fenceOff(m);
}

void foxLair(Model& m) {
    burrow(m);
    m.mirrored([&] {
        m.box({2.8, .3, 2.4}, patterned(kCocoa, Pattern::Sand), {.at = {4.2, .15, .2}});
        // The beds are .3 high and the carrots start at .2, so their lower ends are sunk into the
        // soil.
        m.group({.at = {3.5, .2, .7}, .turn = {0, 0, 6}}, [&] { carrot(m); });
        m.group({.at = {4.8, .2, .1}, .turn = {0, 40, -6}, .scale = Vec3{1.4}}, [&] { carrot(m); });
    });
    fenceOff(m);
}

}  // namespace blorvik::props
