/*
 * Draws what the people share onto a Figure: torso, limbs, head, a ring of stars and a skirt. The
 * Figure remembers the joint set by `on` or `both` and the garment set by `as`, and later shapes
 * go to those, so calls can't be reordered freely. addBody and addHead both end with the garment
 * on Other, which is where details added afterwards start. Lids, brows and the three mouths hang
 * on joints of their own, so that an Expression can move or swap them.
 */
#include "content/models/people/body.h"

namespace blorvik {
namespace {

using enum Joint;
using namespace palette;

constexpr Paint kEyeWhite{kWhite, 0, 0.7F};
constexpr Color kTongue = rgb(0xFF7D8C);

void addTorso(Figure& figure, const Outfit& outfit) {
    // Eight heights bound seven bands. Odd ones take the stripe colour: 0 to 15 is shirt, 15 to 30
    // stripe. Without stripes all seven match.
    constexpr float kBands[] = {0, 15, 30, 45, 60, 75, 88, 100};
    figure.on(Chest).as(Garment::Shirt);
    for (std::size_t i = 0; i + 1 < std::size(kBands); ++i) {
        const Color color = i % 2 ? outfit.stripes.value_or(outfit.shirt) : outfit.shirt;
        figure.panel({-180, kBands[i]}, {180, kBands[i + 1]}, 0, {color, outfit.gloss});
    }
    const float waist = figure.build().belly * 0.92F;
    figure.on(Hips).as(Garment::Trousers);
    figure.turned({{0, -0.09F}, {waist * 0.8F, -0.06F}, {waist, 0.02F}, {waist * 0.7F, 0.14F}}, outfit.trousers,
                  {.scale = {1, 1, 0.82F}}, 12);
}

void addArms(Figure& figure, const Outfit& outfit) {
    // Upper arm and forearm each span half the arm. The sleeve reaches 0.04 past the elbow and the
    // forearm's round top 0.05 above it, so that bending opens no gap.
    const float half = figure.build().arm / 2;
    const Paint sleeve(outfit.sleeves.value_or(outfit.shirt), outfit.gloss);
    figure.both(ArmR)
        .as(Garment::Shirt)
        .turned({{0, -half - 0.04F}, {0.064F, -half + 0.005F}, {0.076F, -0.01F}, {0.054F, 0.042F}, {0, 0.06F}}, sleeve,
                {}, 8);
    figure.both(ElbowR).as(outfit.longSleeves ? Garment::Shirt : Garment::Skin);
    const float radius = outfit.longSleeves ? 0.062F : 0.05F;
    figure.turned({{radius * 0.6F, -half - 0.01F}, {radius, -half + 0.02F}, {radius, 0}, {0, 0.05F}},
                  outfit.longSleeves ? sleeve : outfit.skin, {}, 7);
    const Color hand = outfit.hands.value_or(outfit.skin);
    figure.both(HandR).as(Garment::Skin).ball({0, -0.045F, 0}, {0.066F, 0.075F, 0.074F}, hand, 7);
    figure.ball({-0.03F, -0.025F, 0.062F}, {0.028F, 0.028F, 0.04F}, hand, 4);
}

void addLegs(Figure& figure, const Outfit& outfit) {
    const float half = figure.build().leg / 2;
    const Paint trousers(outfit.trousers, outfit.gloss);
    // Legs thicken with the belly but get no thinner than drawn: a belly of 0.3 gives 1.2, one of
    // 0.2 stays at 1. Height isn't scaled, so the joints still fit.
    const float girth = std::max(1.0F, figure.build().belly / 0.25F);
    const Place stout{.scale = {girth, 1, girth}};
    figure.both(LegR).as(Garment::Trousers);
    figure.turned({{0, -half - 0.03F}, {0.088F, -half + 0.01F}, {0.098F, 0}, {0.05F, 0.07F}}, trousers, stout, 8);
    const float radius = outfit.shorts ? 0.058F : 0.082F;
    figure.both(KneeR).as(outfit.shorts ? Garment::Skin : Garment::Trousers);
    figure.turned({{radius * 0.92F, -half}, {radius, 0}, {0, 0.06F}},
                  outfit.shorts ? outfit.shins.value_or(outfit.skin) : trousers, stout, 8);

    // Lowered by the ankle's height, the profiles below read as heights above the ground.
    const Place shoe{.at = {0.005F, -kAnkleHeight, 0.04F}, .scale = {1, 1, 1.5F}};
    figure.both(FootR).as(Garment::Shoes);
    figure.turned({{0.098F, 0.035F}, {0.092F, 0.085F}, {0.06F, 0.13F}, {0, 0.145F}}, {outfit.shoes, 0.3F}, shoe, 8);
    // The sole leaves Shoes to keep its own colour. Its top at 0.04 overlaps the start of the
    // upper at 0.035.
    figure.as(Garment::Other).turned({{0, 0}, {0.1F, 0}, {0.102F, 0.036F}, {0.08F, 0.04F}}, outfit.soles, shoe, 8);
}

void addEyes(Figure& figure, const Face& face) {
    const float size = face.eyeSize;
    const int layer = face.eyeLayer;
    const Vec2 iris = kEyeAt + Vec2(-1.8F, 0.9F) * size;
    figure.both(Eyes);
    // Outline, white, iris, pupil and glint each go one layer up. The raised outline makes a
    // heavier upper edge: at size 1 the ink shows 2.7 above the white (0.9 + 16.8 - 15) and 0.9
    // below.
    figure.spot({.at = kEyeAt + Vec2(0.2F, 0.9F), .radii = Vec2(13.5F, 16.8F) * size, .layer = layer}, kInk);
    figure.spot({.at = kEyeAt, .radii = Vec2(12.4F, 15) * size, .layer = layer + 1}, kEyeWhite);
    figure.spot({.at = iris, .radii = Vec2(9.8F, 12.6F) * size, .layer = layer + 2}, {face.iris, 0, 0.5F});
    figure.spot({.at = iris + Vec2(0, 0.6F), .radii = Vec2(6.4F, 8.6F) * size, .layer = layer + 3}, kInk);
    if (face.lashes) {
        figure.spot({.at = kEyeAt + Vec2(13, 10) * size, .radii = {5.5F, 2.2F}, .tilt = 3, .layer = layer}, kInk);
    }
    // Both glints lie on the same side, as if from one lamp.
    figure.on(Eyes);
    // Not drawn with `both`, which would mirror the shift of 3 as well. With iris.x at 20 the
    // glints land at -17 and 23.
    for (const float side : {-1.0F, 1.0F}) {
        const Vec2 glint(side * iris.x + 3, iris.y + 5 * size);
        figure.spot({.at = glint, .radii = {3.2F, 3.8F}, .layer = layer + 4}, {kWhite, 0, 1});
    }
    const Color lids = layer > 1 ? kWhite : kInk;
    figure.both(Lids).spot({.at = kEyeAt - Vec2(0, 4), .radii = {12, 2.2F}, .bow = 5, .layer = layer + 1}, lids);
    const Spot brow{
        .at = kBrowAt, .radii = {11, face.browWeight}, .bow = -2, .tilt = face.browSlant, .layer = layer + 4};
    // Brows go with the hair. The garment is put back because the mouths drawn next would inherit
    // it.
    figure.both(BrowR).as(Garment::Hair).spot(brow, face.brows).as(Garment::Other);
}

void addMouths(Figure& figure, const Face& face) {
    const Vec2 grin = kMouthAt + Vec2(face.smirk, 2);
    figure.on(Smile);
    figure.spot({.at = grin, .radii = {17, 13}, .top = 0, .bow = 4, .tilt = face.smirk, .layer = 3}, face.lips);
    figure.spot({.at = grin, .radii = {14, 4.5F}, .top = 0, .bow = 2.4F, .tilt = face.smirk * 0.8F, .layer = 4},
                kEyeWhite);
    figure.spot({.at = grin - Vec2(0, 9.5F), .radii = {7, 2.8F}, .layer = 4}, kTongue);

    figure.on(Shout).spot({.at = kMouthAt - Vec2(0, 3), .radii = {15, 13}, .top = 0.85F, .layer = 3}, face.lips);
    figure.spot({.at = kMouthAt - Vec2(0, 11), .radii = {9, 4}, .layer = 4}, kTongue);
    figure.spot({.at = kMouthAt + Vec2(0, 5), .radii = {9, 2.2F}, .bow = -1, .layer = 4}, kEyeWhite);

    figure.on(Frown).spot({.at = kMouthAt, .radii = {12, 2.2F}, .bow = -5, .layer = 3}, face.lips);
}

}  // namespace

void addBody(Figure& figure, const Outfit& outfit) {
    addTorso(figure, outfit);
    addArms(figure, outfit);
    addLegs(figure, outfit);
}

// The skin stops at 54 degrees up, so the caller has to close the crown with hair or a panel.
void addHead(Figure& figure, const Face& face) {
    const Paint skin(face.skin, 0, kFaceGlow);
    const Color rosy = blend(face.skin, face.skin * kPink, 0.42F);
    figure.on(Head).as(Garment::Skin).panel({-180, -90}, {180, 54}, 0, skin);
    if (face.nose)
        figure.ball(onHead({0, -17}), {0.036F, 0.028F, 0.03F}, {blend(face.skin, rosy, 0.6F), 0, kFaceGlow}, 6);
    figure.both(Head);
    if (face.ears) figure.ball(onHead({88, -10}, 0.01F), {0.045F, 0.062F, 0.035F}, skin, 6);
    if (face.blush) figure.spot({.at = {43, -25}, .radii = {10, 6}}, {rosy, 0, kFaceGlow});
    // Ends the Skin part, or eyes and mouths would be recoloured with it.
    figure.as(Garment::Other);
    addEyes(figure, face);
    addMouths(figure, face);
}

void addStars(Figure& figure) {
    constexpr int kStars = 5;
    figure.on(Stars).as(Garment::Other);
    for (int i = 0; i < kStars; ++i) {
        // The stars stand 72 degrees apart, at heights that alternate between 0.3 and 0.37. `yaw`
        // also turns each to face outwards.
        const float yaw = 360.0F * i / kStars;
        const Vec3 at = kHeadCenter + euler(0, yaw, 0) * Vec3(0, 0.3F + 0.07F * (i % 2), 0.5F);
        figure.plate(starOutline(5, 0.13F, 0.062F), 0, {rgb(0xFFE03A), 0, 0.85F}, {at, {-25, yaw, 20.0F * i}});
    }
}

void addSkirt(Figure& figure, float length, float flare, const Paint& cloth, const Paint& hem) {
    const float waist = figure.build().belly;
    // Both shapes share `trim`: the cloth runs up from it, and the hem covers the 0.05 below it
    // and the underside. `length` has to exceed about 0.08, or the cloth's second point would no
    // longer lie above `trim`.
    const Vec2 edge(flare, -length), trim(flare - 0.015F, -length + 0.05F);
    const Place place{.scale = {1, 1, 0.92F}};
    figure.on(Skirt).turned({trim, {std::lerp(waist, flare, 0.6F), -length * 0.35F}, {waist * 0.92F, 0.1F}}, cloth,
                            place, 14);
    figure.turned({{0, -length + 0.08F}, edge, trim}, hem, place, 14);
}

}  // namespace blorvik
