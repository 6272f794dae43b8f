/*
 * Builds doors, a gate, a padlock and small household props out of simple shapes. Each public
 * function adds its whole piece to the model it is given and keeps nothing between calls. The
 * locked door wraps the plain one, and the two keys share one builder and differ in their gem. The
 * shackle and the book's cover sit on named joints, so that they can be moved apart from the rest.
 */
#include "content/models/furniture/fittings.h"

namespace blorvik::furniture {

using namespace palette;

namespace {

constexpr Paint kBrass = glowing(glossy(kGold, 1), .25);

void addKeyhole(Model& m, Vec3 at, float depth) {
    m.extrusion({{-.022, -.05}, {.022, -.05}, {.01, 0}, {.024, .02}, {0, .042}, {-.024, .02}, {-.01, 0}}, depth, kInk,
                {.at = at});
}

void addKey(Model& m, const Paint& metal, const Paint& gem) {
    m.setSmoothness(1.7);
    m.torus(.062, .022, metal, {.at = {0, .275, 0}, .turn = kOutwards});
    m.ellipsoid({.045, .045, .018}, gem, {.at = {0, .275, 0}});
    m.cylinder(.02, .21, metal, {.at = {0, .105, 0}});
    m.cylinder(.034, .025, metal, {.at = {0, .18, 0}});
    for (float y : {.025, .085}) m.box({.075, .035, .024}, metal, {.at = {.04, y, 0}});
}

}  // namespace

/// Built from the front inwards: a model is drawn in the order of its shapes, so the knobs and panels hide the leaf
/// behind them before it is shaded, and the raised panels the frames round them.
void addDoorLeaf(Model& m, Vec2 size, Color color) {
    const Vec3 knob{size.x - .13, 1, 0};
    // A ball of .06 set .1 from the middle just touches the leaf's face at .04.
    for (float side : {-1, 1}) m.ball(.06, kBrass, {.at = knob + kForward * (side * .1F)});
    m.group({.at = {size.x / 2, 0, 0}}, [&] {
        for (const bool raised : {true, false}) {
            m.mirrored([&] {
                // Middle and height are shares of the door's height: at 2 m the frames span .16 to
                // .72 and .88 to 1.84.
                for (const auto& [middle, height] : {std::pair{.22F, .28F}, {.68F, .48F}}) {
                    const Place panel{.at = {size.x * .19, size.y * middle, 0}};
                    const Vec3 outer{size.x * .29, size.y * height, kLeafThickness + .016};
                    // The raised panel is .02 thicker than its frame, so it stands .01 further out
                    // on each face, and .09 smaller, which leaves .045 of frame round it.
                    if (raised)
                        m.box(outer + Vec3{-.09, -.09, .02}, blend(color, kWhite, .15), panel);
                    else
                        m.box(outer, color.shaded(.8), panel);
                }
            });
        }
        // It fills its opening but for a centimetre all round, so that it reaches in under the frame, which stands a
        // little into the opening: shut, it leaves no crack along its edges to show what lies beyond.
        m.box({size.x - .02, size.y - .02, kLeafThickness}, patterned(color, Pattern::Wood),
              {.at = {0, size.y / 2, 0}});
    });
}

void addLockedDoorLeaf(Model& m, Vec2 size, Color color) {
    // The thicknesses step down, .12 for the keyhole, .11 for the plate and .08 for the leaf, so
    // each stands out on both faces of the next. The plate spans .71 to 1.11 m and so lies behind
    // the knob at 1 m as well.
    addKeyhole(m, {size.x - .13, .82, 0}, kLeafThickness + .04);
    m.box({.15, .4, kLeafThickness + .03}, kBrass, {.at = {size.x - .13, .91, 0}});
    addDoorLeaf(m, size, color);
}

void addGateLeaf(Model& m, float width) {
    constexpr int kBars = 9;
    const Paint iron = glossy(kNavy);
    for (int i = 0; i < kBars; ++i) {
        // The cast keeps this a float division; whole numbers would give 0 for all bars but the
        // last.
        const float share = static_cast<float>(i) / (kBars - 1);
        // The tops follow an arch from 1.45 m at the ends to 1.75 in the middle, where the .15
        // spike brings it to kGateHeight.
        const float top = kGateHeight - .45F + .3F * std::sin(share * kPi);
        const Vec3 foot{blend(.06F, width - .06F, share), .08, 0};
        m.rod(foot, {foot.x, top, 0}, .03, iron);
        m.cone(.055, .15, kBrass, {.at = {foot.x, top, 0}});
    }
    for (float y : {.25, 1.25}) m.box({width - .04, .08, .08}, iron, {.at = {width / 2, y, 0}});
}

void padlock(Model& m) {
    m.roundedBox({.22, .19, .09}, .03, kBrass, {.at = {0, -.06, .045}});
    addKeyhole(m, {0, -.055, .09}, .008);
    // Pivots on its left leg, so a turn carries the other leg round it. Both ends reach .035 down
    // into the body.
    m.joint("Shackle", {-.065, .03, .045}, [&] {
        m.tube({{-.065, 0, .045}, {-.06, .1, .045}, {0, .145, .045}, {.06, .1, .045}, {.065, 0, .045}}, .019, .019,
               glossy(kSilver, 1));
    });
}

void doorBell(Model& m) {
    m.setSmoothness(1.7);
    m.roundedBox({.2, .32, .05}, .02, kBrass, {.at = {0, 0, .025}});
    m.extrusion({{-.06, 0}, {.06, 0}, {.04, .025}, {.03, .075}, {0, .095}, {-.03, .075}, {-.04, .025}}, .01, kCocoa,
                {.at = {0, .03, .05}});
    m.dome({.055, .04, .055}, glowing(glossy(kRed), .5), {.at = {0, -.07, .05}, .turn = kOutwards});
}

void lightSwitch(Model& m) {
    m.roundedBox({.17, .23, .03}, .012, glowing(kWhite, .3), {.at = {0, 0, .015}});
    m.box({.085, .14, .01}, kSlate, {.at = {0, 0, .03}});
    m.box({.065, .06, .05}, glowing(kOrange, .6), {.at = {0, .03, .04}, .turn = {-20, 0, 0}});
}

void storeroomKey(Model& m) {
    addKey(m, glowing(glossy(kGold, 1), .5), glowing(kBlue, .7));
}

void mainKey(Model& m) {
    addKey(m, glowing(glossy(kGold, 1), .5), glowing(kRed, .7));
}

void pillBottle(Model& m) {
    m.lathe({{0, 0}, {.085, 0}, {.085, .18}, {.06, .21}}, glowing(glossy(kOrange), .4), {}, 12);
    m.lathe({{0, .21}, {.075, .21}, {.075, .27}, {0, .27}}, glowing(kWhite, .4), {}, 12);
    // The label is a band .004 outside the wall, so the two surfaces do not coincide.
    m.lathe({{.089, .035}, {.089, .155}}, glowing(kNavy, .4), {}, 12);
    m.around(3, [&](int) {
        m.stroke({{.025, .03}, {-.025, .03}, {.025, -.03}, {-.025, -.03}}, .018, glowing(kButter), {0, .095});
    });
}

void cup(Model& m) {
    m.lathe({{0, 0}, {.07, 0}, {.088, .18}, {.074, .18}, {.07, .15}}, glowing(glossy(kRed), .25), {}, 12);
    // The cocoa is a disc .005 above the end of the inner wall, and wide enough at .072 to leave
    // no gap along it.
    m.lathe({{.072, .155}, {0, .155}}, glossy(kCocoa), {}, 12);
    m.lathe({{.079, .06}, {.085, .115}}, glowing(kWhite, .25), {}, 12);
    m.torus(.045, .014, glossy(kRed), {.at = {.105, .095, 0}, .turn = kOutwards});
}

void book(Model& m) {
    m.box({.3, .012, .38}, kPlum, {.at = {0, .006, 0}});
    m.box({.016, .07, .384}, kPlum, {.at = {-.15, .035, 0}});
    m.box({.275, .044, .35}, kCream, {.at = {-.005, .034, 0}});
    for (int line = -2; line <= 2; ++line) m.box({.2, .003, .015}, kStone, {.at = {0, .056, line * .055}});
    // Pivots on the spine. The inner page and both stars hang on the joint too, so they open with
    // the cover and bare the lines on the page below.
    m.joint("Cover", {-.15, .064, 0}, [&] {
        m.box({.3, .012, .38}, kPurple, {.at = {0, .065, 0}});
        m.box({.275, .004, .35}, kCream, {.at = {-.005, .058, 0}});
        m.extrusion(starOutline(5, .09, .04), .008, kCoral, {.at = {0, .058, 0}, .turn = kOutwards});
        m.extrusion(starOutline(5, .1, .045), .006, kBrass, {.at = {0, .072, 0}, .turn = kOutwards});
    });
}

void vase(Model& m) {
    m.setSmoothness(1.7);
    m.blob({{0, 0}, {.08, .01}, {.13, .14}, {.055, .28}, {.085, .36}}, glossy(fading(kBlue, kIce), 1));
    // A shallow dark funnel, from the rim down to .33 on the axis, stands in for a hollow.
    m.lathe({{.085, .36}, {0, .33}}, kNavy, {}, 8);
}

void kettle(Model& m) {
    m.setSmoothness(1.7);
    m.blob({{0, 0}, {.125, .01}, {.12, .14}, {0, .22}}, glossy(kTeal, 1));
    m.ball(.025, kCharcoal, {.at = {0, .23, 0}});
    m.limb({0, .1, .1}, {0, .19, .18}, .03, .018, glossy(kTeal, 1));
    m.tube({{0, .17, -.09}, {0, .3, -.07}, {0, .34, 0}, {0, .3, .07}, {0, .17, .09}}, .015, .015, kCharcoal);
}

void trophy(Model& m) {
    m.box({.17, .07, .17}, kCocoa, {.at = {0, .035, 0}});
    m.lathe({{.06, .07}, {.02, .11}, {.02, .17}, {.085, .24}, {.1, .36}, {0, .32}}, kBrass, {}, 9);
    m.mirrored([&] { m.torus(.04, .011, kBrass, {.at = {.11, .28, 0}, .turn = kOutwards}); });
}

}  // namespace blorvik::furniture
