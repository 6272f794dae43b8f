/*
 * Builds a walled yard from a plan and hands back references to the parts that other code works
 * with. Everything is laid out in the space of the root node, whose origin is the middle of the
 * gate, so the yard runs from z = 0 towards -Z. The ground and the walls become two separate
 * sceneries, because only the walls cast shadows and clear the view. Bars, trigger and slots are
 * nodes of their own beside them.
 */
#include "content/steal/compound.h"

#include <fmt/core.h>

#include "content/models/kit/scenery.h"
#include "content/steal/fittings.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/text.h"

namespace blorvik {
namespace {

using namespace palette;

constexpr float kWallHeight = 1.25F;
constexpr float kWallThickness = 0.5F;
constexpr float kUnseenWallHeight = 8;  ///< Nobody jumps in, not even from a ride.
constexpr float kTowerWidth = 1.1F;
constexpr Vec2 kSignSize{5.9, 1.35};

/// Takes a gate's lettering away while the camera is so close that its board melts, or while it would lie under the
/// HUD.
class GoesWithBoard : public Component {
    // Sits on the label's parent and switches the label, its first child, so that it goes on
    // updating while the lettering is inactive. With no camera the distance counts as far.
    void onLateUpdate() override {
        constexpr float kMeltsWithin = 6.2F;
        const Camera* camera = drawingCamera();
        const bool far = !camera || glm::distance(camera->node().position(), node().position()) > kMeltsWithin;
        node().child(0).setActive(far && !liesUnderTheHud(node(), {-kSignSize / 2.0F, kSignSize / 2.0F}));
    }
};

// The lettering is centred on the board at 4.7 + 0.675 = 5.375 m, 0.12 m out from its middle on
// the side that yaw faces, and fills 88% of its size.
Label3D& addGateTitle(Node& root, std::string_view title, float yaw) {
    const Vec3 at = kUp * (kGateHeight + kSignSize.y / 2) + euler(0, yaw, 0) * kForward * .12F;
    Label3D& label = addSignText(root, title, {.at = at, .turn = {0, yaw, 0}}, kSignSize * .88F);
    label.node().parent()->add<GoesWithBoard>();
    return label;
}

void addPost(Model& m, Vec3 at, Color color) {
    m.box({.8, 1.6, .8}, kWhite, {.at = at + kUp * .8F});
    // Four sides make the lathe a pyramid, and the turn of 45 degrees squares it with the box
    // below.
    m.lathe({{.68, 0}, {.68, .14}, {0, .6}}, glossy(color), {.at = at + kUp * 1.6F, .turn = {0, 45, 0}}, 4);
}

/// With a post at `to`, and others on the way.
void addWall(Model& m, Vec3 from, Vec3 to, Color color) {
    const float length = glm::distance(from, to);
    // The group's X axis runs along the wall, hence the 90 degrees taken off the yaw.
    m.group({.at = (from + to) / 2.0F, .turn = {0, yawOf(to - from) - 90, 0}}, [&] {
        m.box({length, kWallHeight, kWallThickness}, patterned(blend(color, kWhite, .12), Pattern::Bricks),
              {.at = kUp * kWallHeight / 2.F});
        m.box({length, .16, kWallThickness + .16F}, kWhite, {.at = kUp * kWallHeight});
        // Longer than the wall by its thickness, so that the unseen barriers of two walls overlap
        // at a corner and leave no gap.
        m.solid({length + kWallThickness, kUnseenWallHeight, .8}, {.at = kUp * kUnseenWallHeight / 2.0F});
    });
    // About one post every 6 m, but at least the one at `to`: 20 m gives 3 posts, at one third,
    // two thirds and the end. It begins at 1 because a tower or another wall's post already stands
    // at `from`. The count is a float, which keeps i / posts a fraction.
    const float posts = std::max(1.0F, std::round(length / 6));
    for (int i = 1; i <= posts; ++i) addPost(m, blend(from, to, i / posts), color);
}

void addWalls(Model& m, const CompoundPlan& plan) {
    const float side = plan.plot.size.x / 2;
    const float back = -plan.plot.size.y;
    m.mirrored([&] {
        addWall(m, {kGateWidth / 2 + kTowerWidth, 0, 0}, {side, 0, 0}, plan.color);
        addWall(m, {side, 0, 0}, {side, 0, back}, plan.color);
    });
    if (plan.hasBackWall) addWall(m, {-side, 0, back}, {side, 0, back}, plan.color);
}

void addGate(Model& m, Color color) {
    constexpr float kTop = kGateHeight + kSignSize.y;
    m.mirrored([&] {
        // Each tower is centred 3.05 m from the middle and covers 2.5 to 3.6 m, which is where the
        // front wall begins in addWalls.
        m.group({.at = {(kGateWidth + kTowerWidth) / 2, 0, 0}}, [&] {
            const int sides = m.isFar() ? 6 : 10;
            m.lathe({{.55, 0}, {.55, 1.4}}, kWhite, {}, sides);
            m.lathe({{.55, 1.4}, {.66, 1.4}, {.66, 1.55}, {.12, 1.9}}, glossy(color), {}, sides);
            // Slim, since the camera often passes here.
            m.lathe({{.12, 1.8}, {.12, kTop + .3F}}, glossy(kGold), {}, 6);
            m.lathe({{0, kTop + .2F}, {.5, kTop + .2F}, {0, kTop + 1.3F}}, glossy(color), {}, sides);
            m.extrusion({{0, 0}, {1.1, .3}, {0, .6}}, 0, glowing(kYellow, .4), {.at = {0, kTop + 1.2F, 0}});
            m.solid({kTowerWidth, kTop, kTowerWidth}, {.at = kUp * kTop / 2.0F});
        });
    });
    const Place sign{.at = {0, kGateHeight + kSignSize.y / 2, 0}};
    // Both boards share one place. The white one is 0.3 m larger each way but thinner, so it shows
    // as a rim 0.15 m wide around the coloured one.
    m.extrusion(rectangleOutline(kSignSize + .3F, .5), .14, kWhite, sign);
    m.extrusion(rectangleOutline(kSignSize, .38), .2, glowing(color, .35), sign);
}

void addYard(Model& m, const CompoundPlan& plan) {
    const Vec2 size = plan.plot.size;
    const Vec3 middle{0, 0, -size.y / 2};
    // The last argument is the level. These pavings overlap, so the carpet lies one above the
    // tiles and the gate's strip one above the carpet.
    addPaving(m, rectangleOutline(size), patterned(blend(plan.color, kWhite, .72), Pattern::Tiles), middle, 2);
    addPaving(m, rectangleOutline({3.4, size.y}), patterned(blend(plan.color, kWhite, .2), Pattern::Carpet), middle, 3);
    addPaving(m, rectangleOutline({kGateWidth, 1}), patterned(kYellow, Pattern::Checker), {}, 4);
    for (Vec3 slot : plan.slots) addSlotMat(m, slot, plan.color);
}

void gateBars(Model& m) {
    addLaserBars(m, {kGateWidth, 1.9});
    m.group({.at = {0, .9, 0}, .scale = Vec3{.8}}, [&] {
        m.roundedBox({1, .8, .36}, .12, glowing(glossy(kGold, 1), .4));
        m.torus(.3, .08, glowing(kSilver, .4), {.at = {0, .45, 0}, .turn = {90, 0, 0}});
        m.rod({0, .06, -.19}, {0, .06, .19}, .11, kInk);
        m.box({.1, .26, .38}, kInk, {.at = {0, -.1, 0}});
    });
}

}  // namespace

void addSlotMat(Model& m, Vec3 at, Color color) {
    const int sides = m.isFar() ? 8 : 16;
    m.lathe({{1.1, 0}, {.9, kSlotHeight}}, color, {.at = at}, sides);
    m.lathe({{.9, kSlotHeight}, {0, kSlotHeight}}, kCream, {.at = at}, sides);
}

void addLaserBars(Model& m, Vec2 size) {
    // A width of 5 gives 10 bars, from x = -2.25 to 2.25, each in the middle of its own half
    // metre. A width below 0.5 gives just the two rails.
    const int bars = static_cast<int>(size.x / .5F);
    for (int i = 0; i < bars; ++i) {
        m.lathe({{.065, 0}, {.065, size.y}}, glowing(fading(kRed, kCoral)),
                {.at = {size.x * ((i + .5F) / bars - .5F), 0, 0}}, 4);
    }
    for (float y : {.1F, size.y}) m.box({size.x, .14, .16}, glowing(kRed, .6), {.at = {0, y, 0}});
}

Node& addSlot(const Compound& compound, Vec3 at) {
    // Needs the "Slots" node that addCompound makes. The new slot takes its number from the child
    // count and is not entered in compound.slots; that is left to the caller.
    Node& slots = compound.root->require("Slots");

    return slots.addChild(fmt::format("Slot {}", slots.childCount()), at + kUp * kSlotHeight);
}

Compound addCompound(Node& parent, const CompoundPlan& plan) {
    Node& root = addChild(parent, plan.name, plan.plot.gate.place());
    Compound compound;
    compound.root = root;

    Scenery yard(root, "Yard");
    yard.material.castsShadows = false;
    yard.build([&](Model& m) { addYard(m, plan); });
    yard.finish(Scenery::kOneChunk);

    Scenery walls(root, "Walls");
    walls.material.clearsView = true;
    walls.build([&](Model& m) {
        addWalls(m, plan);
        addGate(m, plan.color);
    });
    compound.walls = walls.finish(Scenery::kOneChunk);
    makeProps(*compound.walls);

    // This one is read from inside the yard. The compound keeps only the title that faces out, so
    // a change through compound.title leaves this one as it was.
    addGateTitle(root, plan.title, 180);
    compound.title = addGateTitle(root, plan.title, 0);

    compound.bars = root.addChild("Bars").setActive(false);
    addModel(*compound.bars, gateBars, {.castsShadows = false});

    const Vec2 size = plan.plot.size;
    // Moved half a metre back and made a metre shorter, the trigger reaches the back wall but
    // starts 1 m behind the gate: a yard 20 m deep has it from z = -1 to -20.
    compound.inside = root.addChild("Inside", {0, 0, -size.y / 2 - .5F});
    addZone(*compound.inside, {size.x - 1, kUnseenWallHeight, size.y - 1});

    // Must come before the loop, since addSlot looks this node up by name.
    root.addChild("Slots");
    for (Vec3 at : plan.slots) compound.slots.push_back(addSlot(compound, at));
    return compound;
}

}  // namespace blorvik
