/*
 * Lays out the world around the house in three separate batches: the ground, the fenced front
 * garden, and the street with its cottages, trees and hills. addGrounds calls one builder for
 * each, which opens a Scenery under the parent, sets its material and distances, adds pieces and
 * closes with finish. Helpers either draw one model round its own origin or add to the Scenery
 * they are handed, so a setting changed in a helper is still changed when it returns. North is +z,
 * and the road runs east to west, south of the house.
 */
#include "content/house/garden.h"

#include "content/house/plan.h"
#include "content/models/kit/scenery.h"
#include "content/models/props/nature.h"
#include "content/models/props/park.h"

namespace blorvik::house {

using namespace palette;

namespace {

// Half the side of the square of ground, which runs from -160 to 160 both ways. The hills have to
// stay within it.
constexpr float kWorldEdge = 160;
// The kerbs and the verge are z values, falling southwards. The road between the kerbs is 7 m wide
// with its middle at z = -17, and the far pavement takes the 2.5 m from -20.5 to -23.
constexpr float kNearKerb = -13.5F;
constexpr float kFarKerb = -20.5F;
constexpr float kFarVerge = -23;
constexpr Paint kBrick = patterned(rgb(0xcf7f5e), Pattern::Bricks);

/// Pieces side by side, with a hole for the house, so that no pixel of ground is drawn twice.
void addGround(Node& parent) {
    constexpr Paint kLawn = patterned(kGrass, Pattern::Grass);
    constexpr Paint kPaving = patterned(rgb(0xe3dcd2), Pattern::Tiles);
    const float pathWest = kGate.middle.at.x - kGate.width / 2;
    const float pathEast = pathWest + kGate.width;
    // An Area reads west, south, east, north. Neighbours name the same constant for the edge they
    // share, so moving a kerb or the gate shifts both and opens no gap. The hole for the house
    // starts at z = 0, which is where its south side must lie.
    const std::pair<Area, Paint> pieces[]{
        {{-kWorldEdge, kFootprint.north, kWorldEdge, kWorldEdge}, kLawn},
        {{-kWorldEdge, 0, kFootprint.west, kFootprint.north}, kLawn},
        {{kFootprint.east, 0, kWorldEdge, kFootprint.north}, kLawn},
        {{-kWorldEdge, kGarden.south, pathWest, 0}, kLawn},
        {{pathWest, kGarden.south, pathEast, 0}, patterned(kSand, Pattern::Cobbles)},
        {{pathEast, kGarden.south, kWorldEdge, 0}, kLawn},
        {{-kWorldEdge, kNearKerb, kWorldEdge, kGarden.south}, kPaving},
        {{-kWorldEdge, kFarKerb, kWorldEdge, kNearKerb}, patterned(kSlate, Pattern::Asphalt)},
        {{-kWorldEdge, kFarVerge, kWorldEdge, kFarKerb}, kPaving},
        {{-kWorldEdge, -kWorldEdge, kWorldEdge, kFarVerge}, kLawn},
    };
    Scenery ground(parent, "Ground");
    ground.material.takesLamps = false;
    for (const auto& [area, paint] : pieces) ground.floor(area.size(), paint, {.at = area.center()});
    ground.material.castsShadows = false;
    ground.build([](Model& m) {
        // Boxes are placed by their middle, so half of the .16 is sunk and the kerb stands 8 cm
        // above y = 0.
        for (float z : {kNearKerb, kFarKerb}) m.box({2 * kWorldEdge, .16, .25}, kSilver, {.at = {0, 0, z}});
        for (int i = -12; i < 16; ++i) m.box({2.2, .04, .22}, kCream, {.at = {i * 5, 0, (kNearKerb + kFarKerb) / 2}});
    });
    ground.finish(kWholeRoom);
}

// Each y is the middle of its piece: the post ends at 2, so the cap sits at 2 + .12 / 2 = 2.06.
void gatePost(Model& m) {
    m.block({.5, 2, .5}, kBrick, {.at = {0, 1, 0}});
    m.box({.64, .12, .64}, kCream, {.at = {0, 2.06, 0}});
    m.ball(.2, glowing(kButter, .7), {.at = {0, 2.3, 0}});
}

// Local +z points away from the door. The roof slabs end at z = 1.11 + 1.95 / 2 = 2.085 and the
// gable at 1.85, so the roof juts out in front of it.
void porch(Model& m) {
    m.mirrored([&] {
        m.block({.18, 2.8, .18}, kWhite, {.at = {1.45, 1.4, 1.7}});
        m.extrusion({{1.9, 2.72}, {1.9, 2.9}, {0, 3.85}, {0, 3.67}}, 1.95, patterned(rgb(0xe8604c), Pattern::Shingles),
                    {.at = {0, 0, 1.11}});
    });
    m.extrusion({{-1.7, 2.8}, {1.7, 2.8}, {0, 3.68}}, 1.7, kWhite, {.at = {0, 0, 1}});
    m.box({1.3, .04, .7}, patterned(kBrown, Pattern::Carpet), {.at = {0, 0, .65}});
}

void postbox(Model& m) {
    m.block({.12, 1, .12}, kBrown, {.at = {0, .5, 0}});
    m.roundedBox({.36, .36, .55}, .1, glossy(kRed), {.at = {0, 1.15, 0}});
    m.box({.03, .3, .08}, kYellow, {.at = {.2, 1.35, .1}});
}

/// The fence round the front garden, and the posts of its gate.
void addGardenFence(Scenery& garden) {
    const Vec3 gate = kGate.middle.at;
    // The extra .25 is half a post, so the posts' inner faces stand at the edges of the gate and
    // its full width stays clear.
    const Vec3 toPost{kGate.width / 2 + .25F, 0, 0};
    const Vec3 southWest{kGarden.west, 0, kGarden.south};
    const Vec3 southEast{kGarden.east, 0, kGarden.south};
    const std::pair<Vec3, Vec3> fences[]{
        {{kGarden.west, 0, -.2}, southWest},
        {gate - toPost, southWest},
        {southEast, gate + toPost},
        {{kGarden.east, 0, -.2}, southEast},
    };
    for (const auto& fence : fences) {
        garden.build([&](Model& m) { props::addFence(m, fence.first, fence.second); });
    }
    for (Vec3 at : {gate - toPost, gate + toPost}) garden.add(gatePost, {.at = at});
}

void addTreesAndBushes(Scenery& garden) {
    garden.add(props::appleTree, {.at = {3, 0, -6.5}});
    garden.add(props::blossomTree, {.at = {19, 0, -7}});
    garden.add(props::bench, facing(kWest, {15.5, 0, -5.5}));
    // The heading comes from the position, so that the bushes do not look alike: x = 1.2 gives 60
    // degrees, 6.2 gives 310.
    for (float x : {1.2, 6.2, 14.6, 18.2, 21.}) garden.add(props::floweringBush, facing(x * 50, {x, 0, -1}));
}

/// Flowers and toadstools, small enough to leave out beyond 14 m.
void addFlowerBeds(Scenery& garden) {
    garden.maxDistance = 14;
    const Vec3 gate = kGate.middle.at;
    // Pairs on either side of the path. The whole-number i / 2 gives both of a pair the same z: 0
    // and 1 stand at -3, 2 and 3 at -4.6, 6 and 7 at -7.8.
    for (int i = 0; i < 8; ++i) {
        const Vec3 at{gate.x + (i % 2 ? 1.6 : -1.6), 0, -3 - i / 2 * 1.6};
        garden.add(i % 3 ? props::tulips : props::daisies, facing(i * 70.0F, at));
    }
    garden.add(props::toadstools, {.at = {4.2, 0, -7.2}});
}

/// Whoever gets out stays on the pavement by the gate.
void addPavementPen(Scenery& garden) {
    const Vec3 pen = kFreedom.size + Vec3{0, 0, 2};
    // The side walls hang on the middle of kFreedom and the end wall on that of the gate, so the
    // corners meet only while the two share an x.
    for (float side : {-1, 1}) garden.barrier({.2, 3, pen.z}, {.at = kFreedom.center + kRight * (side * pen.x / 2)});
    garden.barrier({pen.x, 3, .2}, {.at = {kGate.middle.at.x, 1, kNearKerb}});
}

void addGarden(Node& parent) {
    Scenery garden(parent, "Garden");
    garden.material.takesLamps = false;
    garden.farDistance = 12;
    addGardenFence(garden);
    garden.add(porch, facing(kSouth, kMainDoor.middle.at));
    garden.add(postbox, facing(kEast, {8.6, 0, -9}));
    addTreesAndBushes(garden);
    // This leaves maxDistance at 14, so it comes after the fence, the porch and the trees, which
    // are to be seen from farther off.
    addFlowerBeds(garden);
    addPavementPen(garden);
    garden.finish(11);
}

void addCottage(Model& m, Color walls, Color roof) {
    m.extrusion({{-4.5, 0}, {4.5, 0}, {4.5, 4.6}, {0, 7.6}, {-4.5, 4.6}}, 8, patterned(walls, Pattern::Planks));
    m.box({1.3, 2.3, .2}, roof, {.at = {0, 1.15, 4}});
    // It starts at y = 5.6, hidden under the roof, whose top is at about 6.05 over the chimney's
    // outer edge.
    m.box({1, 2.4, 1}, kBrick, {.at = {2.4, 6.8, 0}});
    // Each box runs right through the 8 m deep cottage and so makes a window at the front and one
    // at the back. Frame, pane and bar are 8.2, 8.3 and 8.4 deep, which sets each 5 cm before the
    // last and keeps their faces from coinciding.
    const auto window = [&](Vec3 at) {
        m.box({1.7, 1.6, 8.2}, kWhite, {.at = at});
        m.box({1.4, 1.3, 8.3}, glowing(fading(kIce, kSky), .5), {.at = at});
        m.box({.1, 1.4, 8.4}, kWhite, {.at = at});
    };
    // On the centre line, so it stays out of the mirrored part, which would draw it twice.
    window({0, 4.7, 0});
    m.mirrored([&] {
        window({2.6, 1.8, 0});
        m.extrusion({{5.2, 4.1}, {5.2, 4.5}, {0, 8}, {0, 7.6}}, 9, patterned(roof, Pattern::Shingles));
    });
}

void addNeighbourhood(Node& parent) {
    constexpr std::pair<Color, Color> kColors[]{{kBlush, kPlum}, {kIce, kBlue}, {kButter, kRed}, {kMint, kCocoa}};
    constexpr Place kCottages[]{
        facing(kNorth, {-20, 0, -31}), facing(kNorth, {-4, 0, -32}), facing(kNorth, {11, 0, -31}),
        facing(kNorth, {26, 0, -32}),  facing(kNorth, {42, 0, -31}), facing(kSouth, {-22, 0, -1}),
        facing(kSouth, {44, 0, -1}),   facing(kSouth, {2, 0, 42}),   facing(kSouth, {23, 0, 45}),
    };
    constexpr Vec2 kTrees[]{{-12, -26}, {3.5, -26}, {18.5, -26}, {34, -26}, {-6, -4}, {-7, 6},  {-8, 12}, {28, -5},
                            {29, 11},   {2, 22},    {9, 25},     {15, 21},  {22, 24}, {-9, 24}, {32, 22}};
    constexpr ModelFunction kKinds[]{props::oak, props::pine, props::autumnTree, props::poplar};

    Scenery street(parent, "Neighbourhood");
    street.solid = false;
    street.material.castsShadows = false;
    street.material.takesLamps = false;
    street.farDistance = 14;
    for (std::size_t i = 0; i < std::size(kCottages); ++i) {
        const auto& colors = kColors[i % std::size(kColors)];
        street.build([&](Model& m) { addCottage(m, colors.first, colors.second); }, kCottages[i]);
    }
    for (std::size_t i = 0; i < std::size(kTrees); ++i)
        street.add(kKinds[i % std::size(kKinds)], facing(i * 80.0F, {kTrees[i].x, 0, kTrees[i].y}));
    for (float x : {-8, 5, 18, 31}) street.add(props::lampPost, {.at = {x, 0, kFarKerb - .6F}});
    // The ring is centred on z = -17, the middle of the road, or the gap between hills would miss
    // it. The radius cycles through 85, 94 and 103 m, so the hills do not form an even wall.
    for (int i = 0; i < 14; ++i) {
        // Half a step round, so that the road runs out between two hills.
        const Vec2 at = onCircle((i + .5F) * 360 / 14) * (85.0F + i % 3 * 9);
        street.add(props::hill, {.at = {11 + at.x, 0, at.y - 17}, .scale = {1.3, 1 + i % 4 * .25, 1.3}});
    }
    street.finish(60);
}

}  // namespace

void addGrounds(Node& parent) {
    addGround(parent);
    addGarden(parent);
    addNeighbourhood(parent);
}

}  // namespace blorvik::house
