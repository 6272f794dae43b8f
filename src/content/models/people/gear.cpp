/*
 * Sculpts the things a person wears or holds, one function each, and lists them in two tables. A
 * sculptor gets a fresh figure, unmirrored and on the body joint, and runs once for the fine mesh
 * and once for the coarse. After both() each shape is doubled across x = 0 until on() is called,
 * so the order of the calls decides what comes in pairs. Long weapons stand along y with the grip
 * about the origin.
 */
#include "content/models/people/gear.h"

#include "content/models/people/body.h"

namespace blorvik {
namespace {

using namespace palette;

constexpr Paint kShinyGold{kGold, 0.9F, 0.15F};
constexpr Paint kShinySteel{kSilver, 0.9F, 0.1F};

// Things for the back are given in the chest's space, the rest in that of their own joint.

void backpack(Figure& f) {
    f.box({0, 0.23F, -0.24F}, {0.34F, 0.38F, 0.2F}, 0.08F, rgb(0xFFB52E));
    f.box({0, 0.16F, -0.345F}, {0.23F, 0.15F, 0.06F}, 0.028F, kRed);
    f.plate(starOutline(5, 0.055F, 0.027F), 0.02F, kWhite, {{0, 0.32F, -0.34F}});
    // The straps come last because mirroring stays on. Each runs from behind over the shoulder,
    // down the front and back under the arm.
    f.both().rod({{0.11F, 0.38F, -0.17F},
                  {0.125F, 0.445F, 0},
                  {0.12F, 0.35F, 0.135F},
                  {0.14F, 0.18F, 0.145F},
                  {0.21F, 0.1F, 0.02F}},
                 {0.024F, 0.024F}, kRed, 5);
}

void starShades(Figure& f) {
    const Vec3 at{0.135F, 0.245F, 0.305F}, turn{0, 14, -8};
    // Mirroring lasts to the end here, so the star, lens, glint and side arm are each given for
    // one side only.
    f.both().plate(starOutline(5, 0.155F, 0.1F), 0.025F, {kPink, 0.6F, 0.2F}, {at, turn});
    f.ball(at + Vec3(0.002F, 0, 0.008F), {0.083F, 0.083F, 0.022F}, {rgb(0x34246B), 1}, 10, turn);
    f.ball(at + Vec3(0.03F, 0.03F, 0.02F), {0.012F, 0.026F, 0.006F}, {kWhite, 0, 1}, 5, {0, 14, 35});
    f.rod({{0.25F, 0.27F, 0.27F}, {0.33F, 0.27F, 0.14F}, {0.34F, 0.26F, 0}}, {0.014F, 0.014F}, kPink, 4);
}

void partyCap(Figure& f) {
    constexpr Color kPanels[] = {kRed, kGold, kBlue, kGreen, kGold, kBlue};
    for (int i = 0; i < 6; ++i) {
        const auto at = [i](float u, float v) {
            // Panel i covers 60 degrees centred on 60 * i, so panel 0 spans -30 to 30. v climbs
            // from the rim to the pole, where the panel narrows to a point.
            const Vec3 out = euler(-90 * v, 60 * (i + u - 0.5F), 0) * kForward;
            return SurfacePoint{out * Vec3(0.335F, 0.235F, 0.325F) + Vec3(0, -0.055F, 0), out};
        };
        f.sheet(3, 4, at, kPanels[i]);
    }
    f.ball({0, -0.035F, 0.3F}, {0.23F, 0.022F, 0.2F}, kGreen, 10, {-6, 0, 0});
    // The dome's top is at 0.235 - 0.055 = 0.18, so the stem starts just inside it at 0.17 and
    // leaves no gap.
    f.rod({{0, 0.17F, 0}, {0, 0.26F, 0}}, {0.014F, 0.014F}, kSilver, 5).ball({0, 0.27F, 0}, Vec3(0.032F), kGold, 6);
    f.ball({0.12F, 0.26F, 0}, {0.11F, 0.012F, 0.045F}, kRed, 6, {25, 0, 0});
    f.ball({-0.12F, 0.26F, 0}, {0.11F, 0.012F, 0.045F}, kBlue, 6, {-25, 0, 0});
}

void wings(Figure& f) {
    const Quat sweep = euler(0, 22, 0);
    f.both();
    for (int i = 0; i < 4; ++i) {
        const float angle = 42 - 22.0F * i, length = 0.3F - 0.04F * i;
        // The centre lies one `length` out from the root, and the ball's radius is also `length`,
        // so each feather begins at the root whatever its size. The angles run 42, 20, -2, -24,
        // and each feather sits 0.008 further back than the one before.
        const Vec3 at = Vec3(0.05F, 0.26F, -0.2F - 0.008F * i) + sweep * euler(0, 0, angle) * Vec3(length, 0, 0);
        f.ball(at, {length, 0.075F, 0.03F}, {blend(kWhite, rgb(0x8FDFFF), i / 3.0F), 0, 0.4F}, 8, {0, 22, angle});
    }
    // on() ends the mirroring, so the clasp in the middle is added once.
    f.on(Joint::Body).ball({0, 0.27F, -0.2F}, Vec3(0.07F), kShinyGold);
}

void wizardHat(Figure& f) {
    const Color cloth = rgb(0x4450D8);
    const Place tilt{{0, -0.02F, -0.01F}, {-8, 0, 0}};
    f.turned({{0, 0}, {0.44F, -0.02F}, {0.45F, 0.01F}, {0.28F, 0.04F}}, cloth, tilt, 14);
    f.turned({{0.3F, 0.03F}, {0.265F, 0.11F}}, kShinyGold, tilt, 14);
    // Starts at 0.09, a little below and inside the band's upper rim at 0.11, which hides the
    // join.
    f.turned({{0.27F, 0.09F}, {0.17F, 0.25F}, {0.1F, 0.38F}}, cloth, tilt, 14);
    // The bent tip starts below the open top of the cone and is slightly wider there, 0.11 against
    // 0.1, so it plugs the hole.
    f.rod({{0, 0.33F, -0.06F}, {0.04F, 0.46F, -0.1F}, {0.16F, 0.5F, -0.14F}}, {0.11F, 0.02F}, cloth, 8);
    f.plate(starOutline(5, 0.075F, 0.036F), 0.03F, {kGold, 0, 0.7F}, {{0.2F, 0.47F, -0.14F}});
    f.plate(starOutline(5, 0.06F, 0.028F), 0.02F, {kGold, 0, 0.7F}, {{0, 0.2F, 0.185F}, {-38, 0, 0}});
}

void crown(Figure& f) {
    constexpr int kPoints = 6;
    f.ball({0, 0.11F, 0}, {0.21F, 0.13F, 0.21F}, rgb(0xD62A4E), 10);
    f.ring({0, 0.045F, 0}, 0.235F, 0.045F, kWhite, Vec3(0), 14);
    const auto wall = [](float u, float v) {
        const Vec3 out = euler(0, 360 * u, 0) * kForward;
        // Even corners are points and odd ones dips. There are 12 steps, so corners 0 and 12 are
        // both points and the wall closes without a jump.
        const float height = std::lround(u * 2 * kPoints) % 2 ? 0.1F : 0.23F;
        return SurfacePoint{out * (0.23F + 0.25F * height * v) + Vec3(0, 0.06F + height * v, 0), out};
    };
    // The same positions with the normals reversed make sheet wind the triangles the other way,
    // which gives the crown an inside.
    const auto lining = [&](float u, float v) { return SurfacePoint{wall(u, v).position, -wall(u, v).normal}; };
    f.sheet(2 * kPoints, 1, wall, kShinyGold).sheet(2 * kPoints, 1, lining, kGold.shaded(0.85F));
    for (int i = 0; i < kPoints; ++i) {
        const Vec3 out = euler(0, 360.0F * i / kPoints, 0) * kForward;
        // At a point the wall leans out to 0.23 + 0.25 * 0.23 = 0.2875 and rises to 0.29, so the
        // balls sit on the tips. Ball i stands at corner 2 * i.
        f.ball(out * 0.288F + Vec3(0, 0.3F, 0), Vec3(0.03F), kShinyGold, 5);
        f.ball(out * 0.25F + Vec3(0, 0.15F, 0), Vec3(0.032F), {i % 2 ? kGreen : kBlue, 1, 0.4F}, 5);
    }
}

// The tube is left open at `top`, so the caller has to cover that end: the bat's wood starts at
// 0.15 under a top of 0.16, and the axe puts a ball on it.
void addHandle(Figure& f, float top, const Paint& paint, const Paint& knob) {
    f.turned({{0.03F, -0.12F}, {0.03F, top}}, paint, {}, 7).ball({0, -0.13F, 0}, {0.05F, 0.036F, 0.05F}, knob, 7);
}

void bat(Figure& f) {
    addHandle(f, 0.16F, kBlue, kRed);
    const Paint wood(rgb(0xF2B866), 0.5F);
    f.turned({{0.032F, 0.15F}, {0.052F, 0.32F}, {0.076F, 0.46F}}, wood);
    f.turned({{0.076F, 0.46F}, {0.084F, 0.53F}}, kRed);
    f.turned({{0.084F, 0.53F}, {0.092F, 0.7F}, {0.065F, 0.77F}, {0, 0.79F}}, wood);
}

void axe(Figure& f) {
    addHandle(f, 0.72F, kWood, kRed);
    // The quarter turn lays the outline's x along z, so the blade points along z instead of to the
    // side.
    const Place across{{0, 0.58F, 0}, {0, -90, 0}};
    f.plate(
        {{-0.11F, -0.07F}, {0.07F, -0.06F}, {0.2F, -0.16F}, {0.25F, 0}, {0.2F, 0.18F}, {0.07F, 0.08F}, {-0.11F, 0.09F}},
        0.085F, {kRed, 0.6F}, across);
    // The steel begins at 0.19, inside the head, which reaches 0.25. Being thinner, 0.045 against
    // 0.085, it shows only where it sticks out.
    f.plate({{0.19F, -0.16F},
             {0.25F, -0.2F},
             {0.31F, -0.1F},
             {0.33F, 0.01F},
             {0.31F, 0.12F},
             {0.25F, 0.22F},
             {0.19F, 0.18F}},
            0.045F, kShinySteel, across);
    f.ball({0, 0.72F, 0}, Vec3(0.042F), kWood, 6);
}

void spear(Figure& f) {
    f.rod({{0, -0.25F, 0}, {0, 0.72F, 0}}, {0.026F, 0.026F}, rgb(0x22B8A6));
    // The x scale of 0.6 flattens the turned tip into a blade.
    f.turned({{0, 0.68F}, {0.115F, 0.79F}, {0.07F, 0.93F}, {0, 1.05F}}, kShinyGold, {.scale = {0.6F, 1, 1}}, 8);
    f.ring({0, 0.67F, 0}, 0.04F, 0.026F, kRed, Vec3(0), 7);
    f.ball({0.06F, 0.56F, 0}, {0.035F, 0.11F, 0.02F}, kPink, 6, {0, 0, 24});
    f.ball({-0.06F, 0.56F, 0}, {0.035F, 0.11F, 0.02F}, kWhite, 6, {0, 0, -24});
}

void katana(Figure& f) {
    addHandle(f, 0.12F, kPurple, kShinyGold);
    f.ball({0, 0.12F, 0}, {0.09F, 0.025F, 0.11F}, kShinyGold);
    const Place across{.turn = {0, -90, 0}};
    f.plate({{-0.04F, 0.12F}, {0.03F, 0.12F}, {0.03F, 0.45F}, {-0.01F, 0.78F}, {-0.1F, 0.9F}, {-0.05F, 0.5F}}, 0.045F,
            kShinySteel, across);
    // Thinner than the steel and a little wider, so the glow shows only as a rim past the blade's
    // outline.
    f.plate({{0.02F, 0.12F}, {0.06F, 0.12F}, {0.065F, 0.46F}, {0.025F, 0.81F}, {-0.11F, 0.96F}, {-0.03F, 0.6F}}, 0.025F,
            {rgb(0x6FF0FF), 0.6F, 0.7F}, across);
}

void hammer(Figure& f) {
    addHandle(f, 0.5F, kGold, kRed);
    const Place head{{0, 0.6F, 0}, {90, 0, 0}};
    f.turned({{0.14F, -0.09F}, {0.15F, 0}, {0.14F, 0.09F}}, {kGold, 0.6F}, head);
    // The bellows of a squeaky toy.
    for (const float end : {90.0F, -90.0F}) {
        // The radii swing between about 0.13 and 0.17 to make the folds, and the last point at 0
        // closes the end. Each half starts at 0.08, inside the barrel that ends at 0.09.
        f.turned({{0.13F, 0.08F}, {0.17F, 0.12F}, {0.135F, 0.16F}, {0.175F, 0.21F}, {0.14F, 0.26F}, {0, 0.27F}},
                 {kRed, 0.6F}, {head.at, {end, 0, 0}});
    }
}

void foldingChair(Figure& f) {
    f.both().rod({{0.03F, -0.1F, 0}, {0.18F, 0.08F, 0}, {0.19F, 0.5F, 0}, {0.18F, 0.82F, 0}}, {0.022F, 0.022F},
                 kShinySteel, 5);
    f.rod({{0.15F, 0.06F, 0.2F}, {0.16F, 0.52F, -0.02F}}, {0.02F, 0.02F}, kShinySteel, 5);
    // Back to single shapes: the crossbar already spans both front legs, and the backrest and seat
    // are centred.
    f.on(Joint::Body).rod({{-0.15F, 0.08F, 0.19F}, {0.15F, 0.08F, 0.19F}}, {0.02F, 0.02F}, kShinySteel, 5);
    f.box({0, 0.75F, 0}, {0.42F, 0.19F, 0.06F}, 0.028F, {kRed, 0.5F});
    f.box({0, 0.41F, 0.1F}, {0.37F, 0.33F, 0.055F}, 0.026F, {kRed, 0.5F}, {-42, 0, 0});
}

/// A straight bar with a round tip, standing on the origin; `tooth` makes every other corner stand out by that much.
Outline barOutline(float halfWidth, float length, float tooth) {
    constexpr int kSide = 12;
    constexpr int kTip = 8;
    const auto out = [tooth](int i) { return i % 2 ? tooth : 0.0F; };
    Outline outline;
    // The round tip adds `halfWidth`, so the bar without teeth ends exactly at `length`, which
    // must be the larger of the two.
    const float straight = length - halfWidth;
    for (int i = 0; i <= kSide; ++i) outline.emplace_back(halfWidth + out(i), straight * i / kSide);
    for (int i = 1; i < kTip; ++i) {
        // The shift by one puts teeth at 45, 90 and 135 degrees, so one stands at the very end and
        // both sides match.
        outline.push_back(Vec2{0, straight} + onCircle(180.0F * i / kTip) * (halfWidth + out(i + 1)));
    }
    for (int i = kSide; i >= 0; --i) outline.emplace_back(-halfWidth - out(i), straight * i / kSide);
    return outline;
}

void chainsaw(Figure& f) {
    f.ring({0, 0.02F, 0}, 0.085F, 0.025F, kCharcoal, {0, 0, 90}, 8);
    f.box({0, 0.21F, 0}, {0.19F, 0.27F, 0.24F}, 0.055F, {kOrange, 0.6F});
    f.both().ball({0.09F, 0.21F, 0}, {0.03F, 0.075F, 0.075F}, kWhite).on(Joint::Body);
    // The loop of the front grip, over the body.
    f.ring({0, 0.25F, -0.02F}, 0.11F, 0.022F, kCharcoal, {0, 90, 0}, 10);
    // A long flat bar with the chain's teeth round its edge, as a saw is known by.
    const Place alongBar{{0, 0.3F, 0.02F}, {0, 90, 0}};
    // The chain is wider but thinner than the bar, 0.02 against 0.036, so the steel covers its
    // middle and leaves a dark toothed rim. Both start inside the body, whose top is at 0.345.
    f.plate(barOutline(0.085F, 0.66F, 0.022F), 0.02F, kCharcoal, alongBar);
    f.plate(barOutline(0.07F, 0.64F, 0), 0.036F, kShinySteel, alongBar);
}

}  // namespace

const std::array<WearableItem, kItemCount> kWearableItems{{
    {{"Backpack", backpack}, Joint::Chest, 0},
    {{"Star Shades", starShades}, Joint::Head, 500},
    {{"Party Cap", partyCap}, Joint::Crown, 1500},
    {{"Wizard Hat", wizardHat}, Joint::Crown, 4000},
    {{"Wings", wings}, Joint::Chest, 10000},
    {{"Royal Crown", crown}, Joint::Crown, 25000},
}};

// An entry short of kWeaponCount would still compile and leave a last design with a null name and
// sculptor.
const std::array<Design, kWeaponCount> kWeapons{{
    {"Bat", bat},
    {"Axe", axe},
    {"Spear", spear},
    {"Katana", katana},
    {"Hammer", hammer},
    {"FoldingChair", foldingChair},
    {"Chainsaw", chainsaw},
}};

}  // namespace blorvik
