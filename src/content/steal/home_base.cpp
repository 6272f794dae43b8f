/*
 * Assembles the player's base from a shared compound: a clubhouse with stairs at the back, a roof
 * storey that can replace a closed one, a cash pile beside each slot and the gate's lock.
 * addHomeBase runs the steps in order, and each leaves its nodes in world.base for other code to
 * switch. The two storeys trade places through OpensStairs: when the upper one is enabled, the
 * closed roof, its sign and the stair barrier go away together. Slot order ties the parts
 * together, since the cash piles follow the same indices as base.slots.
 */
#include <fmt/core.h>

#include "content/models/kit/scenery.h"
#include "content/steal/collectibles.h"
#include "content/steal/fittings.h"
#include "content/steal/steal_world.h"
#include "engine/nav/nav_surface.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/shown.h"
#include "engine/ui/text.h"
#include "steal/base/base_lock.h"
#include "steal/base/player_base.h"

// The player's base is a yard before a clubhouse. The upper storey is the clubhouse's open roof, so that the camera
// never has a ceiling over it.
namespace blorvik {
namespace {

using namespace palette;

constexpr Color kHomeColor = kTeal;
constexpr float kWidth = layout::kPlayerBase.size.x;
constexpr float kHouseFront = -layout::kPlayerBase.size.y;
constexpr Vec3 kHouseSize{kWidth + 1, 3.2, 7.6};
// The middle of the roof's top surface, not of the house's volume. The base's z runs from 0 at the
// gate to negative values at the back, so the house lies beyond kHouseFront.
constexpr Vec3 kRoofMiddle{0, kHouseSize.y, kHouseFront - kHouseSize.z / 2};
constexpr float kStairWidth = 3.6F;
constexpr float kStairRun = 6;
constexpr Vec3 kStairFoot{0, 0, kHouseFront + kStairRun};

/// Keeps the stairs shut for as long as its own node, the upper storey, is away.
class OpensStairs : public Component {
public:
    explicit OpensStairs(Node& barrier) : barrier_(barrier) {}

private:
    // Sits on the upper storey but switches the node it was given, here the whole closed storey
    // with roof, sign and barrier.
    void onEnable() override { barrier_->setActive(false); }
    void onDisable() override { setShown(barrier_, true); }

    Ref<Node> barrier_;
};

/// Those first that a player who comes through the gate has in plain view.
std::vector<Vec3> yardSlots() {
    // Two columns on each side with five rows each give 20 slots. Row 1 of the inner columns comes
    // first, at x = -3.7 and then 3.7; row 0, nearest the gate, comes third.
    std::vector<Vec3> slots;
    for (float x : {3.7F, 7.2F}) {
        for (int row : {1, 2, 0, 3, 4}) {
            for (float side : {-1.0F, 1.0F}) slots.emplace_back(x * side, 0, -3.2F - kCollectibleSpacing * row);
        }
    }
    return slots;
}

std::vector<Vec3> upperSlots() {
    // Four slots at the front and six at the back make 10. The front row has none at x = 1.5,
    // because the stairs arrive there and reach 1.8 to each side.
    std::vector<Vec3> slots;
    for (float x : {4.5F, 7.7F}) {
        for (float side : {-1.0F, 1.0F}) slots.push_back(kRoofMiddle + Vec3{x * side, 0, 1.6});
    }
    for (float x : {1.5F, 4.5F, 7.7F}) {
        for (float side : {-1.0F, 1.0F}) slots.push_back(kRoofMiddle + Vec3{x * side, 0, -2.1});
    }
    return slots;
}

void addWindow(Model& m) {
    // Frame, pane and bar are .16, .2 and .24 deep, so each stands out from the one before and no
    // two faces coincide.
    m.extrusion(rectangleOutline({1.9, 1.6}, .3), .16, kWhite);
    m.extrusion(rectangleOutline({1.6, 1.3}, .2), .2, glowing(fading(kSky, kIce), .7));
    m.box({.1, 1.4, .24}, kWhite);
}

void clubhouse(Model& m) {
    m.group({.at = flat(kRoofMiddle)}, [&] {
        m.block(kHouseSize, glowing(patterned(kCream, Pattern::Bricks), .3), {.at = kUp * kHouseSize.y / 2.0F});
        // The trim spans heights 2.81 to 3.21, a centimetre above the 3.2 roof. The terrace floor
        // has to lie higher than that to cover it.
        m.box({kHouseSize.x + .4F, .4, kHouseSize.z + .4F}, kHomeColor, {.at = kUp * (kHouseSize.y - .19F)});
        m.mirrored([&] {
            for (float x : {3.9F, 7.4F}) m.group({.at = {x, 1.7, kHouseSize.z / 2}}, [&] { addWindow(m); });
            m.group({.at = {kHouseSize.x / 2, 1.7, 0}, .turn = {0, 90, 0}}, [&] { addWindow(m); });
        });
    });
}

void stairs(Model& m) {
    constexpr int kSteps = 12;
    constexpr float kRise = kHouseSize.y;
    for (int i = 0; i < kSteps; ++i) {
        // Each step is a box that reaches down to the ground. The first is .16 high and the last
        // about 3.09, just short of the roof.
        const float height = kRise * (i + .6F) / kSteps;
        m.box({kStairWidth, height, kStairRun / kSteps}, i % 2 ? kWhite : kMint,
              {.at = kStairFoot + Vec3{0, height / 2, -kStairRun * (i + .5F) / kSteps}});
    }
    m.mirrored([&] {
        m.extrusion({{0, 0}, {kStairRun, 0}, {kStairRun, kRise + .35F}, {0, .35}}, .3, kHomeColor,
                    {.at = kStairFoot + kRight * kStairWidth / 2.0F, .turn = {0, 90, 0}});
    });
    // Walkers get a smooth ramp.
    const float slope = glm::degrees(std::atan2(kRise, kStairRun));
    // A rise of 3.2 over a run of 6 gives about 28 degrees and a length of 6.8. The box is .4
    // thick and lowered by .2 along its own up axis, so its top face runs exactly from the stair
    // foot to the roof's edge.
    m.group({.at = kStairFoot + Vec3{0, kRise / 2, -kStairRun / 2}, .turn = {slope, 0, 0}}, [&] {
        m.solid({kStairWidth, .4, std::hypot(kRise, kStairRun)}, {.at = {0, -.2, 0}});
    });
}

/// Unseen: along the stairs and round the roof.
void guards(Model& m) {
    constexpr float kHeight = 10;
    // What remains of the house's front on either side of the stairs. The front guards fill these
    // two wings and leave the stairs' width open. At 10 high from the ground, the guards reach 6.8
    // above the roof.
    const float wing = (kHouseSize.x - kStairWidth) / 2;
    m.mirrored([&] {
        m.solid({.3, kHeight, kStairRun}, {.at = kStairFoot + Vec3{kStairWidth / 2, kHeight / 2, -kStairRun / 2}});
        m.solid({wing, kHeight, .3}, {.at = {(kStairWidth + wing) / 2, kHeight / 2, kHouseFront - .15F}});
        m.solid({.3, kHeight, kHouseSize.z}, {.at = {kHouseSize.x / 2 - .15F, kHeight / 2, kRoofMiddle.z}});
    });
    m.solid({kHouseSize.x, kHeight, .3}, {.at = {0, kHeight / 2, kHouseFront - kHouseSize.z + .15F}});
}

void addRailing(Model& m, Vec3 from, Vec3 to) {
    // The number of gaps, with one post more than that. The roof's side rail is 7.3 long, which
    // gives 4 gaps and 5 posts, 1.825 apart. The ends must lie at least .95 apart, or there would
    // be no gap to divide by.
    const float posts = std::round(glm::distance(from, to) / 1.9F);
    for (int i = 0; i <= posts; ++i) m.lathe({{.09, 0}, {.09, .8}}, kWhite, {.at = blend(from, to, i / posts)}, 4);
    m.rod(from + kUp * .8F, to + kUp * .8F, .09, glossy(kHomeColor));
}

/// Drawn in the order it is built, so what stands on the floor comes first and the floor is not shaded under it.
void terrace(Model& m) {
    const Vec3 corner{kHouseSize.x / 2 - .15F, 0, kHouseSize.z / 2 - .15F};
    const Vec3 backCorner{corner.x, 0, -corner.z};
    // These positions already include kRoofMiddle, so the mats stay outside the group below, which
    // would add it a second time.
    for (Vec3 slot : upperSlots()) addSlotMat(m, slot, kGold);
    m.group({.at = kRoofMiddle}, [&] {
        m.mirrored([&] {
            addRailing(m, {kStairWidth / 2, 0, corner.z}, corner);
            addRailing(m, corner, backCorner);
            // Runs only to the middle, where its mirror image meets it.
            addRailing(m, backCorner, {0, 0, -corner.z});
            m.lathe({{.07, 0}, {.05, 4}, {0, 4.2}}, kWhite, {.at = backCorner}, 5);
            m.extrusion({{0, 0}, {1.6, .45}, {0, .9}}, 0, glowing(kYellow, .4), {.at = backCorner + kUp * 3.1F});
        });
        // Level 3 lifts the floor .036 above the roof, clear of the trim's .01.
        addPaving(m, rectangleOutline({kHouseSize.x - .4F, kHouseSize.z - .4F}), patterned(kWood, Pattern::Planks), {},
                  3);
    });
}

/// What stands in for the upper storey: a roof with a shut door, and a board across the stairs.
void closedStorey(Model& m) {
    constexpr float kRidge = 2.6F;
    const float eaves = kHouseSize.z / 2 + .5F;
    m.extrusion({{-eaves, 0}, {eaves, 0}, {0, kRidge}}, kHouseSize.x + .8F, patterned(kCoral, Pattern::Shingles),
                {.at = kRoofMiddle, .turn = {0, 90, 0}});
    m.group({.at = {0, kHouseSize.y, kHouseFront + .55F}}, [&] {
        m.extrusion({{-1.9, 0}, {1.9, 0}, {1.9, 2}, {0, 3}, {-1.9, 2}}, 3, glowing(kCream, .3), {.at = {0, 0, -1.5}});
        m.mirrored([&] { m.box({2.6, .22, 3.4}, kHomeColor, {.at = {1.1, 2.5, -1.5}, .turn = {0, 0, -28}}); });
        m.extrusion(rectangleOutline({1.7, 1.9}, .3), .12, patterned(kWood, Pattern::Wood), {.at = {0, .95, 0}});
        m.ball(.13, glossy(kGold), {.at = {.55, .95, .1}});
        m.solid({3.8, 2.6, 3}, {.at = {0, 1.3, -1.5}});
    });
    // One slab for each slope of the roof, centred halfway up it. With eaves at 4.3 and the ridge
    // at 2.6, each is about 5 long and tilted 31 degrees, the front one down towards the yard and
    // the back one the other way.
    for (float side : {-1.0F, 1.0F}) {
        m.solid({kHouseSize.x + .8F, .2, std::hypot(eaves, kRidge)},
                {.at = kRoofMiddle + Vec3{0, kRidge / 2, side * eaves / 2},
                 .turn = {side * glm::degrees(std::atan2(kRidge, eaves)), 0, 0}});
    }
    // The board's front face ends at .27 before the stair foot. The lettering in addUpperStorey
    // stands at .29, so moving one means moving the other.
    m.group({.at = kStairFoot + kForward * .2F}, [&] {
        m.extrusion(rectangleOutline({kStairWidth, 1}, .2), .14, kPurple, {.at = {0, 1.1, 0}});
        m.mirrored([&] { m.box({.2, 1.7, .1}, kWhite, {.at = {kStairWidth / 2 - .3F, .85, -.1}}); });
    });
}

void addUpperStorey(StealWorld::Base& base) {
    Node& root = *base.compound.root;
    Node& closed = root.addChild("ClosedStorey");
    addModel(closed, closedStorey).isStatic = true;
    // The roof only stops the camera. The mesh must be ready for the storey that replaces it.
    for (Collider* solid : closed.getAllInChildren<Collider>()) solid->shapesNavMesh = false;
    const Vec2 board{kStairWidth - .3F, .9};
    Label3D& sign = addSignText(closed, "UPPER FLOOR\n<size=0.26>10 more slots, in the shop</size>",
                                {.at = kStairFoot + Vec3{0, 1.1, .29}}, board);
    // Replaces the size that addSignText took from the board's height, about .77, since two lines
    // must share .9 here.
    sign.style.size = .42F;
    // Goes on the "Sign" node, whose first child is the lettering. The area is centred on that
    // node, as the text is.
    sign.node().parent()->add<ClearOfTheHud>(Area{-board / 2.0F, board / 2.0F});
    Node& barrier = closed.addChild("Barrier", kStairFoot + kUp * 3.0F).setLayer(layout::kPropLayer);
    // Bars the stairs without leaving a hole in the baked mesh; the obstacle below closes the way
    // for walkers instead. Both are children of the closed storey and vanish with it.
    barrier.add<BoxCollider>(Vec3{kStairWidth, 8, .6}).shapesNavMesh = false;
    barrier.add<NavObstacle>(Vec3{kStairWidth + .6F, 8, 1});

    // Made inactive before OpensStairs is added. Otherwise the component could be enabled at once
    // and take the closed storey away from the start.
    Node& storey = root.addChild("UpperStorey").setActive(false);
    storey.add<OpensStairs>(closed);
    addModel(storey.addChild("Terrace"), terrace).isStatic = true;
    base.upperStorey = storey;
    // The terrace has to remain the first child for this.
    base.gildable.push_back(storey.child(0));

    // The slots are not part of it: what they hold must start with the scene, in whatever order the storey comes.
    for (Vec3 at : upperSlots()) base.slots.push_back(addSlot(base.compound, at));

    // A child of the gate's bars, so it can show only while they do, and its own switch must be on
    // as well. The beams cross the two wings at the roof's front edge, beside the stairs.
    base.upperStoreyLocks = base.compound.bars->addChild("UpperStoreyLocks", kRoofMiddle).setActive(false);
    const auto beams = [](Model& m) {
        const float wing = (kHouseSize.x - kStairWidth) / 2;
        m.mirrored([&] {
            m.group({.at = {(kStairWidth + wing) / 2, 0, kHouseSize.z / 2}}, [&] { addLaserBars(m, {wing, .75}); });
        });
    };
    addModel(*base.upperStoreyLocks, bake(beams), {.castsShadows = false});
}

void cashStack(Model& m) {
    constexpr Place kTop{.at = {0, .27, 0}, .turn = {0, 12, 0}};
    for (const Place& bundle :
         {Place{.at = {-.2, .09, 0}, .turn = {0, 80, 0}}, Place{.at = {.2, .09, 0}, .turn = {0, 98, 0}}, kTop}) {
        m.box({.62, .18, .34}, glowing(fading(kPine, kGrass), .35), bundle);
    }
    // The band is .02 larger than the bundle in height and depth, so it shows a centimetre proud
    // on each of those faces.
    m.box({.14, .2, .36}, glowing(kButter, .4), kTop);
}

/// All piles are one mesh, with a joint for each: an inactive joint hides its pile, and thirty cost one draw.
void addCash(StealWorld::Base& base) {
    const auto nameOf = [](std::size_t slot) { return fmt::format("Cash {}", slot); };
    const auto piles = [&](Model& m) {
        for (std::size_t i = 0; i < base.slots.size(); ++i) {
            const Vec3 slot = base.slots[i]->localPosition();
            // Shifts the pile towards the middle of the base: for a slot at x = 3.7 it lies at
            // 2.85, and for -3.7 at -2.85.
            const Vec3 at = slot + Vec3{-std::copysign(.85F, slot.x), -.1, .75};
            m.joint(nameOf(i), at, [&] { m.group({.at = at}, [&] { cashStack(m); }); });
        }
    };
    Node& cash = base.compound.root->addChild("Cash");
    addModel(cash, bake(piles), {.castsShadows = false}).maxDistance = 25;
    for (std::size_t i = 0; i < base.slots.size(); ++i) {
        // Looks each joint up by the name it was built with, so base.cash[i] belongs to
        // base.slots[i]. The piles start hidden.
        base.cash.push_back(cash.require(nameOf(i)).setActive(false).add<cashGeneratedVisual>());
    }
}

void addLock(StealWorld::Base& base) {
    Node& root = *base.compound.root;
    Node& gate = root.addChild("Gate");
    addZone(gate, {kGateWidth + 1, 4, 5});
    auto& obstacle = gate.add<NavObstacle>(Vec3{kGateWidth + 1, 4, 1.2});
    // Off at first, so paths lead through the gate until something enables it.
    obstacle.setEnabled(false);
    base.security = gate.add<BaseSecurityHandling>();
    base.security->Locks = base.compound.bars;
    base.security->maingateobjstical = obstacle;
}

}  // namespace

void addHomeBase(StealWorld& world) {
    StealWorld::Base& base = world.base;
    // Without a back wall, since the clubhouse closes that side.
    base.compound = addCompound(world.root, {.name = "PlayerBase",
                                             .title = "YOUR BASE",
                                             .plot = layout::kPlayerBase,
                                             .color = kHomeColor,
                                             .slots = yardSlots(),
                                             .hasBackWall = false});
    Node& root = *base.compound.root;
    base.slots = base.compound.slots;
    base.arrival = root.addChild("Arrival", {0, 0, -2});

    // One visit takes in the yard and the roof alike.
    Node& inside = *base.compound.inside;
    auto& zone = inside.require<BoxCollider>();
    // Growing by the house's depth and moving the centre back by half of it leaves the zone's
    // front face where it was.
    zone.setSize(zone.size() + kForward * kHouseSize.z);
    zone.setCenter(zone.center() - kForward * kHouseSize.z / 2.0F);
    inside.add<MyBased>();

    Scenery house(root, "Clubhouse");
    house.add(clubhouse);
    house.add(stairs);
    // Assigned as a whole, so it must come before addUpperStorey, which appends the terrace.
    base.gildable = {base.compound.walls, house.finish(Scenery::kOneChunk)};
    Node& rails = root.addChild("Guards");
    addModel(rails, guards);
    // Needs the colliders that the model has just added. It keeps the unseen walls from stopping
    // the camera.
    makeProps(rails);

    addUpperStorey(base);
    // After addUpperStorey, so that the roof's 10 slots get piles too, and 30 in all.
    addCash(base);
    addLock(base);
}

}  // namespace blorvik
