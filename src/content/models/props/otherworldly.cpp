/*
 * Builds spooky and starry decorations, each around its own origin, without calling m.solid for
 * any of them. The pumpkin and the pumpkin moon share one carved face, which differs only in
 * scale, depth and paint. The two moons are stacks of flat shapes: layer gives each its distance
 * and addDisc draws the round ones, so the index decides what covers what.
 */
#include "content/models/props/otherworldly.h"

#include "content/models/kit/face.h"

namespace blorvik::props {

using namespace palette;

namespace {

// A carved face for a head of radius 1.
const Outline kCarvedEye{{.14, .08}, {.58, .08}, {.38, .48}};
const Outline kCarvedGrin{{-.62, -.16}, {-.3, -.28}, {-.2, -.16}, {-.08, -.3}, {.08, -.3},
                          {.2, -.16},   {.3, -.28},  {.62, -.16}, {.34, -.58}, {-.34, -.58}};

// Depth 0 gives a flat picture. A solid head needs enough depth for the face to reach from inside
// its curved side to just in front of it.
void addCarvedFace(Model& m, const Paint& paint, float depth) {
    m.mirrored([&] { m.extrusion(kCarvedEye, depth, paint); });
    m.extrusion(kCarvedGrin, depth, paint);
}

/// Each layer lies a little in front of the last.
Place layer(int index, Vec2 at = Vec2{0}) {
    // Shapes that do not overlap may share an index, like the two half-size discs of the yin-yang
    // moon.
    return {.at = {at, .01F * static_cast<float>(index)}};
}

void addDisc(Model& m, float radius, Color color, const Place& place) {
    m.extrusion(ovalOutline(Vec2{radius}, radius > .2F ? 24 : 10), 0, color, place);
}

}  // namespace

void pumpkin(Model& m) {
    const Outline rib{{.48, 0}, {.66, .32}, {.64, .66}, {.4, .92}, {0, .84}};
    // Two bodies half a side apart poke through each other as ribs.
    m.lathe(rib, glowing(kOrange, .55), {}, 6);
    // Six sides take 60 degrees each, so 30 is half a side. Another number of sides needs another
    // turn.
    m.lathe(rib, glowing(blend(kOrange, kRed, .3), .55), {.turn = {0, 30, 0}}, 6);
    m.lathe({{.11, .82}, {.07, 1.12}, {0, 1.12}}, kPine, {}, 4);
    m.group({.at = {0, .52, .52}, .scale = Vec3{.5}}, [&] { addCarvedFace(m, glowing(kButter), .58); });
}

void gravestone(Model& m) {
    Outline slab = arcOutline(Vec2{.5}, 0, 180, 6);
    // The arc runs from the right end over the top to the left, so the left corner has to come
    // first. The other way round, the outline would cross itself.
    slab.insert(slab.end(), {{-.5, -.9}, {.5, -.9}});
    // The slab reaches .9 down from y = .85, so its foot is in the ground and the tilt opens no
    // gap.
    m.group({.at = {0, .85, 0}, .turn = {-5, 0, 6}}, [&] {
        m.extrusion(slab, .24, fading(kSlate, kSilver));
        m.box({.1, .6, .28}, kCharcoal);
        m.box({.4, .1, .28}, kCharcoal, {.at = {0, .1, 0}});
    });
}

void bareTree(Model& m) {
    const Color bark = blend(kInk, kPlum, .4);
    m.setSmoothness(.5);
    m.tube({{0, 0, 0}, {.25, 1.8, 0}, {-.2, 3.6, 0}, {.4, 5.5, 0}}, .5, .04, bark);
    m.around(3, [&](int i) {
        const float y = 1.9F + .7F * static_cast<float>(i);
        m.tube({{0, y, 0}, {1.3, y + .4F, 0}, {1.8, y + 1.7F, 0}}, .2, .03, bark);
    });
}

void ghost(Model& m) {
    const Paint sheet = glowing(fading(kLilac, kWhite), .75);
    m.setSmoothness(.65);
    m.blob({{0, .1}, {.72, .1}, {.6, .8}, {.5, 1.5}, {0, 1.8}}, sheet);
    addEyes(m, {.at = {.2, 1.25}, .size = .11, .tall = 1.5, .pupil = 1});
    addMouth(m, {.at = {0, .95}, .width = .22, .lips = Lips::Round});
    m.mirrored([&] { m.spike({.45, .8, 0}, {1.1, 1.2, .2}, .2, sheet); });
    // The hem hangs down to y = -.25, below the body, which ends at .1.
    m.around(6, [&](int) { m.spike({0, .2, .48}, {0, -.25, .62}, .25, glowing(kLilac, .75)); });
}

void bat(Model& m) {
    m.mirrored([&] {
        // Half a bat, which starts and ends at x = 0 so that its mirror image joins it there. The
        // turn bends the wings out of one plane.
        m.extrusion(
            {{0, -.25}, {.2, -.05}, {.36, -.16}, {.5, .04}, {.8, -.02}, {.5, .36}, {.14, .14}, {.12, .36}, {0, .22}}, 0,
            kInk, {.turn = {0, -20, 0}});
    });
}

void addCrystals(Model& m, Color color) {
    const Paint paint = glowing(glossy(fading(color.shaded(.6), blend(color, kWhite, .4)), 1), .8);
    const Outline shard{{.2, -.1}, {.32, 1.5}, {0, 2}};
    m.lathe(shard, paint, {}, 4);
    m.around(3, [&](int i) {
        // The side shards lean out by 30 degrees at .5, .6 and .7 of the main one's size.
        m.lathe(shard, paint, {.at = {0, 0, .25}, .turn = {30, 0, 0}, .scale = Vec3{.5F + .1F * static_cast<float>(i)}},
                4);
    });
}

void addPlanet(Model& m, Color below, Color above, bool ringed) {
    // A half circle from the lowest to the highest point, turned about Y, makes the ball.
    m.lathe(arcOutline(Vec2{1}, -90, 90, 8), glowing(fading(below, above), .7), {}, 14);
    if (!ringed) return;
    // The profile runs out along the lower side and back along the upper one, so the ring has a
    // surface on both.
    m.lathe({{1.3, 0}, {1.9, -.02}, {1.9, .02}, {1.3, 0}}, glowing(blend(above, kWhite, .5)), {.turn = {14, 0, 18}},
            18);
}

void flyingSaucer(Model& m) {
    m.lathe({{0, -.6}, {1, -.55}, {2.5, 0}, {1.1, .45}}, glowing(glossy(fading(kSlate, kSilver)), .4), {}, 12);
    m.lathe(arcOutline(Vec2{1.1}, 0, 90, 4), glowing(glossy(kMint), .8), {.at = {0, .42, 0}}, 10);
    // The lamps alternate between two colours, so their number has to be even; otherwise two alike
    // would meet.
    m.around(8, [&](int i) { m.box(Vec3{.34}, glowing(i % 2 ? kYellow : kMagenta), {.at = {0, -.14, 2.05}}); });
}

void yinYangMoon(Model& m) {
    addDisc(m, 1.06, kStone, layer(0));
    addDisc(m, 1, kInk, layer(1));
    // The cream half covers the left of the dark disc. The cream disc above and the dark one below
    // then bend the straight border into an S, and the dots come last.
    m.extrusion(arcOutline(Vec2{1}, 90, 270, 13), 0, kCream, layer(2));
    addDisc(m, .5, kCream, layer(3, {0, .5}));
    addDisc(m, .5, kInk, layer(3, {0, -.5}));
    addDisc(m, .15, kInk, layer(4, {0, .5}));
    addDisc(m, .15, kCream, layer(4, {0, -.5}));
}

void pumpkinMoon(Model& m) {
    addDisc(m, 1.25, kGold.withAlpha(.25), layer(0));
    addDisc(m, 1, kGold, layer(1));
    m.group(layer(2), [&] { addCarvedFace(m, kWine, 0); });
}

}  // namespace blorvik::props
