/*
 * Draws six car creatures and sets how they move. Each car has a model function that names its
 * moving joints and a moves function that drives them by those names, so a joint must be renamed
 * in both; the designs at the end pair the two. Shared helpers add axles, windows and tail lights,
 * and drive() gives the motion common to the cars before each adds its own. The cars face +Z and
 * their wheels stand on y = 0.
 */
#include "content/models/creatures/designs.h"

namespace blorvik {

using namespace palette;

namespace {

constexpr Paint kGlass = glowing(glossy(fading(kBlue, kIce), 1), .7);
constexpr Paint kChrome = glossy(kSilver, 1);

/// Cars are drawn up here at the size they are shown, 0.4 of their own, and with the detail of that size.
template <ModelFunction shownCar>
void fullSize(Model& m) {
    // Undoes the reduced size, as 0.4 * 2.5 = 1: a body drawn 1.55 long comes out 3.875 long. The
    // car is a template argument, so that fullSize<puttle> is itself a plain function to put in a
    // design.
    m.group({.scale = Vec3{2.5}}, [&] {
        m.setSmoothness(.7);
        shownCar(m);
    });
}

// Both wheels of one axle. A tyre's outer edge lies at track + width / 2: a track of .48 with the
// default width reaches .57, just past a body 1 wide.
struct Axle {
    float z;
    float track;  ///< From the middle of the car to the middle of a tyre.
    float radius = .22F;
    float width = .18F;
};

// The wheel's centre is as high as its radius, so a tyre of any size touches the ground. The lathe
// profiles are pairs of radius and height; the turn by -90 lays their axis along X with the
// positive side outwards, where the hub is.
void addAxle(Model& m, std::string_view joint, const Axle& axle, Color hub) {
    const float r = axle.radius;
    const float side = axle.width / 2;
    // The pivot is the middle of the axle, so both wheels turn as one. Parts inside a joint are
    // still placed in the car's coordinates, not from the pivot, which is why r and axle.z appear
    // again below.
    m.joint(joint, {0, r, axle.z}, [&] {
        m.mirrored([&] {
            m.group({.at = {axle.track, r, axle.z}, .turn = {0, 0, -90}}, [&] {
                // From afar the wheel is a closed drum with six sides, and the return skips the
                // hub.
                if (m.isFar()) return m.lathe({{0, -side}, {r, -side}, {r, side}, {0, side}}, kCharcoal, {}, 6);
                // The tyre is left open on the outside within .55 of its radius. The hub starts at
                // .68, so it overlaps the edge and hides the hole.
                m.lathe({{0, -side}, {r, -side}, {r, side * .5F}, {r * .85F, side}, {r * .55F, side}}, kCharcoal, {},
                        14);
                // Few sides, so that the turning shows.
                m.lathe({{r * .68F, side}, {0, side * 1.4F}}, glossy(hub), {}, 6);
            });
        });
    });
}

// Called outside the "Body" joint, so the wheels keep to the ground while the body hops. The
// joints it makes are the ones drive() spins, so a car without it would break drive().
void addWheels(Model& m, const Axle& front, const Axle& rear, Color hub) {
    addAxle(m, "Front", front, hub);
    addAxle(m, "Rear", rear, hub);
}

/// Marks both flanks. Seen from there, +X is the car's back.
void onFlanks(Model& m, const auto& marks) {
    // Marks are drawn facing +Z, and the turn makes them face outwards. An x of -.52 therefore
    // lands at z = .52, which is how the chonk's side window gets onto its cab.
    m.mirrored([&] { m.group({.turn = {0, 90, 0}}, marks); });
}

void addWindow(Model& m, Vec2 size, Vec2 at) {
    m.decal(rectangleOutline(size, m.isFar() ? 0 : .07), kGlass, at);
}

void addTailLights(Model& m, Vec2 at) {
    // Small enough to leave out from afar. The half turn makes the decals face backwards, and
    // mirroring makes one light into a pair.
    if (m.isFar()) return;
    m.mirrored([&] {
        m.group({.turn = {0, 180, 0}}, [&] { m.decal(ovalOutline({.07, .05}, 6), glowing(kRed, .7), at); });
    });
}

/// What every car does: the engine ticks over, and on the road the wheels turn.
void drive(Motion& idle, Motion& walk, float bounce) {
    idle.hop("Body", bounce, 10, .015).swing("Body", {0, 0, 2}, 2);
    // On the road the body hops twice as high as at rest. Both axles get the same spin whatever
    // their radii, so unequal wheels turn together.
    walk.hop("Body", bounce * 2, 2, .03).swing("Body", {2.5, 0, 0}).spin("Front", kRight).spin("Rear", kRight);
}

/// A round little runabout with a wind-up key.
void puttle(Model& m) {
    const Paint body = glossy(fading(kTeal, kMint));
    m.joint("Body", {0, .3, 0}, [&] {
        m.roundedBox({1, .56, 1.55}, .27, body, {.at = {0, .46, .05}});
        m.dome({.44, .54, .54}, kGlass, {.at = {0, .66, -.1}});
        m.dome({.37, .22, .45}, glossy(kCream), {.at = {0, 1, -.1}});
        addMouth(m, {.at = {0, .43}, .width = .28, .lips = Lips::Open});
        addCheeks(m, {.3, .4}, .06);
        // Bumps in the body's paint that carry the eyes, which are placed at nearly the same spot;
        // moving one means moving the other.
        m.mirrored([&] { m.ball(.19, body, {.at = {.27, .68, .62}}); });
        addEyes(m, {.at = {.27, .69}, .size = .125, .tall = 1.05});
        addTailLights(m, {.27, .5});
        // The pivot lies on the line of the rod, at x = 0 and y = .7, so the key turns in place
        // instead of circling.
        m.joint("Key", {0, .7, -.7}, [&] {
            m.nearOnly([&] { m.rod({0, .7, -.5}, {0, .7, -.86}, .04, glossy(kGold)); });
            // Two wings joined by a narrow waist. The quarter turn lays the outline flat, so its
            // plane holds the axis of the spin and the turning can be seen.
            m.extrusion({{0, -.05},
                         {.2, -.14},
                         {.3, -.06},
                         {.3, .1},
                         {.2, .16},
                         {0, .07},
                         {-.2, .16},
                         {-.3, .1},
                         {-.3, -.06},
                         {-.2, -.14}},
                        .05, glossy(kGold), {.at = {0, .7, -.9}, .turn = {90, 0, 0}, .scale = Vec3{1.25}});
        });
    });
    addWheels(m, {.z = .44, .track = .48}, {.z = -.38, .track = .48}, kCream);
}

void puttleMoves(Motion& idle, Motion& walk) {
    drive(idle, walk, .04);
    idle.spin("Key", kForward, 2);
    walk.spin("Key", kForward);
}

/// An open-wheeled racer.
void zoomba(Model& m) {
    const Paint body = glossy(kRed, 1);
    m.joint("Body", {0, .3, 0}, [&] {
        m.roundedBox({.78, .48, 1.65}, .2, body, {.at = {0, .38, .03}}, {.9, .92});
        addEyes(m, {.at = {.16, .46}, .size = .11, .tall = 1, .iris = kBlue, .lid = .15, .slant = 12, .skin = kWine});
        addMouth(m, {.at = {0, .33}, .width = .3, .lips = Lips::Grin, .depth = .85});
        // Lays the stroke on top of the car as a racing stripe: the drawing's y of -.6 becomes z =
        // .6 at the front, and .65 becomes the rear end.
        m.group({.turn = {-90, 0, 0}}, [&] { m.stroke({{0, -.6}, {0, -.45}, {0, 0}, {0, .65}}, .16, kWhite); });
        onFlanks(m, [&] {
            m.decal(ovalOutline(Vec2{.13}, 8), kWhite, {0, .38});
            m.nearOnly([&] { m.decal(starOutline(5, .11, .05), kRed, {0, .38}); });
        });
        m.dome({.25, .3, .38}, kGlass, {.at = {0, .58, -.12}});
        m.box({1.05, .05, .2}, kYellow, {.at = {0, .13, .8}});
        // The pivot sits at the foot of the struts, so the whole spoiler rocks from there. The end
        // plates stand at .55, half of the wing's 1.1.
        m.joint("Top", {0, .6, -.7}, [&] {
            m.box({1.1, .05, .3}, glossy(kYellow), {.at = {0, .88, -.76}, .turn = {12, 0, 0}});
            m.mirrored([&] {
                m.box({.05, .32, .12}, kCharcoal, {.at = {.2, .72, -.7}});
                m.nearOnly([&] { m.box({.04, .2, .36}, body, {.at = {.55, .9, -.76}}); });
            });
        });
    });
    // The rear tyres are larger and wider, but both axles rest on the ground, since each is raised
    // by its own radius.
    addWheels(m, {.z = .48, .track = .49, .radius = .2}, {.z = -.48, .track = .52, .radius = .29, .width = .28},
              kYellow);
}

void zoombaMoves(Motion& idle, Motion& walk) {
    drive(idle, walk, .02);
    // A negative turn about X lifts the nose. This is the one car whose wheels also turn at rest,
    // and just the rear ones do.
    idle.gesture("Body", {-9, 0, 0}, .2, .45).swing("Top", {6, 0, 0}, 12).spin("Rear", kRight, 3);
}

/// A tipper that has loaded more than it should.
void chonk(Model& m) {
    m.joint("Body", {0, .3, 0}, [&] {
        m.box({.8, .18, 1.6}, kSlate, {.at = {0, .36, 0}});
        m.roundedBox({1.04, .9, .7}, .17, glossy(fading(kGold, kYellow)), {.at = {0, .74, .52}}, {.92, .9});
        addEyes(m, {.at = {.22, .68}, .size = .125, .tall = 1, .iris = kBrown, .lid = .25, .skin = kOrange});
        addMouth(m, {.at = {0, .52}, .width = .34, .teeth = Teeth::Buck, .depth = .6});
        addWindow(m, {.68, .2}, {0, .96});
        onFlanks(m, [&] { addWindow(m, {.32, .22}, {-.52, .94}); });
        m.nearOnly([&] { m.dome({.1, .15, .1}, glowing(kOrange), {.at = {0, 1.18, .52}}); });
        // The bed runs from z = -.82 to .06, so this pivot is near its lower back edge. The
        // negative turn in chonkMoves raises the front end and tips the load backwards.
        m.joint("Bed", {0, .45, -.8}, [&] {
            m.roundedBox({.96, .5, .88}, .03, glossy(kOrange), {.at = {0, .78, -.38}}, {1.2, 1.18});
            // Set after the bed is drawn and before the load, so the paintwork stays smooth and
            // the stones look duller.
            m.setSmoothness(.45);
            m.dome({.46, .3, .42}, kStone, {.at = {0, 1.02, -.38}});
            m.nearOnly([&] {
                m.box(Vec3{.22}, kSlate, {.at = {.24, 1.2, -.25}, .turn = {30, 20, 40}});
                m.box(Vec3{.2}, kSilver, {.at = {-.2, 1.24, -.45}, .turn = {50, 60, 10}});
            });
        });
    });
    addWheels(m, {.z = .5, .track = .5, .radius = .26, .width = .22},
              {.z = -.46, .track = .48, .radius = .26, .width = .3}, kOrange);
}

void chonkMoves(Motion& idle, Motion& walk) {
    drive(idle, walk, .04);
    idle.gesture("Bed", {-16, 0, 0}, .1, .55);
    // The bed is inside the "Body" joint, so this hop comes on top of the body's own and makes the
    // load rattle.
    walk.hop("Bed", .14, 2, 0);
}

/// An ice-cream van.
void beepo(Model& m) {
    m.joint("Body", {0, .3, 0}, [&] {
        m.roundedBox({1, .96, 1.7}, .2, glossy(fading(kPink, kCream)), {.at = {0, .68, 0}}, {.94, .92});
        addEyes(m, {.at = {.22, .61}, .size = .1, .tall = 1.25, .pupil = 1});
        addMouth(m, {.at = {0, .49}, .width = .2, .lips = Lips::Open});
        addCheeks(m, {.32, .45}, .055, kMagenta);
        addWindow(m, {.66, .22}, {0, .9});
        addTailLights(m, {.27, .45});
        onFlanks(m, [&] { addWindow(m, {.8, .3}, {.08, .78}); });
        m.mirrored([&] {
            // The striped awning, with no strips from afar. Their centres are at z = .3, .11,
            // -.08, -.27 and -.46, a strip's width apart, so they meet without gaps. The middle
            // one is over the middle of the side window, and red falls on both ends.
            for (int i = 0; i < (m.isFar() ? 0 : 5); ++i)
                m.box({.2, .03, .19}, i % 2 == 0 ? kRed : kWhite,
                      {.at = {.55, .98, .3 - .19 * i}, .turn = {0, 0, -28}});
        });
        m.joint("Top", {0, 1.1, 0}, [&] {
            // The cone's backward lean is a group inside the joint, so the swings of beepoMoves
            // are added to it and do not replace it.
            m.group({.at = {0, 1.05, 0}, .turn = {-12, 0, 0}}, [&] {
                m.spike({0, .38, 0}, {0, -.15, 0}, .21, kWood);
                m.ellipsoid({.26, .2, .26}, kMint, {.at = {0, .47, 0}});
                m.nearOnly([&] { m.ball(.07, glossy(kRed), {.at = {0, .71, 0}}); });
            });
        });
    });
    addWheels(m, {.z = .5, .track = .47}, {.z = -.5, .track = .47}, kMint);
}

void beepoMoves(Motion& idle, Motion& walk) {
    drive(idle, walk, .04);
    idle.swing("Top", {0, 0, 12}, 3);
    walk.swing("Top", {14, 0, 0}, 2);
}

/// A rocket that somebody has put wheels on.
void vroomlet(Model& m) {
    m.joint("Body", {0, .3, 0}, [&] {
        // The profile gives radius and height along Y. The turn points its height forwards, so the
        // last point, of radius 0, is the nose.
        m.blob({{.24, -.68}, {.42, -.25}, {.44, .3}, {.27, .76}, {0, .88}}, glossy(fading(kPlum, kPurple), 1),
               {.at = {0, .6, 0}, .turn = {90, 0, 0}});
        addEyes(m, {.at = {.155, .72}, .size = .105, .tall = 1.1, .iris = kTeal});
        addMouth(m, {.at = {0, .57}, .width = .28, .lips = Lips::Open});
        m.dome({.22, .26, .3}, kGlass, {.at = {0, .98, .08}});
        m.lathe({{0, 0}, {.3, 0}, {.22, .16}}, kChrome, {.at = {0, .6, -.78}, .turn = {90, 0, 0}});
        // One fin stands upright and two reach out to the sides. The group is centred on the
        // hull's axis at y = .6, so rolling keeps each fin at the same distance from it.
        for (float roll : {-70, 0, 70}) {
            m.group({.at = {0, .6, 0}, .turn = {0, 0, roll}}, [&] {
                m.extrusion({{.1, .35}, {.6, .2}, {.85, .72}, {.55, .68}}, .06, glossy(kOrange), {.turn = {0, 90, 0}});
            });
        }
        // The pivot is the root of the flame, so scaling it lengthens the flame backwards and
        // leaves it joined to the nozzle.
        m.joint("Flame", {0, .6, -.78}, [&] {
            m.spike({0, .6, -.78}, {0, .6, -1.15}, .2, glowing(fading(kYellow, kRed)));
        });
    });
    addWheels(m, {.z = .42, .track = .4, .radius = .19}, {.z = -.32, .track = .46, .radius = .25}, kOrange);
}

void vroomletMoves(Motion& idle, Motion& walk) {
    drive(idle, walk, .06);
    idle.pulse("Flame", {.1, .1, .3}, 22);
    // The z values are the largest because the flame lies along Z: it grows in length far more
    // than in thickness.
    walk.clip.wave(Clip::Channel::Scale, "Flame", {1.1, 1.1, 2.2}, {.1, .1, .5}, 3);
}

/// A monster truck, horns and all.
void turbonk(Model& m) {
    const Paint body = glossy(fading(kNavy, kBlue), 1);
    // The chassis is outside the "Body" joint, so it stays level with the axles while the body
    // bounces above it.
    m.box({.8, .14, 1.1}, kSlate, {.at = {0, .42, 0}});
    m.joint("Body", {0, .6, 0}, [&] {
        m.roundedBox({1, .56, 1.6}, .14, body, {.at = {0, .88, .05}});
        addEyes(m, {.at = {.22, .98}, .size = .11, .tall = 1, .iris = kOrange, .lid = .25, .slant = 20, .skin = kNavy});
        addMouth(m, {.at = {0, .84}, .width = .56, .lips = Lips::Open, .teeth = Teeth::Fangs, .depth = .55});
        addTailLights(m, {.3, .92});
        onFlanks(m, [&] {
            m.nearOnly([&] {
                // A flat shape with no thickness. The body's side is at .5, and .505 holds the
                // bolt just clear of it; at the same depth the two would flicker.
                m.extrusion(boltOutline(.8), 0, glowing(kYellow, .5),
                            {.at = {0, .93, .505}, .turn = {0, 0, -72}, .scale = {.6, 1, 1}});
            });
        });
        m.roundedBox({.8, .3, .72}, .05, kGlass, {.at = {0, 1.28, -.05}}, {.88, .75});
        m.roundedBox({.78, .08, .62}, .035, glossy(kBlue), {.at = {0, 1.45, -.05}});
        m.mirrored([&] {
            m.tube({{.4, 1.1, .6}, {.66, 1.2, .64}, {.68, 1.48, .7}}, .09, .015, fading(kSand, kWhite));
            m.nearOnly([&] { m.rod({.34, 1.1, -.52}, {.38, 1.58, -.62}, .06, kChrome); });
        });
    });
    const Axle front{.z = .5, .track = .58, .radius = .39, .width = .34};
    // The rear axle is the front one with z reversed. The values go in by position, so they must
    // follow the order of Axle's fields.
    addWheels(m, front, {-front.z, front.track, front.radius, front.width}, kYellow);
}

void turbonkMoves(Motion& idle, Motion& walk) {
    drive(idle, walk, .12);
    // A second hop and swing on the joint that drive() already moves, for a rougher shake at rest.
    idle.hop("Body", .18, 5, .03).swing("Body", {2, 0, 5}, 3);
}

}  // namespace

const CreatureDesign kPuttle{fullSize<puttle>, puttleMoves, .4};
const CreatureDesign kZoomba{fullSize<zoomba>, zoombaMoves, .3};
// Leaves the third value to the default of CreatureDesign.
const CreatureDesign kChonk{fullSize<chonk>, chonkMoves};
const CreatureDesign kBeepo{fullSize<beepo>, beepoMoves, .4};
const CreatureDesign kVroomlet{fullSize<vroomlet>, vroomletMoves, .3};
const CreatureDesign kTurbonk{fullSize<turbonk>, turbonkMoves, .6};

}  // namespace blorvik
