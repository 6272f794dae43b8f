/*
 * Builds twelve creatures from simple solids and gives each an idle and a walking motion. A
 * creature is a pair of functions joined at the end in a CreatureDesign: the first draws shapes
 * inside named joints, the second moves those joints by the same names, so renaming a joint means
 * changing both. Positions inside a joint still count from the model's origin, and the joint's own
 * position is the point it turns about; a group starts its coordinates afresh. Joints made under
 * mirrored come in pairs, moved together as Arm or singly as ArmL and ArmR.
 */
#include "content/models/creatures/designs.h"

namespace blorvik {

using namespace palette;

void addFeet(Model& m, Vec2 at, Vec3 radii, const Paint& paint) {
    m.mirrored([&] {
        m.joint("Leg", {at.x, radii.y + 0.3F, 0}, [&] {
            m.ellipsoid(radii, paint, {.at = {at.x, radii.y, at.y}, .turn = {0, 15, 0}});
        });
    });
}

namespace {

/// A drop of jelly.
void blibbo(Model& m) {
    const Paint jelly = glossy(kSky, 1);
    m.setSmoothness(1.1);
    m.joint("Body", {0, 0, 0}, [&] {
        // The points are {radius, height} pairs turned about the vertical axis. Starting and
        // ending at radius 0 closes the skin at both ends, here from height .04 up to 1.3, with
        // the widest part, .68, at height .48.
        m.blob({{0, .04}, {.5, .12}, {.68, .48}, {.52, .92}, {.17, 1.22}, {0, 1.3}}, fading(kBlue, jelly));
        addEyes(m, {.at = {.23, .69}, .size = .165, .iris = kBlue, .pupil = .74});
        addMouth(m, {.at = {0, .45}, .width = .3, .lips = Lips::Open, .depth = 1.35});
        addCheeks(m, {.44, .45}, .085, kPink);
        // The curl starts at height 1.13, well inside a body that reaches 1.3, and turns about a
        // point just as deep. Its root therefore stays buried while "Top" swings.
        m.joint("Top", {0, 1.15, 0}, [&] {
            m.tube({{0, 1.13, 0}, {.02, 1.34, 0}, {.15, 1.47, 0}, {.3, 1.42, 0}}, .17, .04, jelly);
        });
        m.mirrored([&] {
            m.joint("Arm", {.58, .5, 0}, [&] { m.limb({.58, .5, .05}, {.82, .66, .12}, .13, .1, jelly); });
        });
        // These feet are drawn inside "Body", so they leave the floor with it when it hops, and
        // blibboMoves has no motion for "Leg". The other callers of addFeet call it outside
        // "Body", where the feet keep their own stride.
        addFeet(m, {.3, .34}, {.18, .1, .22}, glossy(kBlue));
    });
}

void blibboMoves(Motion& idle, Motion& walk) {
    idle.breathe("Body", .08, 4).swing("Top", {0, 0, 16}, 4, .2).flap("Arm", {0, 0, 18}, 4, .7);
    walk.hop("Body", .4, 1, .2).swing("Top", {25, 0, 0}, 1, .3).flap("Arm", {0, 0, 35}, 1, .6);
}

/// A shy toadstool.
void mushlet(Model& m) {
    m.setSmoothness(1.12);
    m.joint("Body", {0, .1, 0}, [&] {
        m.blob({{0, .1}, {.36, .16}, {.47, .45}, {.4, .85}, {.3, 1.1}}, fading(kPeach, kCream));
        addEyes(m, {.at = {.18, .63}, .size = .085, .tall = 1.4, .pupil = 1});
        addMouth(m, {.at = {0, .49}, .width = .18, .lips = Lips::Cat});
        addCheeks(m, {.29, .47}, .075);
        m.mirrored([&] { m.joint("Arm", {.42, .5, 0}, [&] { m.limb({.42, .5, 0}, {.6, .34, .1}, .08, kCream); }); });
        m.joint("Top", {0, .95, 0}, [&] {
            // Within the group the cap has its own origin, so the tilt turns the dome, its
            // underside and its spots as one piece. A rim height of -.07 means about .93 in the
            // model, before the tilt.
            m.group({.at = {0, 1, -.04}, .turn = {-14, 0, 6}}, [&] {
                m.blob({{.66, -.07}, {.78, .08}, {.53, .45}, {0, .6}}, glossy(fading(kRed.shaded(.9), kRed)));
                // The dome's profile begins at radius .66 and leaves the cap open below. This ring
                // closes it from .25 out to .67, and the stem, still .3 wide at its top, covers
                // the hole in the middle.
                m.lathe({{.25, 0}, {.67, -.07}}, kSand);
                m.around(8, [&](int i) {
                    // Even spots are larger and sit low on the cap, odd ones are smaller and
                    // tilted further up. The count of 8 has to stay even, or two spots of the same
                    // row would meet where the circle closes.
                    const bool low = i % 2 == 0;
                    m.group({.turn = {low ? -20 : -48, 12, 0}}, [&] {
                        m.decal(ovalOutline(Vec2{low ? .13F : .11F}, m.isFar() ? 5 : 10), kWhite, {0, 0});
                    });
                });
            });
        });
    });
    addFeet(m, {.21, .14}, {.16, .11, .23}, kBrown);
}

void mushletMoves(Motion& idle, Motion& walk) {
    idle.swing("Body", {0, 8, 5}, 2).swing("Top", {0, 0, 7}, 2, .85).flap("Arm", {0, 0, 14}, 4);
    walk.swing("Body", {0, 0, 9}).hop("Body", .08, 2, .04).swing("Top", {0, 0, 9}, 1, .8);
    // The opposite signs make the arms swing against the legs, as in an ordinary walk. "Leg" is
    // the joint that addFeet creates.
    walk.stride("Leg", 42).stride("Arm", -40);
}

/// A duckling that will not go anywhere without its swim ring.
void quaggle(Model& m) {
    const Paint bill = glossy(kOrange);
    m.joint("Body", {0, .3, 0}, [&] {
        m.ellipsoid({.42, .4, .5}, fading(kGold, kYellow), {.at = {0, .58, -.03}});
        m.spike({0, .74, -.35}, {0, 1.08, -.72}, .19, kYellow);
        m.joint("Ring", {0, .52, 0}, [&] {
            m.setSmoothness(.85);
            // The ring's inner edge is at .52 - .16 = .36, less than the body's .42, so it sinks
            // into the belly and shows no gap when "Ring" twists on its own.
            m.torus(.52, .16, glossy(kPink), {.at = {0, .5, -.02}, .scale = {1, 1, 1.1}});
            // This leaves only the lambda of the "Ring" joint. The distant duckling loses the
            // ring's spots, but the wings, head and legs below are still drawn.
            if (m.isFar()) return;
            m.around(6, [&](int) { m.decal(ovalOutline(Vec2{.065}, 7), kWhite, {0, .54}); });
        });
        m.mirrored([&] {
            m.joint("Wing", {.3, .85, 0}, [&] {
                m.ellipsoid({.26, .07, .17}, kYellow, {.at = {.5, .78, 0}, .turn = {0, 15, -15}});
            });
        });
        m.joint("Head", {0, .85, .12}, [&] {
            m.lathe({{.27, .82}, {.17, 1}, {.2, 1.15}}, kYellow, {.at = {0, 0, .12}});
            m.ellipsoid({.42, .38, .38}, kYellow, {.at = {0, 1.38, .17}});
            addEyes(m, {.at = {.17, 1.47}, .size = .115, .tall = 1.3, .gaze = {-.7, 0}});
            addCheeks(m, {.3, 1.27}, .06, kCoral);
            m.ellipsoid({.22, .065, .22}, bill, {.at = {0, 1.28, .58}, .turn = {-8, 0, 0}});
            m.nearOnly([&] {
                m.ellipsoid({.15, .045, .17}, kCoral, {.at = {0, 1.19, .53}, .turn = {16, 0, 0}});
                // Three tufts spread from one root on the crown. The middle one reaches height
                // 1.96, and the outer ones, at x = .13 either way, reach 1.96 - .065 = 1.895.
                for (float x : {-.13, .0, .13}) m.spike({0, 1.68, .18}, {x, 1.96F - std::abs(x) / 2, .12}, .07, kGold);
            });
        });
    });
    m.mirrored([&] {
        m.joint("Leg", {.18, .35, 0}, [&] {
            m.nearOnly([&] { m.rod({.18, .04, 0}, {.18, .3, 0}, .045, bill); });
            // The outline is drawn upright and then turned 90 degrees about x, which lays the
            // webbed foot flat with its tip, {0, .36}, pointing forward. At a thickness of .06
            // centred on height .03 the sole rests at 0.
            m.extrusion({{0, -.1}, {.17, .3}, {0, .36}, {-.17, .3}}, .06, bill,
                        {.at = {.18, .03, 0}, .turn = {90, 18, 0}});
        });
    });
}

void quaggleMoves(Motion& idle, Motion& walk) {
    idle.breathe("Body", .025, 3).swing("Ring", {0, 25, 5}, 2).gesture("Head", {0, 25, 16}, .15, .55);
    idle.flap("Wing", {0, 0, 14}, 6);
    walk.swing("Body", {0, 10, 13}).swing("Head", {12, 0, 0}, 2).flap("Wing", {0, 0, 30}, 2).stride("Leg", 40);
}

/// A potted cactus that only wants a hug.
void pricklo(Model& m) {
    const Paint flesh = fading(kPine, kLime);
    m.setSmoothness(1.08);
    const Color clay = blend(kCoral, kWood, .5);
    m.joint("Body", {0, .1, 0}, [&] {
        m.lathe({{0, .12}, {.33, .12}, {.42, .46}, {.5, .47}, {.5, .63}, {.42, .63}}, fading(kBrown, clay));
        // The pot's profile stops at its rim and leaves the top open. This disc of soil closes it,
        // and its edge of .43 reaches slightly past the inner wall at .42 so that no slit shows.
        m.lathe({{.43, .62}, {0, .64}}, kCocoa);
        // The pivot at .6 lies just under the soil, which is at .62 to .64, so the cactus sways
        // from where it is planted while the pot stays still.
        m.joint("Head", {0, .6, 0}, [&] {
            m.blob({{.28, .6}, {.39, 1.05}, {.36, 1.48}, {.2, 1.68}, {0, 1.73}}, flesh);
            addEyes(m, {.at = {.155, 1.3}, .size = .115, .iris = kBrown});
            addBrows(m, {.16, 1.46}, .13, -14, kPine.shaded(.6));
            addMouth(m, {.at = {0, 1.11}, .width = .32, .lips = Lips::Grin, .depth = 1.25});
            addCheeks(m, {.26, 1.1}, .05, kCoral);
            m.nearOnly([&] {
                // Each pair is a turn about the vertical axis in degrees and a height. The group
                // turns first, so one spike pointing along z serves every side: {180, .9} puts it
                // at the back at height .9. The spots nearest the front, at 40 and -35, stay below
                // the mouth at 1.11 and keep the face clear.
                for (Vec2 spot :
                     {Vec2{40, .8}, {-35, .85}, {85, 1.5}, {-80, 1.48}, {140, 1.2}, {-140, 1.35}, {180, .9}}) {
                    m.group({.at = {0, spot.y, 0}, .turn = {0, spot.x, 0}}, [&] {
                        m.spike({0, 0, .3}, {0, .07, .5}, .035, kButter);
                    });
                }
            });
            m.joint("Top", {.12, 1.7, .05}, [&] {
                m.group({.at = {.14, 1.76, .12}, .turn = {-35, 15, 0}}, [&] {
                    m.cushion(softened(starOutline(5, .3, .12)), .1, fading(kMagenta, kPink));
                    m.decal(ovalOutline(Vec2{.075}, 7), kYellow, {0, 0}, .03);
                });
            });
            m.mirrored([&] {
                m.joint("Arm", {.3, .98, 0}, [&] {
                    m.tube({{.28, .96, 0}, {.63, 1.02, 0}, {.73, 1.36, 0}}, .12, .14, fading(kGreen, kLime));
                    m.nearOnly([&] { m.spike({.8, 1.2, 0}, {.99, 1.22, 0}, .035, kButter); });
                });
            });
        });
    });
    addFeet(m, {.2, .14}, {.14, .09, .21}, kGreen);
}

void prickloMoves(Motion& idle, Motion& walk) {
    // The arms are named singly because their forward angles differ in sign, 25 against -25: one
    // reaches forward while the other goes back. Naming the pair as "Arm" could not say that in a
    // swing.
    idle.swing("Head", {0, 0, 7}, 3).swing("ArmR", {25, 0, 8}, 3).swing("ArmL", {-25, 0, 8}, 3);
    idle.pulse("Top", Vec3{.1}, 3);
    walk.hop("Body", .14, 2, .05).swing("Head", {0, 14, 8}).stride("Arm", -35).stride("Leg", 45);
}

/// A sleepwalking snail with a planet for a shell.
void snorbit(Model& m) {
    m.joint("Body", {0, 0, 0}, [&] {
        m.dome({.5, .36, .92}, fading(kTeal, kMint), {.at = {0, 0, -.05}});
        m.joint("Shell", {0, .8, -.32}, [&] {
            m.group({.at = {0, .9, -.36}, .turn = {14, 0, 24}}, [&] {
                m.ball(.62, glossy(fading(kPlum, kLilac)));
                // The profile ends on the point it started from, so the ring has an upper and a
                // lower face. It starts at .72, which leaves a gap of .1 around the ball of radius
                // .62. The shared group tilts both alike.
                m.lathe({{.72, 0}, {.96, -.02}, {.96, .02}, {.72, 0}}, glowing(kGold, .4));
            });
        });
        m.joint("Head", {0, .1, .45}, [&] {
            m.lathe({{.4, 0}, {.25, .35}, {.26, .6}}, fading(kTeal, kMint), {.at = {0, 0, .48}});
            m.ellipsoid({.45, .38, .38}, kMint, {.at = {0, .8, .54}});
            // The sleeping eyes are strokes, not addEyes: the arc from 190 to 350 degrees is the
            // lower part of an oval, which reads as a closed lid.
            m.mirrored([&] { m.stroke(arcOutline({.1, .07}, 190, 350, 7), .04, kInk, {.18, .87}); });
            addCheeks(m, {.28, .7}, .07);
            addMouth(m, {.at = {0, .66}, .width = .09, .lips = Lips::Round, .depth = 1.2});
            // The joint is outside nearOnly, so "Bubble" exists for the idle pulse even when the
            // distant model leaves the ball out. The pivot is beside the mouth and not at the
            // ball's centre, so the bubble moves outwards as it swells.
            m.joint("Bubble", {.03, .7, .88}, [&] {
                m.nearOnly([&] { m.ball(.11, glowing(glossy(kIce, 1), .5), {.at = {.13, .63, .97}}); });
            });
            // The white band, .37 in radius, hides the seam where the nightcap, .31 at its start,
            // meets the head. It belongs to "Head", so it stays put when "Top" swings.
            m.cylinder(.37, .12, kWhite, {.at = {0, 1.08, .51}, .turn = {-8, 0, 0}});
            m.joint("Top", {0, 1.08, .5}, [&] {
                m.tube({{0, 1.08, .5}, {-.08, 1.4, .46}, {-.35, 1.53, .46}, {-.54, 1.33, .48}}, .31, .04,
                       fading(kNavy, kBlue));
                m.ball(.1, kYellow, {.at = {-.56, 1.25, .48}});
            });
        });
    });
}

void snorbitMoves(Motion& idle, Motion& walk) {
    idle.swing("Head", {8, 0, 3}).pulse("Bubble", Vec3{.75}).breathe("Body", .04).swing("Shell", {0, 30, 0}, 1, .3);
    // With no legs to stride, the snail crawls by stretching: the body grows .16 in length while
    // width and height shrink by .05. That nearly keeps its bulk, since 1.16 * .95 * .95 is about
    // 1.05.
    walk.pulse("Body", {-.05, -.05, .16}).swing("Head", {14, 0, 0}).hop("Shell", .1, 1, 0);
}

/// A slice of toast that believes it is a bird of prey.
void toastrel(Model& m) {
    m.setSmoothness(1.3);
    m.joint("Body", {0, .45, 0}, [&] {
        const Outline corners{{-.48, -.58}, {.48, -.58}, {.52, -.3},  {.44, .16},  {.66, .26}, {.6, .6},
                              {0, .66},     {-.6, .6},   {-.66, .26}, {-.44, .16}, {-.52, -.3}};
        // Close up the corners are rounded off; from afar the eleven given points are enough. The
        // points on the left mirror those on the right, so an edit on one side needs its twin on
        // the other.
        const Outline slice = m.isFar() ? corners : softened(corners);
        m.group({.at = {0, 1, 0}}, [&] {
            m.extrusion(slice, .3, fading(kBrown, blend(kBrown, kOrange, .4)));
            // The crumb is smaller in outline but thicker than the crust, .34 against .3, so it
            // stands out by .02 on the front and the back and leaves a brown border. With equal
            // thickness the two faces would coincide and flicker.
            m.extrusion(slice, .34, fading(kSand, kCream), {.scale = {.86, .87, 1}});
        });
        addEyes(m, {.at = {.2, 1.17}, .size = .14, .iris = kOrange});
        addBrows(m, {.21, 1.34}, .24, 18, kCocoa);
        addCheeks(m, {.3, .9}, .07, kCoral);
        m.tube({{0, .97, .15}, {0, .97, .3}, {0, .86, .4}}, .11, .015, glossy(kOrange));
        m.joint("Top", {0, 1.62, 0}, [&] {
            m.roundedBox({.36, .17, .26}, .05, glossy(kYellow), {.at = {-.05, 1.72, .03}, .turn = {0, 15, 6}});
            m.nearOnly([&] { m.limb({-.14, 1.63, .16}, {-.14, 1.48, .17}, .04, .05, glossy(kYellow)); });
        });
        m.mirrored([&] {
            m.joint("Wing", {.48, .9, 0}, [&] {
                m.cushion({{-.2, .05},
                           {.05, .2},
                           {.42, .3},
                           {.38, .14},
                           {.22, .04},
                           {.36, -.02},
                           {.28, -.13},
                           {.12, -.1},
                           {.16, -.22},
                           {-.02, -.24},
                           {-.2, -.12}},
                          .13, fading(kWood, kWhite), {.at = {.65, .92, 0}});
            });
        });
        // Three tail feathers fan out from one root. Each is .26 long either way from its centre
        // and is moved up by .22, so its lower end reaches .04 past the shared pivot and the
        // feathers overlap there.
        for (float roll : {-30, 0, 30}) {
            m.group({.at = {0, .6, -.15}, .turn = {-50, 0, roll}}, [&] {
                m.cushion(ovalOutline({.08, .26}, 6), .06, fading(kWhite, kBrown), {.at = {0, .22, 0}});
            });
        }
    });
    m.mirrored([&] {
        m.joint("Leg", {.2, .5, 0}, [&] {
            m.rod({.2, .04, 0}, {.2, .5, 0}, .045, kOrange);
            m.nearOnly([&] {
                for (float x : {.08, .22, .36}) m.spike({.2, .055, -.04}, {x, .02, .28}, .06, kOrange);
            });
        });
    });
}

void toastrelMoves(Motion& idle, Motion& walk) {
    // Now and then it pops up, as if from a toaster.
    idle.clip.move("Body", {{1.2, Vec3{0}}, {1.6, {0, -.2, 0}}, {1.75, {0, .07, 0}}, {2, Vec3{0}}});
    // The butter follows the bread with a delay. The body dips by .2 until 1.6 and shoots up to
    // .07 at 1.75; the butter leaves at 1.7, during that rise, is highest at 1.95 and lands at
    // 2.2, after the body has settled at 2. Retiming one track means retiming the other.
    idle.clip.move("Top", {{1.7, Vec3{0}}, {1.95, {0, .3, 0}}, {2.2, Vec3{0}}});
    idle.flap("Wing", {0, 10, 16}, 5).swing("Body", {0, 10, 0});
    walk.hop("Body", .07, 2, 0).swing("Body", {0, 12, 4}).flap("Wing", {0, 0, 38}, 2).stride("Leg", 48);
}

/// A deep-sea fish that has brought its own lamp, and swims on air.
void glubbin(Model& m) {
    m.setSmoothness(1.3);
    const Paint fin = fading(kMagenta, kPink);
    // One outline serves as back fin, tail and side fins, changed only by scale, turn and
    // thickness. Its narrow root is at negative x and has to point into the body wherever it is
    // placed.
    const Outline fan{{-.16, 0}, {.05, -.2}, {.24, -.24}, {.2, -.08}, {.28, 0}, {.2, .08}, {.24, .24}, {.05, .2}};
    m.joint("Body", {0, .8, 0}, [&] {
        m.ellipsoid({.58, .56, .64}, glossy(fading(kMint, kTeal.shaded(.9))), {.at = {0, .8, 0}});
        addEyes(m, {.at = {.25, 1}, .size = .15, .tall = 1.05, .pupil = .6, .gaze = {-.4, .6}});
        addMouth(m, {.at = {0, .77}, .width = .62, .lips = Lips::Open, .teeth = Teeth::Fangs, .depth = .9});
        m.cushion(fan, .09, fin, {.at = {0, 1.33, -.25}, .turn = {0, 90, 65}, .scale = Vec3{1.2}});
        m.joint("Tail", {0, .8, -.55}, [&] {
            // The turn of 90 degrees sends the outline's x axis backwards. The root then lies at
            // -.78 + .16 * 1.7, about -.51, which is inside the body's back end at -.64, so the
            // swinging tail stays attached.
            m.cushion(fan, .12, fin, {.at = {0, .82, -.78}, .turn = {0, 90, 0}, .scale = Vec3{1.7}});
        });
        m.mirrored([&] {
            m.joint("Fin", {.54, .68, 0}, [&] {
                m.cushion(fan, .09, fin, {.at = {.69, .66, 0}, .turn = {0, 20, -15}});
            });
        });
        m.joint("Top", {0, 1.3, .15}, [&] {
            m.tube({{0, 1.3, .15}, {0, 1.68, .2}, {0, 1.85, .45}, {0, 1.74, .68}}, .045, .025, kTeal.shaded(.8));
            // The lamp's top, at 1.62 + .15 = 1.77, covers the end of the stalk at 1.74. Both
            // belong to "Top" and swing together.
            m.ball(.15, glowing(fading(kButter, kYellow)), {.at = {0, 1.62, .7}});
        });
    });
    // This joint is outside "Body", so the bubbles do not bob with the fish. Its pivot is on the
    // vertical axis and the balls stand .42 away from it, so a spin carries them round in a
    // circle. As in Snorbit, the joint remains when the distant model omits the balls.
    m.joint("Bubbles", {0, 0, 0}, [&] {
        m.nearOnly([&] {
            m.around(3, [&](int i) {
                // Each step makes the ball .02 larger and sets it .03 higher, so the three do not
                // look like copies.
                m.ball(.06 + .02 * i, glowing(glossy(kIce, 1), .5), {.at = {0, .08 + .03 * i, .42}});
            });
        });
    });
}

void glubbinMoves(Motion& idle, Motion& walk) {
    idle.drift("Body", {0, .08, 0}, 2).swing("Body", {0, 10, 3}).swing("Tail", {0, 25, 0}, 4);
    idle.flap("Fin", {0, 28, 0}, 6).swing("Top", {10, 0, 8}, 2, .3).spin("Bubbles", kUp);
    walk.swing("Body", {0, 14, 5}).swing("Tail", {0, 45, 0}, 1, .75).flap("Fin", {0, 40, 0}, 2);
    walk.swing("Top", {0, 0, 18}, 1, .3).spin("Bubbles", kUp);
}

/// A shaggy one-eyed lump, all feet and fur.
void fuzzwump(Model& m) {
    const Color coat = kOrange;
    m.joint("Body", {0, .15, 0}, [&] {
        m.ellipsoid({.66, .72, .58}, fading(kCoral.shaded(.9), coat), {.at = {0, .9, 0}});
        // addEye draws a single eye, here in the middle, and the joint around it pivots at the
        // eye's own height.
        m.joint("Eyes", {0, 1.13, 0}, [&] {
            addEye(m, {.at = {0, 1.13}, .size = .25, .tall = 1, .iris = kTeal, .pupil = .6, .gaze = {0, 0}});
        });
        addMouth(m, {.at = {0, .83}, .width = .6, .lips = Lips::Open, .teeth = Teeth::Fangs, .depth = .9});
        m.around(m.isFar() ? 6 : 11, [&](int) { m.spike({0, .48, .33}, {0, .14, .6}, .18, kCoral.shaded(.92)); });
        m.nearOnly([&] {
            m.setSmoothness(.7);
            // The tufts run from 70 degrees round the back to -70. The missing front part leaves
            // the eye and mouth uncovered.
            for (float yaw : {70, 115, 160, -160, -115, -70}) {
                m.group({.turn = {0, yaw, 0}}, [&] { m.spike({0, 1.22, .4}, {0, .98, .82}, .17, coat); });
            }
            // The crest spreads as it rises: for x = .17 a tuft goes from .085 out to .221 and
            // ends at 1.88 - .085 = 1.795, below the middle one at 1.88.
            for (float x : {-.17, .0, .17})
                m.spike({x / 2, 1.52, .08}, {x * 1.3F, 1.88F - std::abs(x) / 2, .16}, .12, fading(coat, kYellow));
        });
        m.mirrored([&] {
            m.tube({{.36, 1.42, 0}, {.6, 1.6, 0}, {.58, 1.9, 0}}, .12, .02, fading(kSand, kWhite));
            m.joint("Arm", {.58, .95, .05}, [&] {
                m.limb({.58, .92, .08}, {.84, .45, .18}, .12, .18, fading(coat, kCoral));
            });
        });
    });
    addFeet(m, {.32, .3}, {.23, .13, .34}, kPlum);
}

void fuzzwumpMoves(Motion& idle, Motion& walk) {
    // Naming one side lets the right arm wave and the left foot lift on their own, while the left
    // arm only sways. The walk goes back to moving both sides through "Arm" and "Leg".
    idle.breathe("Body", .035, 2).swing("Body", {0, 14, 2}).gesture("ArmR", {-30, 0, 115}, .1, .45);
    idle.swing("ArmL", {12, 0, 4}, 2).gesture("LegL", {-18, 0, 0}, .6, .8);
    walk.hop("Body", .14, 2, .08).swing("Body", {0, 12, 9}).stride("Arm", -55).stride("Leg", 38);
}

/// A small, cross thundercloud on legs of lightning.
void zapplet(Model& m) {
    const Paint cloud = fading(blend(kSlate, kBlue, .45), kIce);
    const Paint spark = glowing(fading(kGold, kYellow), .8);
    m.joint("Body", {0, 1.1, 0}, [&] {
        m.ellipsoid({.56, .47, .46}, cloud, {.at = {0, 1.1, .04}});
        addEyes(m, {.at = {.2, 1.15}, .size = .135, .iris = kGold, .lid = .22, .slant = 16, .skin = kSlate});
        addMouth(m, {.at = {0, .95}, .width = .3, .lips = Lips::Grin, .depth = 1.1});
        m.mirrored([&] { m.ball(.32, cloud, {.at = {.56, 1.02, -.04}}); });
        m.ball(.33, fading(kSilver, kWhite), {.at = {.24, 1.45, -.08}});
        m.ball(.27, fading(kSilver, kWhite), {.at = {-.3, 1.42, -.08}});
        m.nearOnly([&] { m.ball(.3, cloud, {.at = {0, 1.05, -.36}}); });
        m.joint("Top", {0, 1.6, 0}, [&] {
            m.extrusion(boltOutline(.5), .07, spark, {.at = {-.06, 1.8, .05}, .turn = {0, 0, 12}});
        });
    });
    m.mirrored([&] {
        // The hip at .75 is hidden in the cloud, whose underside reaches down to 1.1 - .47 = .63.
        // The legs are outside "Body", so they do not bob with it.
        m.joint("Leg", {.26, .75, 0}, [&] {
            m.extrusion(boltOutline(.86), .13, spark, {.at = {.3, .42, 0}, .turn = {0, 0, 14}});
        });
    });
}

void zappletMoves(Motion& idle, Motion& walk) {
    idle.drift("Body", {0, .05, 0}, 3).swing("Body", {0, 0, 4}, 2).pulse("Top", Vec3{.16}, 14);
    idle.flap("Leg", {0, 22, 0}, 6);
    walk.hop("Body", .1, 2, .05).pulse("Top", Vec3{.25}, 2).stride("Leg", 50);
}

/// A bowl of noodles that walks on its own noodles.
void noodlox(Model& m) {
    const Paint noodle = fading(kGold, kButter);
    m.joint("Body", {0, .5, 0}, [&] {
        m.blob({{0, .42}, {.34, .47}, {.6, .8}, {.68, 1.16}}, glowing(glossy(fading(kSky, kWhite)), .35));
        addEyes(m, {.at = {.23, .93}, .size = .095, .tall = 1.25, .pupil = 1});
        addMouth(m, {.at = {0, .82}, .width = .2, .lips = Lips::Open, .depth = 1.2});
        addCheeks(m, {.38, .81}, .07);
        // The bowl's wall ends as an open edge at radius .68. This rim wraps over it, from .67 out
        // to .72 and back in to .63, where it meets the noodles of radius .64.
        m.lathe({{.67, 1.11}, {.72, 1.19}, {.63, 1.24}}, glossy(kBlue));
        m.joint("Top", {0, 1.2, 0}, [&] {
            m.dome({.64, .27, .64}, noodle, {.at = {0, 1.2, 0}});
            m.nearOnly([&] {
                m.setSmoothness(.8);
                m.tube({{-.5, 1.3, .1}, {-.3, 1.53, .05}, {0, 1.42, -.1}}, .06, .06, kButter);
                m.tube({{.1, 1.44, .1}, {.55, 1.36, .36}, {.7, 1, .36}}, .06, .05, kButter);
                m.cylinder(.07, .05, kGreen, {.at = {.14, 1.37, .46}, .turn = {30, 0, 0}});
            });
            m.group({.at = {-.2, 1.45, .36}, .turn = {-35, -10, 15}}, [&] {
                m.cushion(ovalOutline({.17, .21}, 10), .1, kWhite);
                m.decal(ovalOutline(Vec2{.095}, 8), kOrange, {0, -.02});
            });
            m.box({.34, .4, .02}, kPine.shaded(.7), {.at = {-.2, 1.52, -.34}, .turn = {-12, 20, 12}});
            m.rod({.1, 1.3, -.1}, {.5, 1.98, -.2}, .035, kRed);
            m.rod({.2, 1.3, -.05}, {.74, 1.88, -.1}, .035, kRed);
        });
    });
    m.mirrored([&] {
        for (float z : {1, -1}) {
            // The sign of z mirrors one leg from front to back, and mirrored doubles each, which
            // gives four. Front and back need different joint names so that noodloxMoves can
            // stride "Leg" by 32 and "Hind" by -32, moving diagonal pairs together.
            m.joint(z > 0 ? "Leg" : "Hind", {.2, .52, .15F * z}, [&] {
                m.tube({{.18, .55, .12F * z}, {.27, .15, .2F * z}, {.52, .07, .36F * z}, {.64, .24, .44F * z}}, .085,
                       .05, noodle);
            });
        }
    });
}

void noodloxMoves(Motion& idle, Motion& walk) {
    idle.swing("Body", {3, 0, 7}, 2).drift("Body", {0, -.04, 0}, 4).breathe("Top", .1, 4, .2);
    idle.flap("Leg", {0, 16, 0}, 2).flap("Hind", {0, 16, 0}, 2, .4);
    walk.swing("Body", {0, 0, 8}).hop("Top", .09, 2, .1).stride("Leg", 32).stride("Hind", -32);
}

/// Half crab, half rabbit.
void krabbit(Model& m) {
    m.setSmoothness(1.25);
    const Paint shell = glossy(fading(kCoral, kRed));
    m.joint("Body", {0, .5, 0}, [&] {
        m.ellipsoid({.62, .42, .48}, shell, {.at = {0, .6, 0}});
        addEyes(m, {.at = {.22, .73}, .size = .125});
        m.decal({{-.05, .025}, {0, -.04}, {.05, .025}}, kBlush, {0, .6});
        addMouth(m, {.at = {0, .55}, .width = .34, .lips = Lips::Cat, .teeth = Teeth::Buck, .depth = .8});
        m.nearOnly([&] { m.ball(.15, kWhite, {.at = {0, .62, -.52}}); });
        m.mirrored([&] {
            m.joint("Ear", {.2, .95, 0}, [&] {
                m.group({.at = {.29, 1.38, -.03}, .turn = {0, 0, -11}}, [&] {
                    m.cushion(ovalOutline({.17, .47}, m.isFar() ? 6 : 12), .16, fading(kRed, kCoral));
                    m.nearOnly([&] { m.decal(ovalOutline({.09, .32}, 8), kBlush, {0, .03}); });
                });
            });
            m.joint("Arm", {.55, .55, .1}, [&] {
                m.rod({.52, .52, .1}, {.8, .68, .28}, .06, kCoral);
                m.group({.at = {.83, .84, .3}, .turn = {0, -15, -12}}, [&] {
                    // The point {0, .05} cuts deep between the two tips, {.04, .36} and {-.13,
                    // .27}, and makes the notch of the claw.
                    m.cushion({{0, -.22},
                               {.17, -.14},
                               {.23, .05},
                               {.16, .26},
                               {.04, .36},
                               {0, .05},
                               {-.13, .27},
                               {-.2, .08},
                               {-.16, -.13}},
                              .28, shell);
                });
            });
            m.joint("Leg", {.4, .4, 0}, [&] {
                for (float z : {-.24, .0, .24}) {
                    // From afar the middle leg is dropped, leaving two on each side instead of
                    // three. The remaining legs are only their lower spikes, since the upper rods
                    // are for close up.
                    if (m.isFar() && z == 0) continue;
                    m.nearOnly([&] { m.rod({.4, .4, z * .8F}, {.68, .33, z * 1.2F}, .055, kCoral); });
                    // The growing factors on z, .8 then 1.2 then 1.4, splay the legs: for z = .24
                    // the leg starts at .192, bends at .288 and touches the floor at .336. The
                    // spike starts a little inside the rod's end, which hides the knee.
                    m.spike({.66, .37, z * 1.2F}, {.76, 0, z * 1.4F}, .075, kRed);
                }
            });
        });
    });
}

void krabbitMoves(Motion& idle, Motion& walk) {
    idle.drift("Body", {.06, 0, 0}, 2).flap("Arm", {0, 0, 14}, 6).gesture("EarR", {20, 0, -35}, .2, .45);
    idle.swing("EarL", {6, 0, 5}, 3);
    walk.hop("Body", .16, 1, .06).flap("Ear", {22, 0, 0}, 1, .4).stride("Arm", 20).flap("Leg", {0, 28, 0}, 2);
}

/// A baby dragon.
void drakkle(Model& m) {
    const Paint hide = fading(kPlum, kPurple);
    m.setSmoothness(1.05);
    m.joint("Body", {0, .2, 0}, [&] {
        m.ellipsoid({.42, .48, .38}, hide, {.at = {0, .56, 0}});
        m.decal(ovalOutline({.25, .3}, 10), fading(kGold, kButter), {0, .52});
        m.joint("Tail", {0, .35, -.3}, [&] {
            m.tube({{0, .36, -.25}, {.1, .22, -.68}, {.3, .45, -.92}}, .19, .05, hide);
            m.extrusion({{0, .24}, {-.15, -.04}, {.15, -.04}}, .06, kOrange,
                        {.at = {.32, .48, -.93}, .turn = {-20, 0, -25}});
        });
        m.mirrored([&] {
            m.nearOnly([&] { m.limb({.34, .75, .12}, {.42, .6, .33}, .08, kPurple); });
            m.joint("Wing", {.2, .85, -.28}, [&] {
                // The outline's first point, {0, 0}, is the wing's root. It is placed almost on
                // the joint's pivot, so a flap turns the wing about the shoulder.
                m.extrusion({{0, 0}, {.3, .52}, {.86, .42}, {.68, .24}, {.72, 0}, {.5, .02}, {.42, -.2}, {.24, -.08}},
                            .04, glowing(fading(kMagenta, kOrange), .4), {.at = {.2, .82, -.28}, .turn = {0, 22, 0}});
            });
        });
        m.joint("Head", {0, .95, 0}, [&] {
            m.ellipsoid({.5, .42, .43}, kPurple, {.at = {0, 1.32, .05}});
            addEyes(m, {.at = {.22, 1.43}, .size = .135, .iris = kLime, .pupil = .72});
            m.ellipsoid({.32, .19, .26}, blend(kPurple, kLilac, .6), {.at = {0, 1.14, .38}});
            addMouth(m, {.at = {0, 1.17}, .width = .42, .teeth = Teeth::Fangs, .depth = .5});
            m.mirrored([&] {
                m.nearOnly([&] { m.decal(ovalOutline({.028, .02}, 5), kPlum, {.09, 1.24}); });
                m.spike({.24, 1.62, 0}, {.42, 2, -.1}, .11, fading(kGold, kCream));
            });
            m.nearOnly([&] {
                // The spines are set by turning a group about the head's centre, from nearly
                // upright at -5 degrees to the back of the head at -85. At .37 from that centre
                // each cone sits partly inside the skull, whose radius there is about .42.
                for (float pitch : {-5, -45, -85}) {
                    m.group({.at = {0, 1.32, .05}, .turn = {pitch, 0, 0}}, [&] {
                        m.cone(.1, .22, kOrange, {.at = {0, .37, 0}});
                    });
                }
            });
        });
    });
    addFeet(m, {.26, .14}, {.16, .12, .24}, kPlum);
}

void drakkleMoves(Motion& idle, Motion& walk) {
    idle.breathe("Body", .03, 2).flap("Wing", {0, 20, 10}, 4).swing("Tail", {0, 25, 0}, 3).swing("Head", {4, 14, 5});
    walk.hop("Body", .16, 2, .04).flap("Wing", {0, 32, 20}, 2).swing("Tail", {0, 30, 0}).stride("Leg", 45);
}

}  // namespace

// A const at namespace scope is private to its file unless an extern declaration comes first, so
// these definitions depend on the header included above. Pricklo and Glubbin leave the third value
// at its default.
const CreatureDesign kBlibbo{blibbo, blibboMoves, .45};
const CreatureDesign kMushlet{mushlet, mushletMoves, .36};
const CreatureDesign kQuaggle{quaggle, quaggleMoves, .42};
const CreatureDesign kPricklo{pricklo, prickloMoves};
const CreatureDesign kSnorbit{snorbit, snorbitMoves, .6};
const CreatureDesign kToastrel{toastrel, toastrelMoves, .4};
const CreatureDesign kGlubbin{glubbin, glubbinMoves};
const CreatureDesign kFuzzwump{fuzzwump, fuzzwumpMoves, .64};
const CreatureDesign kZapplet{zapplet, zappletMoves, .3};
const CreatureDesign kNoodlox{noodlox, noodloxMoves, .44};
const CreatureDesign kKrabbit{krabbit, krabbitMoves, .36};
const CreatureDesign kDrakkle{drakkle, drakkleMoves, .52};

}  // namespace blorvik
