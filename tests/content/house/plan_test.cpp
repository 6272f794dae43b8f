/*
 * Checks that the house's plan, once built, can be played: places can be reached, things can be
 * seen and grasped, and the stairs, rail and hiding places work for a child's body. Some tests ask
 * the navigation mesh and cast rays, others push a real capsule through the building. The last two
 * guard the skipping of unseen rooms, first by which rooms are drawn and then by comparing
 * pictures.
 */
#include "content/house/plan.h"

#include "content/house/building.h"
#include "engine/nav/queries.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/queries.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "support/harness.h"

namespace blorvik::house {
namespace {

std::string describe(Vec3 at) {
    return fmt::format("at {}, {}, {}", at.x, at.y, at.z);
}

// Builds the house anew for each test and steps once, so that the queries find it in place.
class HousePlan : public testing::Test {
protected:
    HousePlan() {
        game.build("House", [](Node& root) { addBuilding(root); });
        game.step();
    }

    /// Where a walk from the kitchen towards `goal` ends.
    static Vec3 endOfWalkTo(Vec3 goal) {
        std::vector<Vec3> corners;
        // With no path the walk ends where it began, so an unreachable goal shows up as a large
        // distance.
        return findNavPath(kMotherStart.at, goal, corners) ? corners.back() : kMotherStart.at;
    }

    /// Steers a child-sized capsule straight at `goal` for a few seconds, and returns where its feet end up.
    Vec3 stroll(Vec3 from, Vec3 goal, float height) {
        // Starts slightly above the floor, so the capsule does not begin inside it.
        Node& node = sceneGraph().root().addChild("Walker", from + kUp * .05F);
        // The capsule's centre is half its height up, which makes the node's position that of the
        // feet.
        auto& walker = node.add<CharacterController>(.3F, height, Vec3{0, height / 2, 0});
        for (int frame = 0; frame < 300; ++frame) {
            game.step();
            const Vec3 way = flat(goal - node.position());
            // Full speed is 3 until the last 0.15, where 20 times the distance falls below it; at
            // 0.05 it is 1. Slowing down keeps the walker from swinging to and fro across the
            // goal.
            walker.walk(unitOrZero(way) * std::min(3.0F, glm::length(way) * 20));
        }
        node.destroy();
        return node.position();
    }

    Harness game;
};

TEST_F(HousePlan, EveryPlaceToStandCanBeWalkedTo) {
    std::vector<Vec3> points;
    for (const Place& place : {kPlayerStart, kLaundryGoal, kMainDoorGoal, kArmchair, kScoldedBoy, kScoldingParent,
                               kRobotCleaner, kPunchingBag, kBall})
        points.push_back(place.at);
    for (const HidingPlace& place : kHidingPlaces) points.push_back(place.searcher.at);
    // A gate is checked one unit beyond its middle, other doorways in the opening itself.
    for (const Doorway& door : kDoorways)
        points.push_back(door.middle.at + kForward * (door.kind == DoorKind::Gate ? 1.0F : 0));
    for (std::span<const Vec3> route : {std::span<const Vec3>(kPatrolPoints), {kBabyRound}, {kCleanerRoute}})
        points.insert(points.end(), route.begin(), route.end());

    for (Vec3 point : points) EXPECT_LT(glm::distance(endOfWalkTo(point), point), .2F) << describe(point);
}

TEST_F(HousePlan, EveryThingRestsOnFurnitureInSightAndWithinReach) {
    std::vector<Place> spots{kDrink, kBook, kPuzzlePrize, kLaser, kThrowable};
    for (std::span<const Place> group :
         {std::span<const Place>(kStoreroomKeySpots), {kPillSpots}, {kMainKeySpots}, {kClatterSpots}, {kDarts}})
        spots.insert(spots.end(), group.begin(), group.end());

    for (const Place& spot : spots) {
        SCOPED_TRACE(describe(spot.at));
        // Lifted off the surface, so that the ray down starts above the furniture and not in it.
        const Vec3 middle = spot.at + kUp * .15F;
        const auto support = raycast(middle, kDown);
        ASSERT_TRUE(support);
        EXPECT_NEAR(support->point.y, spot.at.y, .01F);

        // The eye stands as near as a walk on the spot's own storey gets, 1.3 above the floor. The
        // thing must then be less than 1.6 away with nothing in between.
        const Vec3 eye = endOfWalkTo({spot.at.x, spot.at.y < kUpstairs ? 0 : kUpstairs, spot.at.z}) + kUp * 1.3F;
        EXPECT_LT(glm::distance(eye, middle), 1.6F);
        EXPECT_FALSE(raycast(eye, middle - eye, glm::distance(eye, middle)));
    }
}

TEST_F(HousePlan, AChildFitsIntoEveryHidingPlace) {
    for (const HidingPlace& place : kHidingPlaces) {
        // A crouching child is 0.06 lower than the crawl height, and a standing one is 1.45 tall.
        const Vec3 feet =
            stroll(place.searcher.at, place.inside.center, place.needsCrouch ? kCrawlHeight - .06F : 1.45F);
        EXPECT_LT(glm::length(flat(feet - place.inside.center)), .15F) << place.name;
    }
}

TEST_F(HousePlan, TheStairsLeadUpAndOnlyTheGapInTheRailLetsAChildFall) {
    const Vec3 stairs = kStairs.center();
    EXPECT_NEAR(stroll(stairs - kForward * 5.0F, stairs + kForward * 4.0F, 1.45F).y, kUpstairs, .1F);
    // The same crossing is tried twice: through the gap it ends on the ground floor, and two units
    // further along the rail holds the child upstairs.
    EXPECT_NEAR(stroll(kRailGap - kRight, kRailGap + kRight, 1.45F).y, 0, .1F);
    const Vec3 rail = kRailGap + kForward * 2.0F;
    EXPECT_NEAR(stroll(rail - kRight, rail + kRight, 1.45F).y, kUpstairs, .1F);
}

TEST_F(HousePlan, TheOtherStoreyIsSkippedOnlyWhereItCannotBeSeen) {
    Node& eye = game.build("Eye", [](Node& node) { node.add<Camera>(); });
    const auto isDrawn = [&](std::string_view room) {
        return game.node(room).require("Furniture/Chunk").require<MeshRenderer>().isEnabled();
    };
    const struct {
        Vec3 feet;
        bool kitchen, bedroom;
    } cases[]{
        {kMotherStart.at, true, false},
        {kStairs.center(kUpstairs / 2), true, true},
        {kPlayerStart.at, false, true},
        {kGarden.center(kUpstairs), true, true},
    };
    for (const auto& [feet, kitchen, bedroom] : cases) {
        eye.setPosition(feet + kUp * 1.3F);
        // The step lets the choice of rooms follow the eye's new place before it is read.
        game.step();
        EXPECT_EQ(isDrawn("Kitchen"), kitchen) << describe(feet);
        EXPECT_EQ(isDrawn("Bedroom"), bedroom) << describe(feet);
    }
}

TEST_F(HousePlan, RoomsThatAreLeftOutCouldNotHaveBeenSeen) {
    const Place views[]{
        facing(70, {2, kUpstairs + 1.3, 2.6}),                  // through two doorways in a row
        facing(kEast, {6.9, 1.3, 2.2}),                         // from within an arch
        facing(30, {6.7, 1.3, 1}),                              // along a wall, past a doorway
        {.at = {9, kUpstairs + 1.3, 9}, .turn = {30, 140, 0}},  // down the stairwell and into the study
        {.at = {13, 3.3, 7}, .turn = {-10, 230, 0}},            // between the storeys
        facing(20, {4, 1.3, -3}),                               // in at the windows
    };
    game.resize(160, 90);
    Node& camera = sceneGraph().root().addChild("Eye");
    camera.add<Camera>();
    bool anyLeftOut = false;
    for (const Place& view : views) {
        camera.setPose(view.at, euler(view.turn));
        game.step();
        const Screenshot culled = game.capture();
        // Notes whether something was skipped and clears the mark in one go, so the second picture
        // is taken with those renderers back in.
        for (MeshRenderer* renderer : MeshRenderer::all()) anyLeftOut |= std::exchange(renderer->occluded, false);
        EXPECT_TRUE(game.capture().pixels == culled.pixels) << describe(view.at);
    }
    // If nothing had been left out in any view, the pictures would match without proving anything.
    EXPECT_TRUE(anyLeftOut);
}

}  // namespace
}  // namespace blorvik::house
