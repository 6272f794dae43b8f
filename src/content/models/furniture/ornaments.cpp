/*
 * Adds small household ornaments to the Model passed in. Nothing is kept between calls, so a piece
 * is fixed by its arguments and the order of the shapes in its function. Framed pictures go
 * through a local Painting, which steps forward with each shape, so call order decides what covers
 * what. The two standing lamps share addShade, while blocks, wagons, flowers, jars and washing
 * pick colours from cheerfulColor by a running index. Pieces that call solid give it a plain box
 * sized by hand, so a change to the visible shapes has to be carried over to it.
 */
#include "content/models/furniture/ornaments.h"

#include "content/models/furniture/fittings.h"

namespace blorvik::furniture {

using namespace palette;

namespace {

constexpr Paint kLampshade = glowing(fading(kGold, kButter), .85);

/// Paints flat shapes onto a framed canvas, each in front of the last.
class Painting {
public:
    // The frame reaches .07 beyond the canvas on each side and fills z 0 to .05. The ground is an
    // ordinary shape, so it has to be drawn first or it would cover the picture.
    Painting(Model& m, Vec2 size, Color frame, const Paint& ground) : m_(m) {
        m.box({size + .14F, .05}, frame, {.at = {0, 0, .025}});
        shape(rectangleOutline(size), ground);
    }

    void shape(const Outline& outline, const Paint& paint, Vec2 at = Vec2{0}) {
        // Stepping before drawing puts the ground at .055 and the next shape at .058. At one
        // shared depth, overlapping shapes would flicker. Nothing is clipped here, so outlines
        // must keep within half the canvas size.
        depth_ += .003F;
        m_.extrusion(outline, 0, glowing(paint, .3), {.at = {at, depth_}});
    }
    void disc(float radius, const Paint& paint, Vec2 at) { shape(ovalOutline(Vec2{radius}, 10), paint, at); }

private:
    Model& m_;
    float depth_ = .052F;
};

// The profile lists radius and height, starting and ending on the axis so that the shade is
// closed. A radius of .32 from a bottom of 1.5 narrows to .192 at a height of 1.884.
void addShade(Model& m, float radius, float bottom) {
    m.lathe({{0, 0}, {radius, 0}, {radius * .6, radius * 1.2}, {0, radius * 1.2}}, kLampshade, {.at = {0, bottom, 0}},
            10);
}

}  // namespace

// Wraps around after eight colours, so 9 gives kSky again. The index must not be negative, as the
// remainder would be negative too.
Color cheerfulColor(int index) {
    constexpr Color kColors[]{kRed, kSky, kYellow, kGreen, kPink, kBlue, kOrange, kPurple};
    return kColors[index % std::ssize(kColors)];
}

// Rugs are made of pieces side by side, as layers so close would flicker.
void addRug(Model& m, Vec2 size, Color field, Color border) {
    constexpr float kBorder = .2F;
    // Both sides must be longer than .4, or nothing is left for the field. A rug of 2 by 1.4 has a
    // field of 1.6 by 1, and its long borders are centred .6 from the middle.
    const Vec2 inner = size - 2 * kBorder;
    const Paint edge = patterned(border, Pattern::Carpet);
    m.box({inner.x, .04, inner.y}, patterned(field, Pattern::Diamonds));
    m.around(2, [&](int) {
        m.box({size.x, .04, kBorder}, edge, {.at = {0, 0, (inner.y + kBorder) / 2}});
        // Only as long as the field, because the other pair of borders already fills the corners.
        m.box({kBorder, .04, inner.y}, edge, {.at = {(inner.x + kBorder) / 2, 0, 0}});
    });
}

void addRoundRug(Model& m, float radius, std::initializer_list<Color> rings) {
    const float width = radius / rings.size();
    for (Color color : rings) {
        // Repeated subtraction can end slightly below zero, so the last inner radius is held at 0.
        // With a radius of .9 and three colours the rings run .9 to .6, .6 to .3 and .3 to 0.
        const float inner = std::max(radius - width, 0.0F);
        m.lathe({{radius, .02}, {inner, .02}}, patterned(color, Pattern::Carpet), {}, 24);
        radius = inner;
    }
}

void pottedPlant(Model& m) {
    m.lathe({{.19, 0}, {.27, .4}, {.31, .4}, {.31, .48}, {.25, .48}}, glossy(kCoral, .3), {}, 9);
    // The soil lies .01 below the rim and is .01 wider than its opening, which leaves no gap. It
    // also hides the feet of the leaves at .45.
    m.lathe({{.26, .47}, {0, .47}}, kCocoa, {}, 9);
    m.around(8, [&](int i) {
        // Odd leaves are smaller and lean out by 30 degrees, even ones are larger and nearly
        // upright, which gives an outer and an inner ring.
        m.group({.at = {0, .45, 0}, .turn = {i % 2 ? 30 : 12, 0, 0}, .scale = Vec3{i % 2 ? .8F : 1.1F}}, [&] {
            m.extrusion({{.015, 0},
                         {.02, .35},
                         {.17, .55},
                         {.16, .8},
                         {0, 1.08},
                         {-.16, .8},
                         {-.17, .55},
                         {-.02, .35},
                         {-.015, 0}},
                        0, glowing(fading(kPine, i % 2 ? kGreen : kGrass), .2));
        });
    });
    // Reaches up to .9, while the tall leaves end at about 1.6, so the foliage above has no solid.
    m.solid({.5, .9, .5}, {.at = {0, .45, 0}});
}

void floorLamp(Model& m) {
    m.lathe({{.22, 0}, {.2, .05}, {.025, .09}, {.025, 1.5}}, glossy(kCocoa), {}, 8);
    addShade(m, .32, 1.5);
    m.solid({.3, 1.8, .3}, {.at = {0, .9, 0}});
}

void coatStand(Model& m) {
    m.lathe({{.26, 0}, {.04, .12}, {.035, 1.85}, {0, 1.9}}, kBrown, {}, 7);
    m.around(4, [&](int) { m.rod({0, 1.55, 0}, {0, 1.72, .2}, .018, kBrown); });
    m.blob({{0, .7}, {.2, .72}, {.17, 1.35}, {0, 1.68}}, kYellow, {.at = {0, 0, .17}, .scale = {1.2, 1, .7}});
    // Sits over the tip of the pole at 1.9, which ends inside the hat.
    m.lathe({{0, 0}, {.23, 0}, {.13, .04}, {.11, .17}, {0, .19}}, kNavy, {.at = {0, 1.84, 0}, .turn = {0, 0, 12}}, 9);
    m.solid({.4, 1.8, .4}, {.at = {0, .9, 0}});
}

void broomAndBucket(Model& m) {
    // One box for both things: it spans x from -.195 to .555, from the edge of the broom head at
    // -.19 to that of the bucket at .55.
    m.solid({.75, 1, .35}, {.at = {.18, .5, .05}});
    m.lathe({{.15, 0}, {.2, .34}, {.18, .34}, {.17, .26}, {0, .26}}, glossy(kRed), {.at = {.35, 0, .05}}, 9);
    m.group({.at = {0, 0, .1}, .turn = {-9, 0, 0}}, [&] {
        m.rod({0, .3, 0}, {0, 1.55, 0}, .022, kBlue);
        m.extrusion({{-.19, 0}, {.19, 0}, {.1, .36}, {-.1, .36}}, .08, patterned(kGold, Pattern::Stripes));
    });
}

void buildingBlocks(Model& m) {
    int block = 0;
    // The order sets colour and turn as well as place. The third block is kYellow, turned by 24
    // degrees, and rests on the first two at .11 + .22 = .33.
    for (Vec3 at : {Vec3{-.13, .11, 0}, {.13, .11, .02}, {0, .33, 0}, {.5, .11, .3}, {-.45, .11, .35}}) {
        m.box(Vec3{.22}, glossy(cheerfulColor(block), .3), {.at = at, .turn = {0, block * 12, 0}});
        ++block;
    }
    // A four-sided roof on the third block, whose top is at .44. Its turn is the 24 degrees of
    // that block plus 45 to bring corners over corners, so it must change along with the list.
    m.lathe({{.17, 0}, {0, .22}}, kPurple, {.at = {0, .44, 0}, .turn = {0, 69, 0}}, 4);
}

void toyTrain(Model& m) {
    m.rod({.12, .18, 0}, {.42, .18, 0}, .09, glossy(kRed));
    m.box({.2, .28, .2}, glossy(kBlue), {.at = {.04, .21, 0}});
    m.lathe({{.03, 0}, {.06, .14}, {0, .14}}, kYellow, {.at = {.34, .25, 0}}, 6);
    // The wagons are centred at -.3 and -.66, .06 apart, and the last four wheel positions below
    // lie .08 to either side of those centres.
    for (int i = 1; i < 3; ++i) m.box({.3, .15, .2}, glossy(cheerfulColor(i + 1)), {.at = {.06 - i * .36, .15, 0}});
    for (float x : {.33, .05, -.22, -.38, -.58, -.74})
        m.extrusion(ovalOutline(Vec2{.065}, 8), .25, kCharcoal, {.at = {x, .065, 0}});
}

void teddyBear(Model& m) {
    m.solid({.45, .7, .4}, {.at = {0, .35, 0}});
    m.ellipsoid({.2, .23, .18}, kWood, {.at = {0, .22, 0}});
    m.ball(.17, kWood, {.at = {0, .55, .02}});
    m.ellipsoid({.08, .06, .06}, kCream, {.at = {0, .51, .16}});
    m.ball(.025, kInk, {.at = {0, .53, .215}});
    m.mirrored([&] {
        m.ball(.065, kBrown, {.at = {.13, .69, 0}});
        m.ball(.022, kInk, {.at = {.065, .6, .165}});
        m.ellipsoid({.075, .075, .15}, kBrown, {.at = {.14, .075, .18}, .turn = {0, 20, 0}});
        m.ellipsoid({.06, .13, .06}, kBrown, {.at = {.21, .29, .06}, .turn = {-20, 0, 25}});
        // The point of the triangle lies at x = 0, so it meets its mirror image there and forms a
        // bow.
        m.extrusion({{0, 0}, {.09, -.04}, {.09, .04}}, .03, kRed, {.at = {0, .4, .15}});
    });
}

void toyRocket(Model& m) {
    m.solid({.4, 1, .4}, {.at = {0, .5, 0}});
    m.blob({{0, .1}, {.12, .12}, {.17, .45}, {.12, .75}}, glossy(kWhite));
    m.cone(.125, .25, glossy(kRed), {.at = {0, .74, 0}});
    m.ball(.07, glossy(kSky), {.at = {0, .52, .125}});
    // The fins start at .1, inside the hull, so no gap shows. They reach down to 0 while the hull
    // ends at .1, so the rocket stands on them.
    m.around(3, [&](int) { m.extrusion({{.1, .15}, {.3, 0}, {.28, .22}, {.14, .4}}, .03, kRed); });
}

void easel(Model& m) {
    m.group({.at = {0, 0, .25}, .turn = {-10, 0, 0}}, [&] {
        m.mirrored([&] { m.box({.06, 1.6, .05}, kWood, {.at = {.3, .8, -.03}}); });
        m.box({.85, .04, .16}, kRed, {.at = {0, .6, .05}});
        // The framed picture is .89 high, so its lower edge comes to .625, just above the ledge,
        // whose top is at .62. The legs end at z = -.005, right behind its back.
        m.group({.at = {0, 1.07, 0}}, [&] { flowerPicture(m); });
    });
    m.rod({0, 0, -.4}, {0, 1.4, -.05}, .03, kWood);
    // Added outside the leaning group, which keeps it upright, and deep enough to take in most of
    // the rear leg.
    m.solid({.75, 1.5, .6}, {.at = {0, .75, 0}});
}

void tableLamp(Model& m) {
    m.lathe({{.07, 0}, {.11, .1}, {.03, .22}, {.02, .28}}, glossy(kTeal), {}, 8);
    addShade(m, .18, .27);
}

void flowerVase(Model& m) {
    m.lathe({{.06, 0}, {.1, .1}, {.05, .24}, {0, .24}}, glossy(kWhite), {}, 8);
    m.around(3, [&](int i) {
        const Vec3 head{0, .42 + i * .04, .1};
        m.rod({0, .2, 0}, head, .008, kGreen);
        m.ball(.065, cheerfulColor(i * 2), {.at = head});
    });
}

void fruitBowl(Model& m) {
    m.lathe({{.1, 0}, {.24, .12}, {0, .08}}, glossy(kBlue), {}, 10);
    // The array has one colour for each of the three turns, so a higher count needs more colours.
    m.around(3, [&](int i) { m.ball(.08, glossy(std::array{kRed, kLime, kOrange}[i]), {.at = {0, .15, .09}}); });
}

void globe(Model& m) {
    m.lathe({{.13, 0}, {.02, .05}, {.02, .14}}, glossy(kGold), {}, 8);
    m.ball(.2, glossy(kBlue), {.at = {0, .32, 0}});
    // The land is sunk into the ball and comes out by less than .01: its front is at z = .2, where
    // the ball ends at about .19.
    m.around(4, [&](int i) { m.ellipsoid({.1, .1, .07}, kGrass, {.at = {0, i % 2 ? .27 : .38, .13}}); });
}

void toaster(Model& m) {
    m.roundedBox({.36, .22, .22}, .05, glossy(kRed), {.at = {0, .11, 0}});
    for (float z : {-.04, .04}) m.extrusion(rectangleOutline({.2, .2}, .05), .03, kSand, {.at = {0, .22, z}});
}

void landscapePicture(Model& m) {
    Painting p(m, {1.3, .8}, kGold, fading(kIce, kSky));
    p.disc(.11, kYellow, {-.4, .2});
    p.shape({{-.3, -.3}, {.2, .28}, {.65, -.2}, {.65, -.3}}, fading(kPurple, kWhite));
    // Drawn last, to hide the straight lower edge of the mountain at -.3.
    p.shape({{-.65, -.4}, {.65, -.4}, {.65, -.16}, {.2, -.24}, {-.3, -.06}, {-.65, -.14}}, fading(kGreen, kLime));
}

void boatPicture(Model& m) {
    Painting p(m, {.9, .7}, kBrown, fading(kPeach, kSky));
    p.shape(rectangleOutline({.9, .2}), kBlue, {0, -.25});
    // The hull spans the waterline at -.15, so it has to follow the sea.
    p.shape({{-.17, -.22}, {.17, -.22}, {.27, -.1}, {-.27, -.1}}, kRed);
    p.shape({{.01, -.07}, {.24, -.07}, {.01, .28}}, kWhite);
    p.shape({{-.02, -.07}, {-.02, .2}, {-.18, -.07}}, kYellow);
}

void flowerPicture(Model& m) {
    Painting p(m, {.55, .75}, kWhite, kNavy);
    p.shape(rectangleOutline({.035, .4}), kGreen, {0, -.15});
    p.shape({{0, -.28}, {.14, -.24}, {.18, -.12}, {.05, -.16}}, kGreen);
    p.shape(starOutline(9, .22, .12), kYellow, {0, .1});
    p.disc(.08, kBrown, {0, .1});
}

void familyPortrait(Model& m) {
    struct Sitter {
        Vec2 head;
        float size;
        Color clothes;
    };
    Painting p(m, {1.2, .9}, kGold, fading(kMint, kIce));
    // Naming Sitter once gives the list its type. Later sitters cover earlier ones, so the smaller
    // ones in front come last.
    for (const auto& [head, size, clothes] : {Sitter{{-.32, .18}, .14, kBlue},
                                              {{.3, .17}, .13, kMagenta},
                                              {{-.06, -.06}, .11, kRed},
                                              {{.2, -.2}, .085, kYellow}}) {
        // The lower edge of the canvas as seen from the head, since the clothes are placed at the
        // head. For a head at .18 this is -.63, which lands on -.45.
        const float foot = -.45F - head.y;
        p.shape({{-size * 1.4, foot}, {size * 1.4, foot}, {size, -size}, {-size, -size}}, clothes, head);
        p.disc(size * 1.05F, kCocoa, head + Vec2{0, size * .25});
        // Smaller and lower than the disc behind it, which leaves a margin of hair around the top.
        p.disc(size * .92F, kPeach, head - Vec2{0, size * .1});
        for (float side : {-.35, .35}) p.shape(ovalOutline(Vec2{size * .11F}, 5), kInk, head + Vec2{side * size, 0});
        p.shape(arcOutline(Vec2{.4, .3} * size, 180, 360, 5), kWine, head - Vec2{0, size * .35});
    }
}

void rocketPoster(Model& m) {
    Painting p(m, {.8, 1.1}, kWhite, fading(kPlum, kNavy));
    for (Vec2 at : {Vec2{-.27, .38}, {.28, .1}, {-.25, -.2}, {.24, .42}})
        p.shape(starOutline(4, .07, .025), kButter, at);
    p.shape({{-.07, -.2}, {0, -.48}, {.07, -.2}}, fading(kRed, kYellow));
    p.shape({{-.22, -.27}, {0, -.15}, {.22, -.27}, {0, .1}}, kRed);
    p.shape({{-.09, -.2}, {.09, -.2}, {.13, .1}, {0, .4}, {-.13, .1}}, kWhite);
    p.disc(.06, kSky, {0, .1});
}

void rainbow(Model& m) {
    float radius = 1.2F;
    for (Color color : {kRed, kOrange, kYellow, kGreen, kBlue}) {
        Outline band = arcOutline(Vec2{radius}, 0, 180, 13);
        radius -= .13F;
        // The inner arc runs backwards to close the band without crossing itself. Its radius is
        // the next band's outer one, so the bands meet without overlapping and can share one
        // depth.
        for (Vec2 point : arcOutline(Vec2{radius}, 180, 0, 13)) band.push_back(point);
        m.extrusion(band, 0, glowing(color, .3), {.at = {0, -.5, .02}});
    }
    m.mirrored([&] {
        // The puffs hide the feet of the bands, from .55 to 1.2. They overlap one another, so each
        // has its own depth.
        for (Vec3 puff : {Vec3{.65, -.5, .03}, {.88, -.44, .04}, {1.14, -.5, .05}})
            m.extrusion(ovalOutline({.22, .17}), 0, glowing(kWhite, .6), {.at = puff});
    });
}

void mirror(Model& m) {
    m.extrusion(ovalOutline({.42, .55}, 16), .05, glossy(kGold), {.at = {0, 0, .025}});
    m.extrusion(ovalOutline({.35, .48}, 16), 0, glowing(fading(kSky, kWhite), .5), {.at = {0, 0, .055}});
    m.box({.05, .5, .01}, glowing(kWhite), {.at = {.08, .05, .06}, .turn = {0, 0, 30}});
}

void wallClock(Model& m) {
    m.lathe({{.27, 0}, {.26, .05}, {.22, .05}}, glossy(kGold), {.turn = kOutwards}, 14);
    m.lathe({{.225, .04}, {0, .04}}, glowing(kWhite, .4), {.turn = kOutwards}, 14);
    // Shifting a hand by half its length puts its end on the axis, so that the roll swings it
    // about the middle of the dial.
    for (const auto& [roll, length] : {std::pair{55.0F, .19F}, {-60.0F, .13F}})
        m.group({.turn = {0, 0, roll}}, [&] { m.box({.025, length, .02}, kInk, {.at = {0, length / 2, .05}}); });
}

void jarShelf(Model& m) {
    m.box({1.3, .05, .26}, kWhite, {.at = {0, 0, .13}});
    for (int i = 0; i < 4; ++i) {
        // Jar and lid share this place, so the lid stays on when every second jar is stretched to
        // 1.35 of its height.
        const Place place{.at = {(i - 1.5) * .3, .025, .13}, .scale = {1, 1 + i % 2 * .35, 1}};
        m.lathe({{.09, 0}, {.09, .17}, {.06, .2}}, glossy(cheerfulColor(i + 3)), place, 7);
        m.lathe({{.07, .19}, {.07, .23}, {0, .23}}, kCream, place, 7);
    }
}

void ceilingLamp(Model& m) {
    m.lathe({{0, -.06}, {.12, -.05}, {.14, 0}}, glossy(kGold), {}, 8);
    m.lathe({{.015, -.35}, {.015, 0}}, kCocoa, {}, 4);
    m.lathe({{0, -.6}, {.4, -.6}, {.36, -.48}, {.2, -.36}, {0, -.33}}, glossy(kCoral), {}, 12);
    m.lathe({{0, -.72}, {.12, -.68}, {.17, -.6}}, kSilver, {}, 8);
}

void ceilingLampGlow(Model& m) {
    // Slightly larger than the bulb of ceilingLamp, so that it encloses it, and the disc below
    // lies .01 under the shade. A change to the lamp's measures has to be repeated here.
    m.lathe({{0, -.75}, {.15, -.71}, {.22, -.61}}, glowing(kWhite), {}, 8);
    m.lathe({{0, -.61}, {.38, -.61}}, glowing(kButter), {}, 12);
}

void clothesLine(Model& m) {
    m.box({3.8, .015, .015}, kWhite);
    const Outline shirt{{.2, 0},      {.34, -.16},  {.24, -.24},  {.18, -.18},  {.18, -.52},
                        {-.18, -.52}, {-.18, -.18}, {-.24, -.24}, {-.34, -.16}, {-.2, 0}};
    const Outline sock{{.05, 0}, {.05, -.22}, {.17, -.28}, {.13, -.36}, {-.06, -.29}, {-.06, 0}};
    // Both outlines have their top at y = 0 and hang down from the line. The pieces run from x =
    // -1.24 to 1.24, with shirts at even places.
    for (int i = 0; i < 5; ++i) m.extrusion(i % 2 ? sock : shirt, .02, cheerfulColor(i), {.at = {(i - 2) * .62, 0, 0}});
}

}  // namespace blorvik::furniture
