/*
 * Drives a character controller against small block scenes and checks where it ends up after
 * walking, falling, crouching or being shoved. Most tests build a Walker, which brings up a
 * harness, a floor and a player, then add obstacles and call walk, which steps the game and moves
 * the controller once per frame. The cluttered room and the jump call the controller's move
 * directly, with no game step in between. Obstacles are added after the Walker, since its harness
 * has to exist first.
 */
#include "engine/physics/character_controller.h"

#include <random>

#include "support/blocks.h"
#include "support/harness.h"

namespace blorvik {
namespace {

struct Walker {
    Walker() { addFloor(); }

    /// Returns how many of the frames ended off the ground.
    int walk(Vec3 velocity, float seconds, float dt = Harness::kFrame) {
        int airborne = 0;
        // Counting from the middle of a frame keeps rounding from adding or losing one: 0.4 s at
        // 0.1 s gives 0.05, 0.15, 0.25 and 0.35, so exactly four frames.
        for (float time = dt / 2; time < seconds; time += dt) {
            game.step(dt);
            controller.walk(velocity);
            airborne += controller.isGrounded() ? 0 : 1;
        }
        return airborne;
    }
    Vec3 at() const { return node.position(); }

    // Members are initialised in the order declared, so the harness is up before the next line
    // asks for the scene graph. The floor comes last, from the constructor's body.
    Harness game;
    Node& node = sceneGraph().root().addChild("Player");
    CharacterController& controller = node.add<CharacterController>(0.3F, 1.8F, Vec3{0, 0.9F, 0});
};

TEST(CharacterController, GoesUpAndDownStairsAndSlopesWithoutLeavingTheGround) {
    // Each way climbs 3 m over a run of 4 m, from z 1 to the landing block at z 5: 15 steps of
    // 0.2, 10 steps of 0.3, or a slope whose sides are 3, 4 and 5.
    const std::pair<const char*, void (*)()> ways[] = {
        {"stairs",
         [] {
             addStairs({0, 0, 1}, 15, 0.2F, 4.0F / 15);
         }},
        {"high stairs",
         [] {
             addStairs({0, 0, 1}, 10, 0.3F, 0.4F);
         }},
        {"slope",
         [] {
             addRamp({0, 0, 1}, glm::degrees(std::atan(0.75F)), 5);
         }},
    };
    for (const auto& [name, addWay] : ways) {
        // Every pair covers 8 m out and 8 m back. The last one takes 2 m in a single frame, half
        // the whole climb, so steps must be followed within one move, downwards too.
        for (const auto& [speed, dt] : {std::pair{1.0F, 1 / 60.0F}, {5.0F, 1 / 60.0F}, {20.0F, 0.1F}}) {
            SCOPED_TRACE(testing::Message() << name << " at " << speed);
            Walker walker;
            addWay();
            addBlock({-2, 0, 5}, {2, 3, 12});
            EXPECT_EQ(walker.walk({0, 0, speed}, 8 / speed, dt), 0);
            EXPECT_NEAR(walker.at().y, 3, 0.005);
            EXPECT_NEAR(walker.at().z, 8, 0.3);
            EXPECT_EQ(walker.walk({0, 0, -speed}, 8 / speed, dt), 0);
            EXPECT_NEAR(walker.at().y, 0, 0.005);
        }
    }
}

TEST(CharacterController, IsStoppedByWhatIsTooHighTooSteepOrTooLow) {
    // These lie just past what the test above lets through: a 0.36 m ledge against 0.3 m steps, 55
    // degrees against about 37, and an underside at 1.6 m against a height of 1.8 m.
    const std::pair<const char*, void (*)()> barriers[] = {
        {"ledge",
         [] {
             addBlock({-2, 0, 2}, {2, 0.36F, 9});
         }},
        {"steep slope",
         [] {
             addRamp({0, 0, 2}, 55, 6);
         }},
        {"table",
         [] {
             addBlock({-2, 1.6F, 2}, {2, 1.7F, 9});
         }},
    };
    for (const auto& [name, addBarrier] : barriers) {
        SCOPED_TRACE(name);
        Walker walker;
        addBarrier();
        EXPECT_EQ(walker.walk({0, 0, 4}, 2), 0);
        EXPECT_LT(walker.at().z, 2);
        EXPECT_NEAR(walker.at().y, 0, 0.005);
        // The velocity has to reflect the movement achieved and not the 4 m/s asked for.
        EXPECT_LT(length(walker.controller.velocity()), 0.01F);
    }
}

TEST(CharacterController, SlidesAlongJoinedWallsAndComesToRestInAnyCorner) {
    for (const float cornerYaw : {0.0F, 50.0F, -20.0F}) {
        SCOPED_TRACE(cornerYaw);
        Walker walker;
        // The wall's face at x 0.3 just touches a walker of radius 0.3 at x 0. It is made of
        // one-metre blocks so that each seam is a chance to get caught.
        for (float z = -1; z < 12; ++z) addBlock({0.3F, 0, z}, {0.5F, 3, z + 1});
        Node& end = sceneGraph().root().addChild("End", {0.3F, 0, 10}, euler(0, -cornerYaw, 0));
        end.add<BoxCollider>(Vec3{8, 6, 0.2F});
        walker.walk({3, 0, 4}, 1);
        // The wall takes the 3 m/s sideways and must leave the 4 m/s along it whole, so one second
        // ends at z 4.
        EXPECT_LT(distance(walker.at(), Vec3{0, 0, 4}), 0.02F);

        walker.walk({3, 0, 4}, 2);
        const Vec3 rest = walker.at();
        EXPECT_GT(rest.z, 8.5F);
        // Still pushing into the corner, the walker may not jitter: each single frame has to stay
        // within a millimetre of the resting place.
        for (int frame = 0; frame < 30; ++frame) {
            walker.walk({3, 0, 4}, Harness::kFrame);
            ASSERT_LT(distance(walker.at(), rest), 0.001F);
        }
    }
}

TEST(CharacterController, NeverLeavesAClutteredRoomOfThinWallsAtTwentyMetresASecond) {
    Walker walker;
    for (const float side : {-1.0F, 1.0F}) {
        addBlock({5 * side, 0, -6}, {5.02F * side, 5, 6});
        addBlock({-6, 0, 5 * side}, {6, 5, 5.02F * side});
    }
    addBlock({-6, 4, -6}, {6, 4.02F, 6});
    std::mt19937 random(7);
    const auto anywhere = [&] {
        std::uniform_real_distribution<float> within(-1, 1);
        // Braces evaluate their elements from left to right, so x, y and z draw from the generator
        // in a fixed order.
        return Vec3{within(random), within(random), within(random)};
    };
    std::vector<Collider*> clutter;
    for (int i = 0; i < 14; ++i) {
        Node& prop = sceneGraph().root().addChild("Prop", anywhere() * Vec3{5, 1, 5});
        prop.setRotation(euler(anywhere() * 180.0F));
        // A prop this close to the start gets no collider, so that the walker does not begin
        // inside one. Its node stays in the scene.
        if (length(flat(prop.position())) < 2) continue;
        clutter.push_back(i % 3 ? static_cast<Collider*>(&prop.add<BoxCollider>(Vec3{2, 0.4F, 1.5F}))
                                : &prop.add<CapsuleCollider>());
    }
    for (int move = 0; move < 3000; ++move) {
        // Each move is 2 m long, a hundred times the walls' thickness, and leans downwards so that
        // the walker keeps coming back to the floor.
        walker.controller.move(normalize(anywhere() - Vec3{0, 0.4F, 0}) * 2.0F);
        // The room less the walker's size, with 1 cm to spare: 5 - 0.3 + 0.01 = 4.71 to each side,
        // and 4 - 1.8 + 0.01 = 2.21 for the feet below the ceiling.
        ASSERT_TRUE((Bounds{{-4.71F, -0.01F, -4.71F}, {4.71F, 2.21F, 4.71F}}).contains(walker.at())) << move;
        for (const Collider* prop : clutter) {
            ASSERT_LT(length(wayOut(walker.controller.shape(), prop->shape())), 0.01F) << move;
        }
    }
}

TEST(CharacterController, FallsOffLedgesAndJumpsOffTheGround) {
    Walker walker;
    addBlock({-1, 0, -1}, {1, 4, 1});
    walker.node.setPosition({0, 4, 0});
    // The walker's middle passes the edge at z 1 after 0.5 s, which leaves up to 0.9 s of falling,
    // enough to pass 7 m/s but not to land from 4 m.
    EXPECT_GT(walker.walk({0, 0, 2}, 1.4F), 30);
    EXPECT_LT(walker.controller.velocity().y, -7);
    walker.walk({}, 1);
    EXPECT_TRUE(walker.controller.isGrounded());

    // A move upwards must not be pulled back to the ground, although walking down steps far higher
    // than 0.1 m keeps contact.
    walker.controller.move({0, 0.1F, 0});
    EXPECT_FALSE(walker.controller.isGrounded());
    EXPECT_NEAR(walker.at().y, 0.1F, 0.001);
}

TEST(CharacterController, CrouchesUnderThingsAndIsNotBlockedByWhatItHolds) {
    Walker walker;
    addBlock({-2, 1.2F, 1}, {2, 1.3F, 2});
    // The key reaches from 0.25 to 0.55 m ahead, beyond the walker's radius, so it would be in the
    // way if the walker's own children counted as obstacles.
    walker.node.addChild("Key", {0, 0.5F, 0.4F}).add<BoxCollider>(Vec3{0.3F});
    walker.controller.setHeight(1);
    // Half the new height, which keeps the feet at the node's position.
    walker.controller.setCenter({0, 0.5F, 0});
    walker.walk({0, 0, 3}, 1);
    EXPECT_LT(distance(walker.at(), Vec3{0, 0, 3}), 0.01F);

    walker.controller.setCenter({0, -0.1F, 0});  // Deep into the floor.
    walker.walk({}, 0.1F);
    // The capsule's lower end was 0.1 + 0.5 = 0.6 m below the node, so the node must rise by 0.6
    // m, without drifting sideways.
    EXPECT_LT(distance(walker.at(), Vec3{0, 0.6F, 3}), 0.01F);
}

TEST(CharacterController, IsShovedByWhatWalksIntoItButNotThroughAWall) {
    Walker walker;
    addBlock({1, 0, -5}, {1.05F, 3, 5});
    Collider& shover = addBlock({-2, 0, -3}, {-1, 2, 3});
    for (int frame = 0; frame < 38; ++frame) {
        shover.node().setPosition(shover.node().position() + Vec3{0.05F, 0, 0});
        walker.walk({}, Harness::kFrame);
    }
    // The shover's front has come from -1 to 0.9, leaving a gap of 0.1 m, too narrow for the
    // walker. The wall wins: it stays at 1 - 0.3 = 0.7.
    EXPECT_NEAR(walker.at().x, 0.7F, 0.01);
}

}  // namespace
}  // namespace blorvik
