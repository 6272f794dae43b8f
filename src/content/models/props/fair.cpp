/*
 * Models the props of a fair and of its race tracks out of simple shapes, with each function
 * adding one prop to the model it is given. Paints and the two helpers at the top are shared;
 * otherwise the functions do not depend on each other. Parts that move sit in named joints, whose
 * contents are still placed in the model's own coordinates, with the joint's point serving as the
 * pivot. Thin layers are set a little apart in depth, because faces in one plane would flicker.
 */
#include "content/models/props/fair.h"

#include "content/models/kit/face.h"

namespace blorvik::props {

using namespace palette;

namespace {

constexpr Paint kGilt = glowing(glossy(kGold, 1), .25);
constexpr Vec3 kFacingFront{90, 0, 0};  // Turns what stands along Y to point along +Z.

/// A slice of a disc, between two angles.
Outline sliceOutline(float radius, float from, float to) {
    // The arc alone would close with a straight chord; the centre added after it makes a wedge.
    Outline slice = arcOutline(Vec2{radius}, from, to, 4);
    slice.emplace_back(0);
    return slice;
}

// All measures are multiples of size. The hook's arc and stem are drawn about a point .3 above the
// middle, so the stem ends at .3 - .56 = -.26 and the dot sits below it at -.48.
void addQuestionMark(Model& m, Vec2 at, float size, Color color) {
    Outline hook = arcOutline(Vec2{.3F * size}, 170, -50, 7);
    hook.insert(hook.end(), {Vec2{0, -.38} * size, Vec2{0, -.56} * size});
    m.stroke(hook, .2F * size, glowing(color, .6), at + Vec2{0, .3F * size});
    m.decal(ovalOutline(Vec2{.11F * size}, 7), glowing(color, .6), at - Vec2{0, .48F * size});
}

}  // namespace

// The height is that of the board's middle. The posts end there, hidden behind the panels.
void addBillboard(Model& m, Color color, float height) {
    const Place board{.at = {0, height, 0}};
    m.mirrored([&] { m.box({.16, height, .16}, kWhite, {.at = {kBillboardSize.x / 2 - .3F, height / 2, 0}}); });
    // Growing the size by .36 leaves a white rim of .18 all round the coloured panels.
    m.extrusion(rectangleOutline(kBillboardSize + .36F, .42), .2, glowing(kWhite, .5), board);
    // One panel for each side, .02 short of kBillboardFront.
    for (float side : {-1.0F, 1.0F}) {
        m.extrusion(rectangleOutline(kBillboardSize, .26), 0, glowing(fading(color.shaded(.7), color), .7),
                    {.at = {0, height, (kBillboardFront - .02F) * side}});
    }
}

void adBadge(Model& m) {
    m.extrusion(rectangleOutline({2.1, .74}, .36), .1, glowing(kWhite, .7));
    // The same face is made twice, the second time turned about to be read from behind.
    for (float yaw : {0.0F, 180.0F}) {
        m.group({.turn = {0, yaw, 0}}, [&] {
            m.extrusion(rectangleOutline({1.96, .6}, .29), 0, glowing(kPurple), {.at = {0, 0, .065}});
            // Seen from the front, +X is on the left.
            m.extrusion({{.74, -.19}, {.74, .19}, {.4, 0}}, 0, glowing(kYellow), {.at = {0, 0, .085}});
        });
    }
}

// The profile runs inwards from the outer edge: for a radius of 1, a slope up to .92, a flat rim
// to .7, then the disc. Both lathes need the same number of sides to meet without gaps. The radius
// has to be above .3.
void addFloorRing(Model& m, float radius, Color color) {
    constexpr int kSides = 20;
    m.lathe({{radius, 0}, {radius - .08F, .07}, {radius - .3F, .07}}, glowing(blend(color, kWhite, .55)), {}, kSides);
    m.lathe({{radius - .3F, .07}, {0, .07}}, glowing(color, .6), {}, kSides);
}

void speedStall(Model& m) {
    m.block({4.2, 1, .7}, patterned(kTeal, Pattern::Stripes), {.at = {0, .5, -.35}});
    m.box({4.5, .14, .95}, glossy(kCream), {.at = {0, 1.07, -.35}});
    m.block({4.2, 2.9, 1}, patterned(kIce, Pattern::Diamonds), {.at = {0, 1.45, -1.5}});
    // Seven strips of .66 cover 4.62, a little more than the counter. Even ones are orange, so
    // both ends match.
    for (int i = 0; i < 7; ++i) {
        const float x = .66F * static_cast<float>(i - 3);
        const Paint cloth = glowing(i % 2 ? kWhite : kOrange, .35);
        m.box({.66, .08, 2.6}, cloth, {.at = {x, 2.95, -.75}, .turn = {12, 0, 0}});
        // The lower half of an oval, as wide as its strip. The tilt of 12 degrees brings the
        // strip's front edge down by about .27, from 2.95 to 2.68, which is where this hangs.
        m.extrusion(arcOutline({.33, .3}, 180, 360, 5), 0, cloth, {.at = {x, 2.68, .53}});
    }
    m.mirrored([&] { m.box({.12, 1.7, .12}, kWhite, {.at = {2, 1.95, -.1}}); });
    m.solid({4.6, 2.6, 2}, {.at = {0, 4, -1}});  // Keeps a camera from looking down on the awning.
    m.extrusion(boltOutline(.8), .08, glowing(kYellow), {.at = {0, .52, .03}});
    // Small details that are left out of the far version. The glasses stand at 1.14, the top of
    // the counter: 1.07 plus half of .14.
    m.nearOnly([&] {
        float x = -1.2F;
        for (Color drink : {kLime, kSky, kMagenta}) {
            m.lathe({{.14, 0}, {.26, .16}, {.22, .38}, {.08, .5}, {.1, .68}, {0, .68}}, glowing(glossy(drink), .6),
                    {.at = {x, 1.14, -.3}}, 7);
            x += 1.2F;
        }
    });
}

void wingedSneaker(Model& m) {
    m.setSmoothness(.7);
    // The sole's top is at .26, and the uppers start at .24 or .25, sunk in slightly so that no
    // gap shows.
    m.roundedBox({.9, .26, 2}, .12, kWhite, {.at = {0, .13, 0}});
    m.dome({.41, .55, .92}, glossy(kRed), {.at = {0, .24, .03}});
    m.dome({.36, .3, .34}, glossy(kWhite), {.at = {0, .24, .64}});
    m.lathe({{.42, 0}, {.37, .8}}, glossy(kRed), {.at = {0, .25, -.5}}, 9);
    m.lathe({{.37, 0}, {.44, .08}, {.34, .16}, {0, .05}}, kCream, {.at = {0, 1.05, -.5}}, 9);
    // The second lace is further forward and lower, .74 instead of .78, to follow the slope of the
    // shoe.
    for (float z : {.05, .25}) m.box({.46, .06, .08}, kWhite, {.at = {0, .79F - z * .2F, z}});
    m.mirrored([&] {
        m.extrusion({{0, 0}, {.5, -.05}, {.85, .2}, {.62, .25}, {1.05, .55}, {.75, .55}, {1.1, .98}, {.2, .55}}, .08,
                    glowing(kYellow, .6), {.at = {.42, .6, -.3}, .turn = {0, 70, 0}});
    });
}

void prizeWheel(Model& m) {
    // Eight slices of 45 degrees fill the circle, so another colour needs a smaller angle below.
    constexpr Color kSlices[]{kRed, kYellow, kSky, kPink, kLime, kOrange, kPurple, kWhite};
    constexpr Vec3 kHub{0, 1.95, 0};
    m.extrusion({{-1, 0}, {1, 0}, {.2, kHub.y}, {-.2, kHub.y}}, .3, glossy(kPlum), {.at = {0, 0, -.3}});
    // Turns about the hub. What should spin goes inside; the stand and the pointer stay outside
    // and keep still.
    m.joint("Wheel", kHub, [&] {
        m.extrusion(ovalOutline(Vec2{1.42}, 24), .2, kGilt, {.at = kHub});
        float angle = 0;
        for (Color color : kSlices) {
            m.extrusion(sliceOutline(1.26, angle, angle + 45), 0, glowing(color, .6), {.at = kHub + Vec3{0, 0, .12}});
            angle += 45;
        }
        m.extrusion(starOutline(5, .42, .22), .16, kGilt, {.at = kHub + Vec3{0, 0, .16}});
    });
    // The tip points down and reaches 1.1 above the hub, over the rim of the slices, whose radius
    // is 1.26. It stands in front of them so that it can mark one.
    m.extrusion({{-.24, .4}, {0, -.1}, {.24, .4}}, .14, glowing(kRed, .5), {.at = kHub + Vec3{0, 1.2, .2}});
    m.solid({2.2, 3, .6}, {.at = {0, 1.5, -.1}});
}

void starPortal(Model& m) {
    m.torus(1.6, .2, glowing(glossy(kLilac), .4), {.at = kPortalCenter, .turn = kFacingFront});
    // The disc's radius of 1.55 lies between the ring's inner edge, 1.4, and its middle, so its
    // own edge is hidden in the ring. A plain disc just behind it closes the back.
    m.lathe({{1.55, 0}, {0, 0}}, glowing(fading(kPlum, kInk)), {.at = kPortalCenter, .turn = kFacingFront}, 16);
    m.extrusion(ovalOutline(Vec2{1.55}, 16), 0, glowing(kPlum), {.at = kPortalCenter - Vec3{0, 0, .03}});
    m.extrusion({{-1.3, 0}, {1.3, 0}, {.8, .45}, {-.8, .45}}, .7, glossy(kNavy));
    m.joint("Swirl", kPortalCenter, [&] {
        // Far away there are no stars, but the joint is made all the same. Nine steps of 40
        // degrees go once round.
        for (int i = 0; i < (m.isFar() ? 0 : 9); ++i) {
            const float size = .08F + .05F * static_cast<float>(i % 3);
            // The distances run 1.3, 1.06, 1.18 while the sizes run .08, .13, .18, so the stars
            // look scattered yet stay inside the ring's inner edge of 1.4.
            const Vec2 at = onCircle(40.0F * static_cast<float>(i)) * (1.3F - .12F * static_cast<float>(i * 2 % 3));
            m.extrusion(starOutline(4, size, size * .4F), 0, glowing(i % 2 ? kWhite : kButter),
                        {.at = kPortalCenter + Vec3{at, .04}});
        }
    });
    // A planet and its ring, tilted together. The ring starts at .62, clear of the ball's .46.
    m.group({.at = kPortalCenter + Vec3{0, 0, .1}, .turn = {16, 0, 18}}, [&] {
        m.ball(.46, glowing(fading(kMagenta, kOrange), .7));
        m.lathe({{.86, 0}, {.62, .02}, {.86, .04}, {.86, 0}}, glowing(kButter), {.turn = {180, 0, 0}}, 14);
    });
    m.solid({3.2, 3.4, .5}, {.at = {0, 1.7, 0}});
}

void hoverboard(Model& m) {
    m.joint("Deck", Vec3{0}, [&] {
        // Outlines are drawn upright, and this lays them flat with their +Y, the nose, towards +Z.
        // The deck is .12 thick about -.07, so its top is just under the origin and the bolt lies
        // .01 above it.
        const Place flat{.at = {0, -.07, 0}, .turn = kFacingFront};
        m.extrusion(softened({{0, 1.35}, {.5, .6}, {.5, -.7}, {.3, -1}, {-.3, -1}, {-.5, -.7}, {-.5, .6}}), .12,
                    glossy(kMagenta, 1), flat);
        m.extrusion(boltOutline(1.3), 0, glowing(kYellow), {.at = {0, 0, 0}, .turn = kFacingFront});
        for (float z : {-.45, .5}) m.lathe({{0, -.24}, {.22, -.22}, {.32, -.12}}, glowing(kMint), {.at = {0, 0, z}}, 8);
        m.mirrored([&] {
            m.limb({.5, -.08, -.8}, {.5, -.08, -.35}, .14, glossy(kSilver));
            m.extrusion({{0, 0}, {.5, 0}, {.62, .36}}, .05, glossy(kSky), {.at = {.5, 0, -.35}, .turn = {0, 90, 0}});
        });
        // Inside Deck, so the flames move with the board. The pivot is level with their base at
        // -.9, so scaling the joint stretches them backwards from there.
        m.joint("Flames", {0, -.08, -.9}, [&] {
            m.mirrored([&] { m.spike({.5, -.08, -.9}, {.5, -.08, -1.5}, .12, glowing(fading(kButter, kOrange))); });
        });
    });
}

void luckyBox(Model& m) {
    m.joint("Box", Vec3{0}, [&] {
        m.roundedBox({1.3, 1.2, 1.3}, .1, glowing(glossy(fading(kOrange, kYellow)), .3), {.at = {0, .6, 0}});
        addEyes(m, {.at = {.27, .68}, .size = .16});
        addMouth(m, {.at = {0, .36}, .width = .3, .lips = Lips::Open});
        addCheeks(m, {.45, .4}, .08, kCoral);
        // The front has the face, so the marks go on the other three sides. With +X on the left of
        // a viewer in front, they would read backwards without the flip in x.
        for (float yaw : {90, 180, 270}) {
            m.group({.turn = {0, yaw, 0}, .scale = {-1, 1, 1}}, [&] { addQuestionMark(m, {0, .55}, .66, kWhite); });
        }
        // Part of Box, so it follows the box and can also move by itself about a point near the
        // top.
        m.joint("Lid", {0, 1.1, 0}, [&] {
            m.roundedBox({1.48, .3, 1.48}, .08, glossy(kMagenta), {.at = {0, 1.22, 0}});
            // Two crossed ribbons, slightly larger than the lid, so they stand out on its top and
            // sides.
            for (float yaw : {0, 90}) m.box({.28, .33, 1.52}, kGilt, {.at = {0, 1.22, 0}, .turn = {0, yaw, 0}});
            m.mirrored([&] { m.ellipsoid({.34, .19, .16}, kGilt, {.at = {.3, 1.56, 0}, .turn = {0, 0, 32}}); });
        });
    });
}

void toyHouse(Model& m) {
    m.box({1.5, .95, 1.2}, kWhite, {.at = {0, .475, 0}});
    m.extrusion({{-1, 0}, {1, 0}, {0, .8}}, 1.45, kSilver, {.at = {0, .95, 0}});
    // Starts at 1.2, below the roof's surface even at its lower edge, which is about 1.25 there.
    m.box({.26, .6, .26}, kWhite, {.at = {.5, 1.5, 0}});
    // Doors and windows are single boxes that run right through the house and stick out .02 at
    // each end, so one box serves both sides.
    m.box({.36, .62, 1.24}, kCocoa, {.at = {0, .31, 0}});
    m.mirrored([&] { m.box({.28, .3, 1.24}, kCocoa, {.at = {.48, .56, 0}}); });
    m.box({1.54, .32, .5}, kCocoa, {.at = {0, .56, 0}});
    m.extrusion(starOutline(5, .24, .11), 1.5, kWhite, {.at = {0, 1.24, 0}});
}

// Three bands, apart only to have their own paints. Each starts on the rim where the last one
// ends, with the same six sides, so the facets line up.
void gem(Model& m) {
    m.lathe({{0, -.55}, {.5, .1}}, glossy(fading(kSlate, kWhite), 1), {}, 6);
    m.lathe({{.5, .1}, {.3, .38}}, glossy(kSilver, 1), {}, 6);
    m.lathe({{.3, .38}, {0, .38}}, glossy(kWhite, 1), {}, 6);
}

void gatePillars(Model& m) {
    // Half the pillar's own width is added, so the inner faces stand exactly kGateWidth apart.
    constexpr float kPillar = kGateWidth / 2 + .35F;
    m.mirrored([&] {
        m.block({.7, 3.4, .7}, patterned(kCream, Pattern::Bricks), {.at = {kPillar, 1.7, 0}});
        for (float y : {.15, 3.4}) m.box({.9, .3, .9}, kGilt, {.at = {kPillar, y, 0}});
    });
}

void royalGate(Model& m) {
    for (int i = -4; i <= 4; ++i) {
        // The square makes the tops form an arch: 2.9 in the middle and 2.9 - .035 * 16 = 2.34 at
        // the outer bars. Each bar then widens into a point .3 higher.
        const float top = 2.9F - .035F * static_cast<float>(i * i);
        m.lathe({{.06, 0}, {.06, top}, {.14, top}, {0, top + .3F}}, kGilt, {.at = {.44F * static_cast<float>(i), 0, 0}},
                4);
    }
    for (float y : {.4, 2.1}) m.box({kGateWidth, .14, .14}, kGilt, {.at = {0, y, 0}});
    m.extrusion(rectangleOutline({.8, .66}, .14), .26, glowing(glossy(kPurple), .4), {.at = {0, 1.2, 0}});
    m.torus(.24, .06, glossy(kSilver), {.at = {0, 1.56, 0}, .turn = kFacingFront});
    // Deeper than the lock's body, .3 to .26, so the sign shows on both sides.
    m.extrusion({{.13, -.17}, {.13, .17}, {-.17, 0}}, .3, glowing(kYellow), {.at = {0, 1.2, 0}});
}

// The curl is drawn from the side with its front towards +X. The turn of -90 degrees points it to
// +Z, and the depth of the extrusion becomes the wave's width.
void addWave(Model& m, float width, Color color) {
    const Outline curl{{-2, 0},     {.75, 0},  {.5, .7}, {.45, 1.4}, {.7, 1.8},
                       {1.1, 1.85}, {.7, 2.3}, {0, 2.3}, {-.6, 1.7}, {-1.1, .7}};
    m.extrusion(curl, width, glowing(glossy(fading(color.shaded(.75), blend(color, kIce, .4))), .35),
                {.turn = {0, -90, 0}});
    addEyes(m, {.at = {.45, 1.15}, .size = .24, .lid = .25, .slant = 20, .skin = color.shaded(.6)});
    addMouth(m, {.at = {0, .6}, .width = .7, .lips = Lips::Grin});
    m.setSmoothness(.5);
    // Foam about every .75 of the width. A width of 3 gives 4 steps and so 5 puffs, from -1.35 to
    // 1.35. The width has to be at least .75, since the steps are divided by.
    const int puffs = static_cast<int>(width / .75F);
    for (int i = 0; i <= puffs; ++i) {
        const float x = width * (static_cast<float>(i) / static_cast<float>(puffs) - .5F) * .9F;
        m.ball(i % 2 ? .42F : .52F, glowing(kWhite, .6), {.at = {x, 2.2, .7}});
        m.dome({.5, i % 2 ? .34F : .24F, .45}, glowing(kWhite, .6), {.at = {x, 0, .8}});
    }
}

void sweeper(Model& m) {
    m.lathe({{.5, 0}, {.4, .9}, {.25, 1.1}, {0, 1.15}}, glossy(kYellow), {}, 8);
    for (int i = 0; i < 7; ++i) {
        // The left end of each piece, as the turn lays its height along +X. Seven pieces of 5/7
        // run from -2.5 to 2.5, centred on the post.
        const float x = (static_cast<float>(i) - 3.5F) * 5 / 7;
        m.lathe({{0, 0}, {.2, 0}, {.2, 5.0F / 7}, {0, 5.0F / 7}}, glossy(i % 2 ? kWhite : kRed),
                {.at = {x, .5, 0}, .turn = {0, 0, -90}}, 6);
    }
}

void spitter(Model& m) {
    m.setSmoothness(.7);
    m.lathe({{.36, 0}, {.5, .48}, {.58, .48}, {.58, .66}, {.46, .66}}, kCoral, {}, 8);
    m.lathe({{.46, .62}, {0, .62}}, kCocoa, {}, 8);
    m.tube({{0, .6, 0}, {0, 1.05, -.14}, {0, 1.5, -.08}}, .09, .07, kGreen);
    m.mirrored([&] {
        m.cushion(ovalOutline({.38, .15}, 7), .08, kGrass, {.at = {.36, .95, -.05}, .turn = {40, 0, 30}});
    });
    // Pivots at the neck, just below the top of the stem at 1.5, so the two stay joined when the
    // head turns.
    m.joint("Head", {0, 1.4, -.08}, [&] {
        m.ball(.4, glossy(kYellow), {.at = {0, 1.82, 0}});
        addEyes(m, {.at = {.17, 1.98}, .size = .1, .lid = .2, .slant = 15, .skin = kOrange});
        m.extrusion(softened(starOutline(7, .95, .42)), .06, glowing(kRed, .3), {.at = {0, 1.82, -.12}});
        // The snout points forward, and the second lathe dips from its rim back to .2 to make a
        // hollow mouth.
        m.group({.at = {0, 1.72, .3}, .turn = kFacingFront}, [&] {
            m.lathe({{.12, 0}, {.12, .14}, {.22, .3}}, glossy(kOrange), {}, 8);
            m.lathe({{.22, .3}, {0, .2}}, kWine, {}, 8);
        });
    });
    m.solid({.8, 1.2, .8}, {.at = {0, .6, 0}});
}

void trafficCone(Model& m) {
    m.box({.7, .08, .7}, kOrange, {.at = {0, .04, 0}});
    m.lathe({{.28, .08}, {.2, .4}}, kOrange, {}, 6);
    m.lathe({{.2, .4}, {.14, .62}}, kWhite, {}, 6);
    m.lathe({{.14, .62}, {.06, .92}, {0, .92}}, kOrange, {}, 6);
}

// Each tyre is .36 high but only .35 above the last, so they overlap slightly. After the loop y is
// 1.05, where the dark dish that fills the top hole has its rim.
void tyreStack(Model& m) {
    float y = 0;
    for (Color color : {kCharcoal, kRed, kWhite}) {
        m.lathe({{.5, 0}, {.64, .18}, {.5, .36}}, color, {.at = {0, y, 0}}, 8);
        y += .35F;
    }
    m.lathe({{.5, y}, {0, y - .2F}}, kInk, {}, 8);
}

void chequeredFlag(Model& m) {
    m.lathe({{.07, 0}, {.05, 4}, {0, 4.1}}, kSilver, {}, 4);
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 3; ++row) {
            // Each column hangs .04 lower than the one before, so the flag droops away from the
            // pole. The first squares begin at x = .05, against the pole.
            const Vec3 at{.25 + .4 * column, 3.7 - .4 * row - .04 * column, 0};
            m.extrusion(rectangleOutline(Vec2{.4}), 0, glowing((row + column) % 2 ? kWhite : kInk, .5), {.at = at});
        }
    }
}

}  // namespace blorvik::props
