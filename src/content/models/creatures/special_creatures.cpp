/*
 * Builds four creatures, each from a model function that lays shapes on named joints and a moves
 * function that drives those joints in an idle and a walk clip. The two meet only through the
 * joint names, so a renamed joint must change in both. A joint's position is its pivot, and the
 * shapes inside it keep the model's coordinates, whereas a group starts coordinates of its own. In
 * a clip no joint gets two movements on the same channel. The constants at the end pair the
 * functions up.
 */
#include "content/models/creatures/designs.h"

namespace blorvik {

using namespace palette;

namespace {

/// The ring of twinkles that marks a special creature, on the joint "Sparkles".
void addSparkles(Model& m, float radius, Color color) {
    m.joint("Sparkles", {0, 0, 0}, [&] {
        m.around(4, [&](int i) {
            // The four stars climb from .5 to 1.7 m in steps of .4. With .7 of the radius on both
            // X and Z, each stands about one radius out: 1.2 gives .84 and .84, so 1.19.
            m.extrusion(starOutline(4, .15, .05), 0, glowing(color),
                        {.at = {radius * .7F, .5 + .4 * i, radius * .7F}, .turn = {0, 45, 0}});
        });
    });
}

/// A plump fallen star, which has kept its rainbow.
void starlump(Model& m) {
    m.joint("Body", {0, 1, 0}, [&] {
        const Outline star = softened(starOutline(5, 1.2, .62), .2);
        m.cushion(m.isFar() ? star : softened(star), .8, glowing(glossy(fading(kGold, kYellow), 1), .45),
                  {.at = {0, .98, 0}});
        addEyes(m, {.at = {.23, 1.08}, .size = .16, .tall = 1.3, .iris = kPurple, .pupil = .8});
        addMouth(m, {.at = {0, .8}, .width = .3, .lips = Lips::Open, .depth = 1.2});
        addCheeks(m, {.41, .84}, .09, kCoral);
        m.joint("Rainbow", {0, 1.05, -.42}, [&] {
            float radius = 1.12;
            // Five bands .1 wide nest from radius 1.12 down to .62. Each is one closed outline:
            // the outer arc from -25 to 205 degrees, then the inner one walked back from 205 to
            // -25. Walking both the same way would make the outline cross itself.
            for (Color band : {kRed, kOrange, kMint, kSky, kPurple}) {
                const int corners = m.isFar() ? 6 : 13;
                Outline arch = arcOutline(Vec2{radius}, -25, 205, corners);
                radius -= .1;
                for (Vec2 point : arcOutline(Vec2{radius}, 205, -25, corners)) arch.push_back(point);
                m.extrusion(arch, 0, glowing(band, .8), {.at = {0, 1.05, -.42}});
            }
        });
    });
    addSparkles(m, 1.2, kWhite);
}

void starlumpMoves(Motion& idle, Motion& walk) {
    // The rainbow hangs in the body, so its roll adds to the body's: 9 and -14 degrees leave -5,
    // and it tips against the star.
    idle.hop("Body", .12, 4, .04).swing("Body", {0, 12, 9}, 2).swing("Rainbow", {0, 0, -14}, 2).spin("Sparkles", kUp);
    walk.hop("Body", .2, 2, .05).swing("Body", {0, 20, 16}).pulse("Rainbow", Vec3{.08}, 2);
}

/// A tyrant lizard with the frills and the smile of an axolotl.
void rexolo(Model& m) {
    const Paint skin = glossy(fading(kMagenta, kPink), .4);
    m.setSmoothness(m.isFar() ? .8 : .93);
    m.joint("Body", {0, .5, 0}, [&] {
        m.ellipsoid({.45, .56, .46}, skin, {.at = {0, .76, -.05}, .turn = {12, 0, 0}});
        m.decal(ovalOutline({.27, .34}, 12), glowing(kCream, .4), {0, .7});
        m.joint("Tail", {0, .55, -.35}, [&] {
            m.tube({{0, .58, -.3}, {0, .42, -.8}, {0, .66, -1.25}}, .28, .04, skin);
            // Drawn in side view, then yawed by 90 degrees, which sends the outline's +X towards
            // -Z. Its end at .9 lands at z = -1.25, right at the tip of the tail.
            m.extrusion({{0, .1},
                         {.05, .7},
                         {.22, .48},
                         {.4, .52},
                         {.46, .28},
                         {.66, .36},
                         {.7, .16},
                         {.9, .3},
                         {.8, .05},
                         {.45, -.05}},
                        .06, glowing(kTeal, .4), {.at = {0, .52, -.35}, .turn = {0, 90, 0}});
        });
        m.mirrored([&] {
            // The joint is made at every distance and only its limb is left out far off, so the
            // clips find "ArmR" and "ArmL" either way.
            m.joint("Arm", {.3, .95, .25}, [&] {
                m.nearOnly([&] { m.limb({.3, .95, .25}, {.36, .88, .52}, .07, kPink); });
            });
        });
        m.joint("Head", {0, 1.2, .05}, [&] {
            const Paint face = glossy(kPink, .4);
            m.ellipsoid({.52, .47, .45}, face, {.at = {0, 1.62, .05}});
            addEyes(m, {.at = {.23, 1.81}, .size = .125, .tall = 1.1, .iris = kTeal, .pupil = .74});
            m.roundedBox({.86, .5, .8}, .22, fading(kBlush, face), {.at = {0, 1.4, .42}});
            addMouth(m, {.at = {0, 1.46}, .width = .62, .lips = Lips::Open, .teeth = Teeth::Fangs, .depth = .75});
            m.nearOnly([&] { m.mirrored([&] { m.decal(ovalOutline({.03, .02}, 5), kWine, {.1, 1.55}); }); });
            m.mirrored([&] {
                m.joint("Frill", {.45, 1.6, 0}, [&] {
                    for (float roll : {-18, 18, 54}) {
                        m.group({.at = {.36, 1.62, .05}, .turn = {0, 12, roll}}, [&] {
                            m.cushion(ovalOutline({.3, .11}, m.isFar() ? 4 : 8), .1, glowing(fading(kTeal, kMint), .4),
                                      {.at = {.36, 0, 0}});
                        });
                    }
                });
            });
        });
    });
    // The legs stay outside "Body", so its hops and swings do not lift or turn them.
    m.mirrored([&] {
        m.joint("Leg", {.35, .55, -.05}, [&] {
            m.limb({.36, .48, -.05}, {.4, .16, 0}, .22, .14, skin);
            m.dome({.19, .18, .3}, kMagenta, {.at = {.41, 0, .12}});
        });
    });
    addSparkles(m, 1.2, kMint);
}

void rexoloMoves(Motion& idle, Motion& walk) {
    idle.breathe("Body", .025, 2).gesture("Head", {-24, 0, 0}, .25, .55).flap("Frill", {0, 16, 8}, 5);
    idle.flap("Arm", {30, 0, 0}, 8).swing("Tail", {0, 20, 0}, 2).spin("Sparkles", kUp);
    // Two hops to one stride give a rise for each foot's step.
    walk.hop("Body", .12, 2, .04)
        .swing("Body", {0, 10, 6})
        .swing("Head", {7, 0, 0}, 2)
        .swing("Tail", {0, 30, 0}, 1, .3);
    walk.flap("Frill", {0, 22, 0}, 2).stride("Leg", 42);
}

/// A moth whose wings hold the night sky.
void glimmoth(Model& m) {
    const auto addWing = [&](const Outline& corners, Vec2 at, float spot) {
        const Outline wing = m.isFar() ? corners : softened(corners);
        m.group({.at = {at, -.2}}, [&] {
            // The bright plate makes the rim. Dark plates at .8 of its size lie .02 before and
            // behind it, so both faces show the night sky with a border. They shrink about the
            // group's origin, so the corners must be drawn round it.
            m.extrusion(wing, .02, glowing(fading(kMagenta, kSky), .8));
            m.extrusion(wing, 0, glowing(fading(kPlum, kNavy), .5), {.at = {0, 0, .02}, .scale = Vec3{.8}});
            m.extrusion(wing, 0, glowing(fading(kPlum, kNavy), .5), {.at = {0, 0, -.02}, .scale = Vec3{.8}});
            m.nearOnly([&] {
                m.extrusion(starOutline(4, spot, spot * .42F), .06, glowing(kButter), {.at = {.06, 0, 0}});
            });
        });
    };
    m.setSmoothness(1.12);
    m.joint("Body", {0, 1.1, 0}, [&] {
        m.ellipsoid({.25, .38, .25}, glowing(fading(kYellow, kPurple), .6), {.at = {0, .66, -.03}});
        // Body and head meet at y = 1.04, which is .66 + .38 from below and 1.4 - .36 from above.
        // The star lies nearly flat at 1.02 and hides the seam like a ruff.
        m.cushion(starOutline(m.isFar() ? 5 : 9, .45, .33), .3, kWhite, {.at = {0, 1.02, .02}, .turn = {100, 0, 0}});
        m.ellipsoid({.42, .36, .36}, fading(kWhite, kLilac), {.at = {0, 1.4, .06}});
        addEyes(m, {.at = {.18, 1.42}, .size = .125, .tall = 1.15, .iris = kMagenta, .pupil = .8});
        addMouth(m, {.at = {0, 1.25}, .width = .12});
        addCheeks(m, {.26, 1.24}, .05);
        m.mirrored([&] {
            m.joint("Feeler", {.12, 1.7, .08}, [&] {
                m.nearOnly([&] { m.rod({.1, 1.68, .08}, {.2, 1.9, .1}, .02, kPlum); });
                m.cushion(ovalOutline({.09, .21}, 7), .05, glowing(fading(kGold, kButter), .7),
                          {.at = {.28, 2.03, .1}, .turn = {0, 0, -28}});
            });
            m.joint("Wing", {.1, 1.1, -.2}, [&] {
                // Both wings hang on one joint and flap as one. Their inner corners, at x = .08
                // and .09, start beside the pivot at .1.
                addWing({{-.62, -.4}, {.3, -.42}, {.56, .1}, {.5, .62}, {-.2, .36}}, {.7, 1.42}, .24);
                m.group({.at = {0, 0, -.05}}, [&] {
                    addWing({{-.45, .36}, {-.25, -.25}, {.3, -.55}, {.42, -.05}, {.25, .3}}, {.54, .72}, .15);
                });
            });
        });
    });
    addSparkles(m, 1.25, kButter);
}

void glimmothMoves(Motion& idle, Motion& walk) {
    idle.drift("Body", {0, .08, 0}, 4, .3)
        .flap("Wing", {0, 24, 0}, 4)
        .flap("Feeler", {0, 0, 10}, 2)
        .spin("Sparkles", kUp);
    walk.drift("Body", {0, .1, 0}, 1, .3).flap("Wing", {0, 42, 0}).flap("Feeler", {18, 0, 0});
}

/// His Roundness, who is too grand to touch the ground.
void kingorb(Model& m) {
    const Paint gold = glowing(glossy(fading(kGold, kYellow), 1), .3);
    m.joint("Body", {0, 1, 0}, [&] {
        m.ball(.64, glossy(fading(kNavy, kBlue), 1), {.at = {0, 1.05, 0}});
        addEyes(m, {.at = {.22, 1.22}, .size = .14, .iris = kGold, .lid = .25, .skin = kNavy});
        addMouth(m, {.at = {0, .86}, .width = .2, .lips = Lips::Open});
        m.mirrored([&] {
            m.cushion(
                {{-.2, .05}, {-.04, .1}, {.12, .04}, {.26, .16}, {.24, -.02}, {.08, -.1}, {-.1, -.08}, {-.2, -.02}},
                .12, kWhite, {.at = {.19, .95, .61}, .turn = {0, 16, 0}});
        });
        m.joint("Cape", {0, .75, 0}, [&] {
            // The profile starts on the axis at .3, under the ball's lowest point of .41, and ends
            // at radius .5, where the ball is about as wide, so the cape closes round it. The hem
            // stays .14 off the floor.
            m.lathe({{0, .3}, {.74, .14}, {.66, .36}, {.5, .66}}, fading(kWine, kRed));
            m.setSmoothness(.8);
            m.torus(.53, .11, kWhite, {.at = {0, .62, -.02}, .turn = {10, 0, 0}});
        });
        m.joint("Top", {0, 1.6, 0}, [&] {
            m.group({.at = {.05, 1.6, 0}, .turn = {-4, 0, -9}}, [&] {
                m.lathe({{.32, 0}, {.39, .22}, {0, .22}}, gold);
                m.nearOnly([&] { m.dome({.28, .2, .28}, kRed, {.at = {0, .22, 0}}); });
                m.around(5, [&](int) {
                    m.extrusion({{-.22, 0}, {.22, 0}, {0, .33}}, m.isFar() ? 0 : .05, gold,
                                {.at = {0, .2, .32}, .turn = {14, 0, 0}});
                    m.nearOnly([&] { m.decal(ovalOutline({.06, .08}, 4), glowing(kRed, .5), {0, .12}); });
                });
            });
        });
        m.mirrored([&] { m.joint("Arm", {.6, .9, .2}, [&] { m.ball(.13, kWhite, {.at = {.84, .85, .28}}); }); });
        // The sceptre belongs to the right arm alone, so it goes under that arm's full name,
        // outside the mirrored call, and moves with whatever turns "ArmR".
        m.joint("ArmR", {}, [&] {
            m.rod({.82, .45, .28}, {.9, 1.45, .28}, .035, gold);
            m.lathe({{0, -.17}, {.14, 0}, {0, .2}}, glowing(fading(kTeal, kMint), .7), {.at = {.91, 1.56, .28}}, 4);
        });
    });
    addSparkles(m, 1.2, kYellow);
}

void kingorbMoves(Motion& idle, Motion& walk) {
    // A squash of 0 keeps the crown's size while it hops.
    idle.drift("Body", {0, .07, 0}, 2).swing("Body", {0, 12, 0}).hop("Top", .07, 2, 0).swing("Cape", {0, 0, 4}, 2);
    // Idle drives the arms apart: the right rocks the sceptre while the left makes one gesture
    // between .1 and .5 of the loop. The walk treats them as a pair.
    idle.swing("ArmR", {12, 0, 0}, 2).gesture("ArmL", {-30, 0, -70}, .1, .5).spin("Sparkles", kUp);
    walk.hop("Body", .15, 1, .05).hop("Top", .16, 1, 0).swing("Cape", {8, 0, 0}).stride("Arm", 28);
}

}  // namespace

// The third value is strideSeconds; idleSeconds keeps its default of 4.
const CreatureDesign kStarlump{starlump, starlumpMoves, .56};
const CreatureDesign kRexolo{rexolo, rexoloMoves, .6};
const CreatureDesign kGlimmoth{glimmoth, glimmothMoves, .3};
const CreatureDesign kKingorb{kingorb, kingorbMoves, .6};

}  // namespace blorvik
