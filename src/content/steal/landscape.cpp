/*
 * Builds the ground, plants, furniture and far backdrop of the steal world, together with its
 * daylight and sky. Small functions draw shapes into a Model, Scenery objects gather those shapes
 * at their places along with unseen barriers, and a call to finish closes each collection. Planter
 * sits between the two and gives plants a repeatable variety. What later code needs is left in
 * world.environment: the sun, the skybox and the positions of the lamp posts. addLooks reads all
 * three, so addLandscape has to run before it.
 */
#include "content/models/kit/scenery.h"
#include "content/models/props/nature.h"
#include "content/models/props/park.h"
#include "content/steal/fittings.h"
#include "content/steal/steal_world.h"
#include "engine/core/random.h"
#include "engine/render/effects.h"
#include "engine/render/lights.h"
#include "engine/render/sky.h"

namespace blorvik {
namespace {

using namespace layout;
using namespace palette;

constexpr float kHorizon = 240;  ///< Metres to where the ground ends, deep in the fog.
// Works out at 41 + 1.5 = 42.5. The boundary wall along x = 41 therefore stands on sand, and
// players are stopped before they reach the white edge of the water.
constexpr float kShoreX = kWaveStrip.max.x + 1.5F;
constexpr Vec3 kPond{21, 0, -33};
constexpr Paint kStreet = patterned(kSand, Pattern::Cobbles);

void addDaylight(StealWorld& world) {
    Node& sun = world.root.addChild("Daylight", Vec3{0}, euler(52, 32, 0));
    const Lighting light{.sun = {.34, .32, .21}, .sky = {.73, .74, .86}, .ground = {.78, .71, .68}};
    sun.add<SunLight>(light).shadowDistance = 30;
    world.environment.daylight = sun;
    // The disc's yaw of -148 is the light's heading of 32 turned by 180 degrees, so the sun is
    // seen on the side that its light comes from. Change the two together. Fog is complete at 230
    // m, a little nearer than kHorizon, which hides the ground's edge from the middle of the
    // world.
    world.environment.skybox = world.root.addChild("Sky").add<Skybox>(
        Sky{.fogStart = 55, .fogEnd = 230, .clouds = 14, .discs = {{.yaw = -148, .elevation = 30}}});
}

// Turns two x positions into a width and a centre, and runs 240 m both north and south. For 32 and
// 42.5 that gives a strip 10.5 m wide, centred on 37.25.
void addStrip(Model& m, float west, float east, const Paint& paint, int level) {
    addPaving(m, rectangleOutline({east - west, 2 * kHorizon}), paint, {(west + east) / 2, 0, 0}, level);
}

// Each strip starts at the x where the last one ended, so the five can share level 0 without
// overlapping. Move an edge in both of its calls, or a gap or an overlap appears.
void land(Model& m) {
    addStrip(m, -kHorizon, kWaveStrip.min.x, patterned(kGrass, Pattern::Grass), 0);
    addStrip(m, kWaveStrip.min.x, kShoreX, patterned(blend(kSand, kButter, .5), Pattern::Sand), 0);
    addStrip(m, kShoreX, kShoreX + .7F, kWhite, 0);
    addStrip(m, kShoreX + .7F, kShoreX + 7, patterned(blend(kSky, kMint, .4), Pattern::Water), 0);
    addStrip(m, kShoreX + 7, kHorizon, patterned(blend(kSky, kBlue, .5), Pattern::Water), 0);
}

// The levels rise from the white rim through the tiles to the star. They start at 3 because the
// street at level 2 runs beneath the disc.
void plaza(Model& m) {
    const auto disc = [](float radius) { return ovalOutline(Vec2{radius}, 32); };
    addPaving(m, disc(kPlazaRadius + .4F), kWhite, kPlaza, 3);
    addPaving(m, disc(kPlazaRadius), patterned(blend(kLilac, kWhite, .35), Pattern::Tiles), kPlaza, 4);
    addPaving(m, starOutline(8, 6, 3.8), kButter, kPlaza, 5);
}

void pond(Model& m) {
    addPaving(m, ovalOutline({6.6, 5.1}, 20), patterned(kSand, Pattern::Sand), kPond, 1);
    addPaving(m, ovalOutline({6, 4.5}, 20), patterned(kSky, Pattern::Water), kPond, 2);
    // The pads share level 3, one above the water, so their offsets must keep them clear of each
    // other.
    for (Vec3 at : {Vec3{-3, 0, 1}, Vec3{-1.8, 0, 2.2}, Vec3{2.6, 0, -1.4}, Vec3{3.4, 0, 1.2}}) {
        addPaving(m, ovalOutline(Vec2{.55}, 7), kGreen, kPond + at, 3);
        m.lathe({{0, 0}, {.24, .22}, {0, .14}}, glowing(kBlush, .5), {.at = kPond + at}, 5);
    }
}

void streets(Model& m) {
    // The forecourt runs from x = -25, which is 4 m past the reward garden's gate, to the beach at
    // 32. That makes it 57 m long with its centre at 3.5.
    const float west = kRewardGarden.gate.at.x - 4;
    const float east = kWaveStrip.min.x;
    addPaving(m, rectangleOutline({east - west, kForecourtWidth}), kStreet, {(west + east) / 2, 0, kForecourtZ}, 2);
    for (Vec3 gate : {kPlayerBase.gate.at, kRewardGarden.gate.at}) {
        addPaving(m, rectangleOutline({kGateWidth, 3}), kStreet, gate + kForward * 1.5F, 2);
    }
    // These rectangles are placed through the gate's yaw but are not turned themselves, so width
    // and depth are swapped by hand. For the gate at x = -17 with yaw 90 the piece covers x from
    // -17 to -14, and so meets the lane, whose near edge is at -15.
    for (const Plot& base : kRivalBases) {
        addPaving(m, rectangleOutline({3, kGateWidth}), kStreet, base.gate.toWorld(kForward * 1.5F), 2);
    }
    m.mirrored([&] {
        addPaving(m, rectangleOutline({4, kPlaza.z - kForecourtZ}), kStreet, {kLaneX, 0, (kPlaza.z + kForecourtZ) / 2},
                  2);
        addPaving(m, rectangleOutline({8, 3}), kStreet, {kLaneX - 4, 0, 6.5}, 2);
    });
    // Spans x from -15, the outer edge of the western lane, to 32. Its middle stretch vanishes
    // under the plaza.
    addPaving(m, rectangleOutline({east + kLaneX + 2, 4}), kStreet, {(east - kLaneX - 2) / 2, 0, kPlaza.z - 1.5F}, 2);
}

void addGround(Node& root) {
    Scenery ground(root, "Ground");
    ground.material.castsShadows = false;
    for (ModelFunction layer : {land, streets, pond, plaza}) ground.add(layer);
    // The slab is 1 m thick and its centre lies half a metre down, which puts its top at y = 0,
    // the height of the ground. It reaches 20 m past the world on each side.
    ground.barrier({kWorld.size().x + 40, 1, kWorld.size().z + 40}, {.at = flat(kWorld.center()) + kDown * .5F});
    ground.finish(Scenery::kOneChunk);
}

void fountain(Model& m) {
    const int sides = m.isFar() ? 10 : 18;
    m.lathe({{2.5, 0}, {2.5, .6}, {2.15, .6}, {2.15, .4}}, kWhite, {}, sides);
    m.lathe({{2.15, .42}, {0, .42}}, glowing(patterned(kSky, Pattern::Water), .3), {}, sides);
    m.lathe({{.5, .4}, {.25, .9}, {1.1, 1.25}, {1.1, 1.4}, {.2, 1.4}, {.12, 1.7}}, kWhite, {}, sides);
    m.cushion(starOutline(5, .7, .36), .4, glowing(glossy(kGold, 1), .35), {.at = {0, 2.1, 0}});
    // Four boxes approximate the round basin. A quarter turn per copy would lay boxes 0 and 2 on
    // top of each other, so the extra 45 degrees per copy spreads them over four directions.
    // Together they fill an octagon whose corners reach 2.49 m, just within the basin's radius of
    // 2.5 m.
    m.around(4, [&](int i) { m.solid({4.6, 3, 1.9}, {.at = {0, 1.5, 0}, .turn = {0, -45.0F * i, 0}}); });
}

void parasol(Model& m) {
    m.lathe({{.05, 0}, {.05, 2.6}}, kWhite, {}, 4);
    m.lathe({{0, 2.3}, {1.7, 2.2}, {0, 3}}, kCoral, {}, 5);
    // A turn of 36 degrees is half of one side of a five-sided cone, so white corners poke out
    // between the coral ones and the shade looks striped.
    m.lathe({{0, 2.3}, {1.7, 2.2}, {0, 3}}, kWhite, {.turn = {0, 36, 0}}, 5);
}

void sailboat(Model& m) {
    m.extrusion({{-3, 1}, {-2.2, 0}, {2, 0}, {3.4, 1.1}}, 1.8, kRed);
    m.extrusion({{-2.6, 1.4}, {0, 1.4}, {0, 7}}, 0, glowing(kWhite, .5));
    m.extrusion({{.3, 1.4}, {2.8, 1.4}, {.3, 6}}, 0, glowing(kYellow, .5));
}

void buoy(Model& m) {
    m.lathe({{.3, 0}, {.22, .5}}, kWhite, {}, 5);
    m.lathe({{.22, .5}, {.16, .9}, {0, 1}}, kRed, {}, 5);
    // The rope is 4 m long and starts at the buoy's own middle, which ties it to the spacing used
    // in addBeach.
    m.box({.05, .05, 4}, kWhite, {.at = {0, .6, 2}});
}

/// Varies the turn and the size, the same way in every game.
class Planter {
public:
    explicit Planter(Scenery& scenery) : scenery_(scenery) {}

    void add(ModelFunction model, float x, float z, float size = 1) {
        // Drawn in a statement of its own, before the size, so that the order of the random draws
        // is fixed. Each plant uses up two numbers; adding or removing one changes the look of
        // those planted after it by the same Planter.
        const float yaw = random_.nextFloat(0, 360);
        scenery_.add(model,
                     {.at = {x, 0, z}, .turn = {0, yaw, 0}, .scale = Vec3{size * random_.nextFloat(.9F, 1.15F)}});
    }

    /// The models take turns, a little out of line.
    void addRow(std::initializer_list<ModelFunction> models, Vec2 from, Vec2 to, int count, float size = 1,
                float stray = 0) {
        for (int i = 0; i < count; ++i) {
            // The first and last plants stand exactly on the ends, before stray is added. The
            // count must be at least 2, since the division is by count - 1.
            const Vec2 at = blend(from, to, static_cast<float>(i) / static_cast<float>(count - 1));
            // Both stray numbers are drawn even when stray is 0, so a plant in a row takes four
            // draws in total.
            const float x = at.x + stray * random_.nextFloat(-1, 1);
            const float z = at.y + stray * random_.nextFloat(-1, 1);
            add(models.begin()[i % models.size()], x, z, size);
        }
    }

private:
    Scenery& scenery_;
    // The seed is fixed and belongs to the object, so each new Planter starts the same sequence
    // again.
    RandomStream random_{11};
};

// Walls 30 m high close the world on four sides, while the visible hedge covers the west and the
// two ends only as far as the beach. There addBeach takes over with fences and buoys.
void addBoundary(Scenery& park) {
    const Vec3 low = flat(kWorld.min);
    const Vec3 high = flat(kWorld.max);
    const Vec3 size = kWorld.size();
    const Vec3 middle = kWorld.center();
    for (float x : {low.x, high.x}) park.barrier({1, 30, size.z}, {.at = {x, 0, middle.z}});
    for (float z : {low.z, high.z}) park.barrier({size.x, 30, 1}, {.at = {middle.x, 0, z}});

    const auto addHedge = [&](Vec3 from, Vec3 to) {
        const float length = glm::distance(from, to);
        const Outline section{{-.6, -.6}, {.6, -.6}, {.6, .6}, {.35, .85}, {-.35, .85}, {-.6, .6}};
        // The hedge is half a metre longer than its line at both ends, so that two hedges meeting
        // at a corner overlap. The section reaches 0.6 below its own origin, hence the lift of 0.6
        // that sets its foot on the ground.
        park.build(
            [&](Model& m) { m.extrusion(section, length + 1, patterned(fading(kPine, kGreen), Pattern::Shingles)); },
            {.at = (from + to) / 2.0F + kUp * .6F, .turn = {0, yawOf(to - from), 0}});
    };
    addHedge(low, {low.x, 0, high.z});
    for (float z : {low.z, high.z}) {
        addHedge({low.x, 0, z}, {kWaveStrip.min.x - 1, 0, z});
    }
}

void addBeach(Node& root) {
    Scenery beach(root, "Beach");
    beach.material = {.castsShadows = false, .clearsView = true};
    beach.maxDistance = 26;
    const float east = kWorld.max.x;
    for (float z : {kWorld.min.z, kWorld.max.z}) {
        beach.build([&](Model& m) { props::addFence(m, {kWaveStrip.min.x, 0, z}, {east, 0, z}); });
    }
    // Buoys stand from z = -44 to z = 36, and each rope of 4 m ends where the next buoy would be.
    // The step must stay equal to the rope's length.
    for (float z = kWorld.min.z; z < kWorld.max.z - 2; z += 4) beach.add(buoy, {.at = {east, 0, z}});
    // The poles stay west of x = 32, where the wave strip begins, because that strip has to be
    // empty.
    for (float z : {-36.0F, 3.0F, 34.0F}) beach.add(parasol, {.at = {30.8, 0, z}});
    makeProps(beach.finish(Scenery::kOneChunk));
}

/// In the four corners.
void addGroves(Scenery& trees) {
    using namespace props;
    Planter plant(trees);
    // Three trees on a slanting line: blossomTree at (-29, 26), oak at (-23, 32) and appleTree at
    // (-17, 38).
    plant.addRow({blossomTree, oak, appleTree}, {-29, 26}, {-17, 38}, 3, 1.1F);
    plant.add(autumnTree, -28, 37, 1.2F);
    plant.add(oak, -20, 26.5F);
    plant.addRow({oak, blossomTree}, {16, 38}, {27, 37}, 3, 1.1F, 1);

    plant.addRow({autumnTree, oak, blossomTree}, {-28, -38}, {-15, -39}, 3, 1.1F, 1);
    plant.add(blossomTree, 14, -39);
    plant.add(oak, 28, -40);

    plant.add(rock, 27, -29.5F);
    plant.add(rock, -23, 33);
}

void addShrubs(Scenery& park) {
    using namespace props;
    Planter plant(park);
    plant.add(poplar, -29, -12);
    for (float z : {-26.0F, -5.0F, 11.0F, 23.0F}) plant.add(palm, 30.5, z, 1.2F);
    // The poplars at z = 7 fill the gap of 3 m between two rival bases, which end at z = 5.5 and
    // begin again at 8.5.
    for (float side : {-1.0F, 1.0F}) {
        plant.add(poplar, 19.5F * side, 7);
        plant.add(poplar, 25 * side, 7);
        plant.add(floweringBush, 16.4F * side, 7);
        plant.add(floweringBush, 4.8F * side, -16);
        plant.add(bush, 8.8F * side, -16);
        plant.add(floweringBush, 11 * side, 39);
    }
}

void addFurniture(StealWorld& world, Scenery& park) {
    park.add(fountain, {.at = kPlaza});
    world.root.addChild("Spray", kPlaza + kUp * 1.4F)
        .add<ParticleEmitter>(ParticleStyle{.shape = Shape::Disc,
                                            .colors = {kIce, kWhite, kSky},
                                            .rate = 36,
                                            .lifetime = {.9F, 1},
                                            .size = {.12F, .22F},
                                            .speed = {3, 3.6F},
                                            .spread = 35,
                                            .gravity = 9,
                                            .prewarmed = true});
    for (float side : {-1.0F, 1.0F}) {
        for (Vec2 at : {Vec2{10.3, -8.8}, Vec2{10.3, 4.3}, Vec2{10.3, 21}, Vec2{22, -8.8}, Vec2{11, 35.5}}) {
            world.environment.lampPosts.emplace_back(at.x * side, 0, at.y);
        }
        park.add(props::balloons, {.at = {10.3F * side, 0, -16.4}});
        park.add(props::bench, {.at = {8.5F * side, 0, 15}, .turn = {0, 90 * side, 0}});
    }
    for (Vec3 at : world.environment.lampPosts) park.add(props::lampPost, {.at = at});
    // Nobody walks on the pond.
    for (Vec2 size : {Vec2{11.4, 3}, Vec2{8.8, 6.2}, Vec2{4.4, 8.4}}) park.barrier({size.x, 8, size.y}, {.at = kPond});
    park.add(props::bench, {.at = kPond + Vec3{0, 0, 6.5}, .turn = {0, 180, 0}});

    // Bunting from lamp to lamp across the avenue, high above the camera.
    for (float z : {4.3F, 21.0F}) {
        // The poles stand on the lamp posts placed above at x = 10.3, z = 4.3 and 21. Move those
        // posts and these numbers have to follow.
        park.build([&](Model& m) {
            m.mirrored([&] { m.lathe({{.06, 4}, {.04, 7.6}}, kWhite, {.at = {10.3, 0, z}}, 4); });
            props::addBunting(m, {-10.3, 7.5, z}, {10.3, 7.5, z});
        });
    }
}

void addFlowers(Node& root) {
    using namespace props;
    Scenery flowers(root, "Flowers");
    flowers.material.castsShadows = false;
    flowers.maxDistance = 24;
    Planter plant(flowers);
    // Both sides draw from one Planter, so the beds mirror each other in place while turns and
    // sizes differ.
    for (float side : {-1.0F, 1.0F}) {
        plant.addRow({tulips, daisies}, {6.6F * side, -3}, {6.6F * side, 17}, 6, 1.3F);
        plant.addRow({daisies, tulips}, {16.2F * side, -6}, {16.2F * side, 20}, 2, 1.3F);
        plant.addRow({daisies, toadstools, tulips}, {15 * side, 34}, {28 * side, 34}, 3, 1.3F, 1);
        plant.add(tulips, 6.8F * side, -16.1F, 1.3F);
    }
    plant.addRow({tulips, daisies, toadstools}, {13, -27}, {14, -36}, 4, 1.3F, .6F);
    flowers.finish(40);
}

/// The woods behind the hedge. Each side is a chunk, which is drawn in full only for a player who comes near it.
void addWoods(Node& root) {
    using namespace props;
    // There is no eastern side, since the sea lies there. The trees sit outside the boundary
    // walls, so they need no colliders.
    const auto addSide = [&](Vec2 from, Vec2 to, int trees) {
        Scenery woods(root, "Woods");
        woods.solid = false;
        woods.material = {.castsShadows = false, .clearsView = true};
        woods.farDistance = 26;
        Planter(woods).addRow({pine, blossomTree, pine, poplar, pine, oak}, from, to, trees, 1.7F, 2);
        woods.finish(Scenery::kOneChunk);
    };
    addSide({-45, -46}, {-45, 44}, 12);
    addSide({-36, -56}, {28, -56}, 10);
    addSide({28, 54}, {-36, 54}, 10);
}

/// Hills, mountains, and what flies and sails before them.
void addHorizon(Node& root) {
    using namespace props;
    Scenery horizon(root, "Horizon");
    horizon.solid = false;
    horizon.material.castsShadows = false;

    Planter plant(horizon);
    plant.addRow({hill}, {-75, -70}, {-75, 70}, 4, 1.2F, 5);
    for (float side : {-1.0F, 1.0F}) {
        plant.addRow({hill}, {-45, 84 * side}, {12, 84 * side}, 3, 1.1F, 4);
        plant.addRow({mountain}, {-95, 135 * side}, {5, 150 * side}, 4, 1.1F, 8);
    }
    plant.addRow({mountain}, {-140, -70}, {-140, 70}, 4, 1.2F, 8);
    horizon.add(hotAirBalloon, {.at = {30, 15, 90}});
    horizon.add(hotAirBalloon, {.at = {-60, 17, -50}});
    horizon.add(sailboat, {.at = {68, 0, 14}, .turn = {0, 70, 0}});
    horizon.add(sailboat, {.at = {90, 0, -32}, .turn = {0, -60, 0}});
    // Sunk by 3 m into the sea, so that it rises from the water as an island.
    horizon.add(hill, {.at = {130, -3, 40}});
    // Merged scenery is drawn last to first: the farthest last, so that the hills hide the mountains behind them
    // before those are shaded.
    Node& pieces = root.require("Horizon");
    // The pointers are copied out first because setSiblingIndex reorders the very list of children
    // that is being read.
    std::vector<Node*> byDistance;
    for (const auto& piece : pieces.children()) byDistance.push_back(piece.get());
    std::ranges::sort(byDistance, std::greater{},
                      [](const Node* piece) { return glm::length(flat(piece->position())); });
    // Index 0 goes to the farthest piece, measured on the ground from the world's origin. This
    // must happen before finish, which merges the pieces in the order it finds them.
    for (int i = 0; i < std::ssize(byDistance); ++i) byDistance[i]->setSiblingIndex(i);
    horizon.finish(Scenery::kOneChunk);
}

}  // namespace

// Each Scenery gets its settings before anything is put into it, and is finished only after its
// last piece. The park is shared by three functions, so its finish waits for addFurniture.
void addLandscape(StealWorld& world) {
    addDaylight(world);
    addGround(world.root);

    // Few large chunks, since each costs a draw, and another whenever the shadows move on.
    Scenery trees(world.root, "Trees");
    trees.material.clearsView = true;
    trees.farDistance = 16;
    addGroves(trees);
    makeProps(trees.finish(50));

    Scenery park(world.root, "Park");
    park.material.clearsView = true;
    park.farDistance = 14;
    addBoundary(park);
    addShrubs(park);
    addFurniture(world, park);
    makeProps(park.finish(Scenery::kOneChunk));

    addBeach(world.root);

    addFlowers(world.root);
    addWoods(world.root);
    addHorizon(world.root);
}

}  // namespace blorvik
