/*
 * Drops, rolls and throws a toy with a rigid body, then checks the collisions it reports and where
 * it comes to rest; the last test covers ray, sphere and overlap queries. The fixture gives the
 * toy and the floor a Bumps listener each, and each test adds the toy's collider itself before
 * running the game. Frames of 0.1 s are used where a body must not pass through or lose contact
 * with thin things between frames.
 */
#include "engine/physics/rigid_body.h"

#include "engine/physics/queries.h"
#include "support/blocks.h"
#include "support/harness.h"

namespace blorvik {
namespace {

using testing::ElementsAre;
using testing::FloatNear;

struct Bumps : Component {
    void onCollisionEnter(const Collision& collision) override {
        speeds.push_back(collision.relativeSpeed);
        // Stops the body from within its own collision callback, so the physics has to cope with a
        // body that turns kinematic during a step.
        if (sticks) node().require<RigidBody>().setKinematic();
    }
    void onTriggerEnter(Collider&) override { ++triggers; }

    std::vector<float> speeds;
    int triggers = 0;
    bool sticks = false;
};

class RigidBodies : public testing::Test {
protected:
    Harness game;
    Bumps& floorBumps = addFloor().node().add<Bumps>();
    Node& toy = sceneGraph().root().addChild("Toy", {0, 2, 0});
    RigidBody& body = toy.add<RigidBody>();
    Bumps& bumps = toy.add<Bumps>();
};

TEST_F(RigidBodies, ADroppedThingReportsItsLandingToBothAndComesToRest) {
    toy.setLocalScale(2);
    // Doubled by the scale, the box is 0.2 m across with its centre 0.1 m up, so its underside is
    // at the toy's position: it falls 2 m and rests at height 0.
    toy.add<BoxCollider>(Vec3{0.1F}, Vec3{0, 0.05F, 0});
    toy.addChild("Handle").add<SphereCollider>(0.08F);
    body.bounce = 0;
    game.run(4);
    // A fall from height h lands at the square root of 2gh, here with h = 2. A single element also
    // means that settling reports no further landings.
    EXPECT_THAT(bumps.speeds, ElementsAre(FloatNear(std::sqrt(2 * kGravity * 2), 0.3F)));
    EXPECT_EQ(floorBumps.speeds, bumps.speeds);
    EXPECT_LT(length(toy.position()), 0.05F);
    // Exactly zero, so the body has truly stopped and does not creep.
    EXPECT_EQ(body.velocity(), Vec3{0});
}

TEST_F(RigidBodies, ABallBouncesAndFallsAgainWhenItsShelfGoes) {
    toy.add<SphereCollider>(0.1F);
    body.bounce = 0.7F;
    Collider& shelf = addBlock({-1, 0.8F, -1}, {1, 0.9F, 1});
    game.run(8);
    // Guards the two elements read next, which would be out of range if the ball had not bounced.
    ASSERT_GT(bumps.speeds.size(), 2);
    EXPECT_NEAR(bumps.speeds[1] / bumps.speeds[0], 0.7F, 0.1);
    EXPECT_NEAR(toy.position().y, 1, 0.02);
    // The ball is at rest by now, so losing its support has to wake it.
    shelf.setEnabled(false);
    game.run(4);
    EXPECT_NEAR(toy.position().y, 0.1F, 0.02);
}

TEST_F(RigidBodies, AThinToyThatRollsAwayComesToRest) {
    // Turned on its side with its centre one radius up, the capsule touches the floor from the
    // start and rolls across its length.
    toy.setPose({0, 0.03F, 0}, euler(0, 0, 90)).add<CapsuleCollider>(0.03F, 0.25F);
    body.setVelocity({0.2F, 0, 3});
    game.run(10, 0.1F);
    EXPECT_EQ(body.velocity(), Vec3{0});
}

TEST_F(RigidBodies, AHeldDartFollowsTheHandThenFliesStraightThroughAHoopAndSticksInAThinBoard) {
    toy.add<SphereCollider>(0.05F);
    bumps.sticks = true;
    addBlock({-1, 0, 4.4F}, {1, 3, 4.5F}).setTrigger();
    addBlock({-1, 0, 8.5F}, {1, 3, 8.52F});
    Node& hand = sceneGraph().root().addChild("Hand");
    toy.setParent(&hand);
    body.setUsesGravity(false).setFrozen();
    // Given while frozen, this impulse must leave nothing behind, or the later flight would be
    // neither straight nor at 50 m/s.
    body.addImpulse({9, 9, 9});
    hand.setPosition({0, -0.5F, 0});
    game.run(0.2F);

    // Leaving the hand keeps the place in the world: the toy started at height 2 and went down 0.5
    // with the hand, so it flies at 1.5.
    toy.setParent(nullptr);
    body.setFrozen(false).addImpulse({0, 0, 50});
    game.run(1, 0.1F);
    EXPECT_THAT(bumps.speeds, ElementsAre(FloatNear(50, 0.1F)));
    EXPECT_EQ(bumps.triggers, 1);
    // The board's face at 8.5 less the radius of 0.05.
    EXPECT_LT(distance(toy.position(), Vec3{0, 1.5F, 8.45F}), 0.06F);
}

TEST_F(RigidBodies, AFreeBodyIsShownEvenlyBetweenStepsAndCanBeTeleported) {
    toy.add<SphereCollider>();
    body.mass = 2;
    body.setUsesGravity(false).addImpulse({12, 0, 0});
    game.run(0.1F);
    for (int frame = 0; frame < 12; ++frame) {
        const float before = toy.position().x;
        game.step();
        // An impulse of 12 on a mass of 2 gives 6 m/s, and each frame must show its even share of
        // that, however the fixed steps fall between frames.
        ASSERT_NEAR(toy.position().x - before, 6 * Harness::kFrame, 0.001);
    }
    toy.setPosition({0, 20, 0});
    game.run(0.5F);
    // Half a second at 6 m/s from the new place; the velocity outlives the teleport.
    EXPECT_LT(distance(toy.position(), Vec3{3, 20, 0}), 0.15F);
}

TEST(Queries, CastsFindTheNearestSolidOnTheirLayersButNotWhatTheyStartIn) {
    Harness game;
    addBlock({-1, -1, -1}, {1, 1, 1});
    addBlock({-1, -1, 2}, {1, 1, 3}).setTrigger();
    Collider& wall = addBlock({-50, -50, 9}, {50, 50, 10});
    wall.node().setLayer(3);
    Node& ball = sceneGraph().root().addChild("Ball", {0, 0, 6}).setLocalScale(2);
    ball.add<SphereCollider>();

    const auto reach = [](const std::optional<Hit>& hit) { return hit ? hit->distance : -1; };
    // The direction's length does not scale the result: the ball's near side is at 6 - 1 = 5. The
    // block around the origin and the trigger are passed over.
    EXPECT_NEAR(reach(raycast({}, {0, 0, 7})), 5, 0.001);
    EXPECT_NEAR(reach(raycast({}, kForward, kInfinity, layerBit(3))), 9, 0.001);
    EXPECT_NEAR(reach(raycast({0, 1, 0}, kDown)), 0, 0.001);
    // The sphere starts overlapping the first block, which is ignored. It meets the ball when the
    // centres are 1.5 apart: 6 - sqrt(1.5² - 1.2²) = 5.1.
    EXPECT_NEAR(reach(sphereCast({0, 1.2F, 0}, 0.5F, kForward)), 5.1F, 0.001);
    EXPECT_FALSE(raycast({}, kForward, 4.9F));
    EXPECT_FALSE(raycast({}, {}));
    Node& walker = sceneGraph().root().addChild("Walker", {0, 21, 0});
    walker.add<CapsuleCollider>();
    walker.add<RigidBody>().setKinematic();
    // The direction has length 5, so z grows by 0.6 per metre and the wall at 9 is 15 m away.
    EXPECT_NEAR(reach(raycast({0, 20, 0}, {0, 4, 3})), 15, 0.001);  // From its feet.

    ball.setPosition({5, 0, 0});  // No step in between.
    // At the ball's old place this ray would pass 0.67 m from its middle and hit it, so reaching
    // the wall shows that the query sees the move at once.
    const auto hit = raycast({}, {0.1F, 0, 0.9F});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, &wall);
    EXPECT_LT(distance(hit->point, Vec3{1, 0, 9}) + distance(hit->normal, -kForward), 0.001F);

    // The ball now begins at x 4 and the sphere reaches 4.1.
    EXPECT_TRUE(overlapsSphere({3.8F, 0, 0}, 0.3F));
    EXPECT_FALSE(overlapsSphere({3.8F, 0, 0}, 0.3F, layerBit(3)));
    EXPECT_FALSE(overlapsSphere({0, 0, 2.5F}, 0.3F));
}

}  // namespace
}  // namespace blorvik
