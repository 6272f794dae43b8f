/*
 * Builds park furniture, money and balloons, mostly around their own origin, and strings fences
 * and bunting between two given points. Those two split the distance into whole pieces and stretch
 * them to fit, so that the ends are met exactly. Fence, lamp post, bench and pedestal bring simple
 * boxes for collision, coarser than what is drawn. Balloons and flags take their colours in turn
 * through partyColor.
 */
#include "content/models/props/park.h"

namespace blorvik::props {

using namespace palette;

namespace {

constexpr Color kPartyColors[]{kRed, kYellow, kSky, kPink, kLime, kPurple};
constexpr Paint kGilt = glowing(glossy(kGold, 1), .25);

Color partyColor(int index) {
    // Starts over after the last colour: 6 gives red again. The index must not be negative, as the
    // remainder would be too.
    return kPartyColors[index % std::ssize(kPartyColors)];
}

void addFencePost(Model& m, Vec3 at) {
    m.lathe({{.15, 0}, {.15, 1.15}, {0, 1.35}}, fading(kSand, kWhite), {.at = at, .turn = {0, 45, 0}}, 4);
}

void addBundle(Model& m, const Place& place) {
    m.group(place, [&] {
        m.box({.46, .13, .25}, glowing(fading(kGreen, kMint), .25), {.at = {0, .065, 0}});
        // The band is .01 larger than the notes in height and depth, so it shows around them.
        m.nearOnly([&] { m.box({.1, .14, .26}, kCream, {.at = {0, .067, 0}}); });
    });
}

}  // namespace

void fence(Model& m) {
    // Only the -X end gets a post. In a row, the next panel's post closes the other end.
    addFencePost(m, {-kFenceLength / 2, 0, 0});
    for (float y : {.35, .75}) m.extrusion(rectangleOutline({kFenceLength, .13}), 0, kSand, {.at = {0, y, -.02}});
    for (float x : {-.9, -.3, .3, .9})
        m.extrusion({{-.15, .08}, {.15, .08}, {.15, .92}, {0, 1.1}, {-.15, .92}}, m.isFar() ? 0 : .07, kWhite,
                    {.at = {x, 0, .02}});
    m.solid({kFenceLength, 1.2, .25}, {.at = {0, .6, 0}});
}

void addFence(Model& m, Vec3 from, Vec3 to) {
    const float length = glm::distance(from, to);
    // The nearest whole number of panels, but at least one. A run of 10 m gives 10 / 3 = 3.3, so 3
    // panels, each stretched by 1.11 to 3.33 m.
    const float panels = std::max(1.0F, std::round(length / kFenceLength));
    for (int i = 0; i < panels; ++i) {
        // Panels are placed by their middles: with three, at 1/6, 1/2 and 5/6 of the way. The turn
        // lays their X axis along the run, with the post towards `from`.
        const Place panel{.at = blend(from, to, (i + .5F) / panels),
                          .turn = {0, yawOf(to - from) - 90, 0},
                          .scale = {length / panels / kFenceLength, 1, 1}};
        m.group(panel, [&] { fence(m); });
    }
    // The panels leave only this end without a post.
    addFencePost(m, to);
}

void lampPost(Model& m) {
    const Paint iron = glossy(kNavy);
    const int sides = m.isFar() ? 4 : 6;
    m.lathe({{.27, 0}, {.2, .45}, {.08, .7}, {.07, 3}, {.24, 3.18}}, iron, {}, sides);
    // The glass reaches from 3.18 to 3.72. Its middle, 3.45, is the height in kLampLight, so move
    // both together.
    m.lathe({{.2, 3.18}, {.33, 3.72}}, glowing(fading(kYellow, kCream)), {}, sides);
    m.lathe({{0, 3.72}, {.46, 3.72}, {.12, 4}, {0, 4.25}}, iron, {}, sides);
    m.solid({.3, 3, .3}, {.at = {0, 1.5, 0}});
}

void bench(Model& m) {
    for (float z : {-.11, .16}) m.box({2, .08, .23}, kWood, {.at = {0, .5, z}});
    for (float y : {.74, 1.}) m.box({2, .2, .07}, kWood, {.at = {0, y, -.15 - y / 7}, .turn = {-8, 0, 0}});
    m.mirrored([&] {
        // The side view of a leg and armless back support, turned by 90 degrees so that its +X
        // points to the back of the bench.
        m.extrusion({{-.28, 0},
                     {-.15, 0},
                     {-.12, .32},
                     {.22, .32},
                     {.26, 0},
                     {.38, 0},
                     {.34, .5},
                     {.42, 1.1},
                     {.32, 1.1},
                     {.24, .46},
                     {-.26, .46}},
                    m.isFar() ? 0 : .1, kNavy, {.at = {.78, 0, 0}, .turn = {0, 90, 0}});
    });
    m.solid({2, 1, .6}, {.at = {0, .5, -.03}});
}

void addPedestal(Model& m, Color color) {
    constexpr float kTop = kPedestalHeight;
    const int sides = m.isFar() ? 9 : 18;
    // This ring and the next two share the radii 1.08 and .94 and the number of sides, which keeps
    // the seams closed.
    m.lathe({{1.25, 0}, {1.18, kTop - .08}, {1.08, kTop}}, glossy(fading(color.shaded(.75), color)), {}, sides);
    m.lathe({{1.08, kTop}, {.94, kTop}}, glowing(blend(color, kWhite, .5), .8), {}, sides);
    m.lathe({{.94, kTop}, {0, kTop}}, kCream, {}, sides);
    // Three boxes, a third of a turn apart, fill a hexagon 2 m from side to side. Its sides are 2
    // / 1.732 = 1.15 long, which is the depth of a box.
    m.around(3, [&](int) { m.solid({2, kTop, 1.15}, {.at = {0, kTop / 2, 0}}); });
}

void cashPile(Model& m) {
    addBundle(m, {.at = {-.2, 0, -.14}, .turn = {0, 6, 0}});
    addBundle(m, {.at = {-.17, 0, .16}, .turn = {0, -8, 0}});
    addBundle(m, {.at = {.24, 0, 0}, .turn = {0, 80, 0}});
    addBundle(m, {.at = {-.06, .135, 0}, .turn = {0, 50, 0}});
    m.nearOnly([&] { m.lathe({{.12, 0}, {.12, .1}, {0, .1}}, kGilt, {.at = {.25, .135, .12}}, 7); });
}

void balloons(Model& m) {
    m.setSmoothness(.75);
    m.around(3, [&](int i) {
        m.group({.turn = {9, 0, 0}}, [&] {
            // The knots are at 1.9, 2.2 and 2.5, and each string is as long as its knot is high.
            // All lean out from one point on the ground.
            const float knot = 1.9F + .3F * i;
            m.nearOnly([&] { m.lathe({{.015, 0}, {.015, knot}}, kWhite, {}, 3); });
            m.blob({{0, 0}, {.34, .36}, {.34, .78}, {0, .98}}, glossy(partyColor(i), 1), {.at = {0, knot, 0}});
        });
    });
}

void hotAirBalloon(Model& m) {
    const Outline envelope{{.9, 2.6}, {2.9, 5}, {3.8, 7.2}, {3.4, 9.3}, {2, 10.6}, {0, 11}};
    // Two envelopes half a side apart poke through each other as stripes.
    m.lathe(envelope, kRed, {}, 7);
    // With 7 sides, 180 degrees are three and a half of them. With an even number the two
    // envelopes would coincide.
    m.lathe(envelope, kCream, {.turn = {0, 180, 0}}, 7);
    m.lathe({{0, 0}, {.75, 0}, {.95, 1.1}, {0, 1.1}}, fading(kBrown, kWood), {}, 6);
    m.around(4, [&](int) { m.lathe({{.05, 1.1}, {.05, 2.7}}, kCocoa, {.at = {0, 0, .75}}, 3); });
}

void addBunting(Model& m, Vec3 from, Vec3 to) {
    constexpr float kFlagWidth = .6F;
    const float length = glm::distance(flat(from), flat(to));
    // Rounded down, so flags are never narrower than .6 unless the line itself is shorter: 5 m
    // gives 8 flags of .625 m. At least one keeps the division in lineAt valid.
    const int flags = std::max(1, static_cast<int>(length / kFlagWidth));
    const auto lineAt = [&](int flag) {
        const float share = static_cast<float>(flag) / flags;
        // The sag is 0 at both ends and largest in the middle, .3 * .25 = .075 of the length: 10 m
        // hang down by .75 m.
        return Vec2{length * share, (to.y - from.y) * share - length * .3F * share * (1 - share)};
    };
    m.group({.at = from, .turn = {0, yawOf(to - from) - 90, 0}}, [&] {
        for (int i = 0; i < flags; ++i) {
            const Vec2 left = lineAt(i);
            // The next flag starts at this same point, so the flags join without gaps.
            const Vec2 right = lineAt(i + 1);
            m.extrusion({left, right, (left + right) / 2.0F - Vec2{0, .6}}, 0, glowing(partyColor(i), .4));
        }
    });
}

}  // namespace blorvik::props
