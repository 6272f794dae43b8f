/*
 * Builds toys and gadgets in the Model passed in, several with eyes and ears from two shared
 * helpers that draw a mirrored pair. Parts meant to move on their own are wrapped in a named joint
 * with a pivot, and are still placed in the coordinates of the whole model. Measures such as
 * kLaserTip, kHoopCenter and kMouseMachineDisplay come from outside, and the shapes are built
 * around them. The mouse machine carries a complete toyMouse, including its Key joint.
 */
#include "content/models/furniture/toys.h"

#include "content/models/furniture/fittings.h"

namespace blorvik::furniture {

using namespace palette;

namespace {

/// A pair, of which `at` is the right one.
void addBeadEyes(Model& m, Vec3 at, float radius) {
    m.mirrored([&] {
        m.ellipsoid(Vec3{1, 1.15, .6} * radius, glowing(kWhite, .4), {.at = at});
        // The pupil reaches .92 of the radius forward and the white only .6, so the pupil stands
        // out.
        m.ball(radius * .52F, glossy(kInk, 1), {.at = at + kForward * (radius * .4F)});
    });
}

void addMouseEars(Model& m, Vec3 at, float radius, Color fur) {
    m.mirrored([&] {
        m.ellipsoid(Vec3{1, 1, .3} * radius, fur, {.at = at});
        // Pushed forward by .2 of the radius, the pink comes out .1 beyond the fur in front and
        // stays hidden from behind.
        m.ellipsoid(Vec3{.65, .65, .2} * radius, kPink, {.at = at + kForward * (radius * .2F)});
    });
}

}  // namespace

void robotCleaner(Model& m) {
    m.lathe({{.29, .02}, {.3, .08}}, kCharcoal, {}, 16);
    m.lathe({{.3, .08}, {.29, .13}, {.23, .17}, {0, .18}}, glossy(kWhite), {}, 16);
    m.dome({.13, .04, .13}, glowing(glossy(kTeal), .6), {.at = {0, .175, -.03}});
    addBeadEyes(m, {.08, .17, .22}, .05);
    m.mirrored([&] {
        // The hub serves as both pivot and place, so the brush turns about its own middle. Its
        // tips reach past the edge of the body.
        const Vec3 hub{.2, .02, .2};
        m.joint("Brush", hub,
                [&] { m.extrusion(starOutline(6, .13, .025), .015, kYellow, {.at = hub, .turn = kOutwards}); });
    });
}

void punchingBag(Model& m) {
    m.setSmoothness(1.4);
    m.lathe({{.36, 0}, {.34, .1}, {.1, .18}, {0, .18}}, glossy(kNavy));
    // The pivot is the top of the base, so the base stays still while everything above it moves.
    m.joint("Bag", {0, .18, 0}, [&] {
        // Rings from .22 to .43 fill the space up to the round end of the bag at .74 - .3 = .44.
        for (int i = 0; i < 4; ++i) m.torus(.07, .025, glossy(kSilver), {.at = {0, .22 + i * .07, 0}});
        m.limb({0, .74, 0}, {0, 1.2, 0}, .3, .26, glossy(kLilac, .4));
        m.decal(ovalOutline({.17, .17}), kWhite, {0, .76});
        m.decal(ovalOutline({.1, .1}), kRed, {0, .76});
        m.stroke(arcOutline({.13, .07}, 200, 340), .025, kInk, {0, 1.09});
        m.ball(.05, glossy(kPink), {.at = {0, 1.14, .27}});
        addBeadEyes(m, {.095, 1.26, .23}, .06);
        addMouseEars(m, {.22, 1.47, 0}, .15, kLilac);
    });
}

void mouseMachine(Model& m) {
    constexpr Vec3 kSize = kMouseMachineSize;
    const float half = kSize.x / 2;
    m.extrusion(
        {{-half, 0}, {-.55, 0}, {-.55, .4}, {.55, .4}, {.55, 0}, {half, 0}, {half, kSize.y}, {-half, kSize.y - .35}},
        kSize.z, glossy(fading(kGold, kYellow), .3));
    // The third number is the radius of the spot, not a depth.
    for (Vec3 hole : {Vec3{.58, 1.2, .11}, {-.62, .85, .09}, {.62, .68, .07}, {-.67, .3, .06}, {.2, 1.18, .05}})
        m.decal(ovalOutline(Vec2{hole.z}), kOrange, Vec2{hole});
    m.box({1.1, .4, .04}, kInk, {.at = {0, .2, -.4}});
    m.roundedBox({.8, .4, .05}, .02, kRed, {.at = kMouseMachineDisplay - kForward * .035F});
    // Its front is .005 before the red panel's and .005 behind kMouseMachineDisplay, so that point
    // stays clear of both.
    m.box({.7, .3, .02}, kInk, {.at = kMouseMachineDisplay - kForward * .015F});
    m.joint("Door", {0, 0, .42}, [&] {
        // Covers the doorway with .01 to spare on each side and .02 above. The pivot lies on its
        // lower edge.
        m.box({1.12, .42, .03}, patterned(kCoral, Pattern::Stripes), {.at = {0, .21, .42}});
    });
    m.group({.at = {-.1, 1.25, .1}, .turn = {0, 0, 12}, .scale = Vec3{1.5}}, [&] { toyMouse(m); });
}

void toyMouse(Model& m) {
    m.setSmoothness(.9);
    m.limb({0, .09, -.07}, {0, .06, .13}, .09, .03, glossy(kStone, .3));
    m.ball(.022, kPink, {.at = {0, .065, .165}});
    addBeadEyes(m, {.03, .11, .09}, .02);
    addMouseEars(m, {.065, .17, .02}, .05, kStone);
    m.tube({{0, .06, -.15}, {.04, .08, -.24}, {-.02, .15, -.3}}, .012, .006, kPink);
    m.joint("Key", {0, .18, -.08}, [&] {
        // The shaft starts .01 below the top of the back at .18, so no gap shows.
        m.extrusion(
            {{-.01, 0}, {.01, 0}, {.01, .04}, {.06, .03}, {.06, .09}, {0, .065}, {-.06, .09}, {-.06, .03}, {-.01, .04}},
            .012, glossy(kGold), {.at = {0, .17, -.08}});
    });
}

void basketball(Model& m) {
    m.setSmoothness(1.6);
    m.ball(kBallRadius, glossy(kOrange, .3));
    // Three narrow bands at right angles, raised by .003 so that they don't sink into the ball.
    for (Vec3 turn : {Vec3{0}, {90, 0, 0}, {0, 0, 90}})
        m.lathe({{kBallRadius + .003, -.006}, {kBallRadius + .003, .006}}, kCocoa, {.turn = turn}, 20);
}

void dart(Model& m) {
    m.spike({0, 0, .08}, {0, 0, .18}, .01, glossy(kSilver));
    m.limb({0, 0, .07}, {0, 0, -.15}, .024, .01, glossy(kGold));
    for (float roll : {45, -45}) {
        m.group({.turn = {0, 0, roll}}, [&] {
            // The inner turn lays the sheet along the shaft, then the group rolls it. Two crossed
            // sheets make four fins.
            m.extrusion({{0, -.04}, {-.06, -.13}, {-.06, -.18}, {0, -.15}, {.06, -.18}, {.06, -.13}}, .005,
                        glowing(kRed, .3), {.turn = kOutwards});
        });
    }
}

void laserPointer(Model& m) {
    m.setSmoothness(2.5);
    m.limb({0, 0, -.11}, {0, 0, .08}, .033, glossy(kPurple, 1));
    m.rod({0, 0, .08}, kLaserTip - kForward * .01F, .037, glossy(kSilver, 1));
    // Smaller than the barrel's radius and set back by .012, so it bulges .01 past kLaserTip.
    m.ball(.022, glowing(kRed), {.at = kLaserTip - kForward * .012F});
    m.ball(.018, glossy(kYellow), {.at = {0, .03, .02}});
}

void rubberDuck(Model& m) {
    m.setSmoothness(1.4);
    const Paint rubber = glossy(kYellow);
    m.ellipsoid({.13, .1, .16}, rubber, {.at = {0, -.06, 0}});
    m.spike({0, -.05, -.1}, {0, .06, -.2}, .06, rubber);
    m.ball(.085, rubber, {.at = {0, .08, .06}});
    m.ellipsoid({.05, .018, .05}, kOrange, {.at = {0, .06, .15}});
    addBeadEyes(m, {.038, .11, .122}, .02);
}

void boxingGlove(Model& m) {
    m.setSmoothness(1.4);
    m.ellipsoid({.12, .11, .14}, glossy(kRed));
    m.ellipsoid({.05, .05, .08}, glossy(kRed), {.at = {-.11, -.02, -.01}});
    m.rod({0, 0, -.2}, {0, 0, -.1}, .08, kWhite);
}

// Crossed bars from z = 0 to exactly 1, so scaling along Z by a distance gives an arm of that
// length. The ends at z = .25 are where the next pair starts.
void gloveArm(Model& m) {
    constexpr int kLinks = 4;
    for (int i = 0; i < kLinks; ++i) {
        for (float side : {-1, 1}) {
            // Without the cast the division would be in whole numbers, and every bar would start
            // at 0.
            m.rod({side * .012, side * .07, static_cast<float>(i) / kLinks},
                  {side * .012, side * -.07, (i + 1.0F) / kLinks}, .014, glossy(side > 0 ? kYellow : kBlue));
        }
    }
}

void basketballNet(Model& m) {
    const Vec2 board{kBackboardSize};
    m.extrusion(rectangleOutline(board, .14), kBackboardSize.z, kBlue, {.at = kBackboardCenter});
    // Thickness .07 has to exceed kBackboardSize.z for the white to show on the blue.
    m.extrusion(rectangleOutline(board - .12F, .1), .07, kWhite, {.at = kBackboardCenter});
    m.box({.56, .42, .08}, kRed, {.at = {0, .24, .03}});
    m.box({.46, .32, .09}, kWhite, {.at = {0, .24, .03}});
    m.box({.14, .04, .12}, kOrange, {.at = {0, 0, .08}});
    m.group({.at = kHoopCenter}, [&] {
        m.torus(kHoopRadius, .024, glossy(kOrange));
        m.around(8, [&](int) {
            // Each cord drops 45 degrees to the side, as far as one step of the eight, and its
            // mirror image goes the other way, which crosses them into a mesh.
            m.mirrored([&] { m.rod({0, 0, kHoopRadius}, {.15, -.42, .15}, .008, glowing(kWhite, .4)); });
        });
    });
}

void dartBoard(Model& m) {
    constexpr int kSectors = 12;
    m.lathe({{kDartBoardRadius, 0}, {kDartBoardRadius, .05}, {0, .05}}, kCharcoal, {.turn = kOutwards}, 24);
    // The rings adjoin without overlapping, so they share the depth .06, just before the board's
    // face at .05. An even number of sectors keeps the colours alternating where the circle
    // closes.
    const auto ring = [&](float inner, float outer, Color even, Color odd) {
        for (int i = 0; i < kSectors; ++i) {
            const Vec2 from = onCircle(360.0F * i / kSectors);
            const Vec2 to = onCircle(360.0F * (i + 1) / kSectors);
            m.extrusion({from * inner, from * outer, to * outer, to * inner}, 0, i % 2 ? odd : even,
                        {.at = {0, 0, .06}});
        }
    };
    ring(.37, .43, kRed, kGreen);
    ring(.24, .37, kInk, kCream);
    ring(.19, .24, kRed, kGreen);
    ring(.06, .19, kInk, kCream);
    // With a radius of .07 it covers the hole of .06 left by the innermost ring.
    m.dome({.07, .025, .07}, glossy(kRed), {.at = {0, 0, .055}, .turn = kOutwards});
}

}  // namespace blorvik::furniture
