/*
 * Walks agents through a small house to check path finding, obstacles, physics and the baking of
 * the mesh. The fixture builds the rooms out of blocks and adds a surface that bakes them, with
 * one agent waiting in the near room. Tests give destinations, step the harness until the agents
 * have arrived and stand still, and compare positions or path lengths with the layout. Most
 * expected numbers follow from that layout, so moving a wall, door or stair changes them.
 */
#include "engine/nav/nav_agent.h"
#include "engine/nav/nav_surface.h"
#include "engine/nav/queries.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/queries.h"
#include "engine/physics/rigid_body.h"
#include "support/blocks.h"
#include "support/harness.h"

namespace blorvik {
namespace {

/// A floor split along z = 0 by a wall with 1 m doors at x = 0 and x = 6, and stairs to a gallery in the far half.
class House : public testing::Test {
protected:
    House() {
        addFloor(20);
        for (const auto& [from, to] : {std::pair{-10.0F, -0.5F}, {0.5F, 5.5F}, {6.5F, 10.0F}}) {
            addBlock({from, 0, -0.1F}, {to, 3, 0.1F});
        }
        // Fifteen steps of 0.2 by 0.3 m rise 3 m and end at z = 6.5, exactly where the gallery
        // begins and as high as its top.
        addStairs({-7, 0, 2}, 15, 0.2F, 0.3F);
        addBlock({-10, 2.8F, 6.5F}, {5, 3, 10});
        sceneGraph().root().add<NavSurface>(
            NavSettings{.agentRadius = 0.3F, .cellSize = 0.1F, .reachableFrom = {kNearRoom}});
    }

    static NavAgent& addAgent(Vec3 position) { return sceneGraph().root().addChild("Agent", position).add<NavAgent>(); }
    static NavObstacle& addGate(float x) {
        // The gate is inactive before the obstacle is added, so the doorway stays open until a
        // test switches the node on.
        Node& gate = sceneGraph().root().addChild("Gate", {x, 1, 0}).setActive(false);
        return gate.add<NavObstacle>(Vec3{1, 2, 0.2F});
    }
    bool comesToRest(NavAgent& agent, float dt = Harness::kFrame) {
        return game.runUntil([&] { return agent.hasArrived() && agent.velocity() == Vec3{0}; }, 30, dt);
    }

    static constexpr Vec3 kNearRoom{0, 0, -4};
    static constexpr Vec3 kFarRoom{0, 0, 4};
    Harness game;
    // Member initialisers run before the constructor's body, so the agent exists before there is a
    // floor or a surface.
    NavAgent& agent = addAgent(kNearRoom);
    Node& walker = agent.node();
};

TEST_F(House, AnAgentWalksThroughADoorAndUpstairsAndStopsWithinItsStoppingDistance) {
    const Vec3 gallery{3, 3, 8};
    for (const auto& [stoppingDistance, dt] : {std::pair{0.0F, 0.1F}, {0.0F, 0.01F}, {0.05F, 0.02F}, {1.5F, 0.02F}}) {
        SCOPED_TRACE(stoppingDistance);
        agent.clearPath();
        walker.setPosition(kNearRoom);
        agent.stoppingDistance = stoppingDistance;
        ASSERT_TRUE(agent.setDestination(gallery));
        EXPECT_TRUE(agent.isPathPending());
        game.step();
        EXPECT_FALSE(agent.isPathPending());
        // The gallery is less than 13 m away in a straight line; only the way through the door and
        // up the stairs is longer than 20.
        EXPECT_GT(agent.remainingDistance(), 20);
        ASSERT_TRUE(comesToRest(agent, dt));
        EXPECT_LE(distance(walker.position(), gallery), stoppingDistance + 0.02F);
        EXPECT_GE(distance(walker.position(), gallery), stoppingDistance - 0.2F);
        // The last stretch leads from the stairs at x = -7 towards x = 3, so the walker must end
        // up facing along +X.
        EXPECT_GT(walker.forward().x, 0.9F);
    }
}

TEST_F(House, ObstaclesCloseTheMeshWhileEnabledAndAgentsFindAnotherWay) {
    NavObstacle& first = addGate(0);
    NavObstacle& second = addGate(6);
    agent.setDestination(kFarRoom);
    game.run(0.2F);
    EXPECT_LT(agent.remainingDistance(), 8);

    first.node().setActive(true);
    game.step();
    // The way by the door at x = 6 measures about 14.4 m from start to goal, against 8 m straight
    // through the first one.
    EXPECT_GT(agent.remainingDistance(), 13);

    second.node().setActive(true);
    ASSERT_TRUE(comesToRest(agent));
    // With both doors shut the agent still comes to rest, on its own side of the wall.
    EXPECT_LT(walker.position().z, 0);

    first.setEnabled(false);
    // The agent is already at rest, so without this step the wait below would succeed at once. No
    // new destination is given: the old one is taken up again.
    game.step();
    ASSERT_TRUE(comesToRest(agent));
    EXPECT_LT(distance(walker.position(), kFarRoom), 0.02F);
}

TEST_F(House, AnAgentLandsAgainWhenMovedOrEnabled) {
    agent.setDestination(kFarRoom);
    walker.setPosition({2, 3.5F, 8});
    game.step();
    EXPECT_LT(distance(walker.position(), Vec3{2, 3, 8}), 0.02F);
    // The destination outlasts the move. It is only 5.4 m away through the air, but the path has
    // to go back down the stairs.
    EXPECT_GT(agent.remainingDistance(), 12);

    agent.setEnabled(false);
    EXPECT_FALSE(agent.setDestination(kNearRoom));
    walker.setPosition({3, 0.4F, -0.15F});
    game.step();
    EXPECT_EQ(walker.position().y, 0.4F);
    agent.setEnabled(true);
    game.step();
    // The mesh ends an agent's radius from the wall's face at z = -0.1, thus near -0.4, and the
    // walker is put on that edge.
    EXPECT_LT(distance(walker.position(), Vec3{3, 0, -0.45F}), 0.12F);
    EXPECT_FALSE(agent.hasPath());

    walker.setPosition({80, 0, 0});
    EXPECT_FALSE(agent.isOnMesh());
}

TEST_F(House, AWalkerCanBeKnockedBackAsAFreeBodyAndWalkOn) {
    walker.add<CapsuleCollider>(0.3F, 1.8F, Vec3{0, 0.9F, 0});
    RigidBody& body = walker.add<RigidBody>().setKinematic();
    body.keepsUpright = true;
    game.step();
    // The agent goes off before the body is set free, and comes back only after the body is
    // kinematic again, so that one of them at a time moves the node.
    agent.setEnabled(false);
    body.setKinematic(false).addImpulse({1, 2, 0});
    game.run(0.2F);
    EXPECT_GT(walker.position().y, 0.1F);
    game.run(1.1F);
    EXPECT_NEAR(walker.position().x, 0.5F, 0.2);
    EXPECT_GT(walker.up().y, 0.999F);

    body.setKinematic();
    agent.setEnabled(true);
    agent.setDestination(kFarRoom);
    ASSERT_TRUE(comesToRest(agent));
    EXPECT_LT(distance(walker.position(), kFarRoom), 0.02F);
}

TEST_F(House, AgentsThatMeetInADoorwayBothGetThrough) {
    NavAgent& other = addAgent(kFarRoom);
    agent.setDestination(kFarRoom);
    other.setDestination(kNearRoom);
    ASSERT_TRUE(comesToRest(agent) && comesToRest(other));
    EXPECT_LT(distance(walker.position(), kFarRoom) + distance(other.node().position(), kNearRoom), 0.04F);
}

TEST_F(House, TheBakeLeavesOutWhatWalkersMayPassAndWhereTheyCannotGet) {
    // Returns a pointer because a lambda's deduced return type would drop a reference and copy the
    // block. Each of the four doors below stands in the opening but has a different reason not to
    // close it.
    const auto addDoor = [] { return &addBlock({-0.5F, 0, -0.05F}, {0.5F, 2, 0.05F}); };
    addDoor()->shapesNavMesh = false;
    addDoor()->setTrigger();
    addDoor()->node().add<RigidBody>().setKinematic();
    addDoor()->node().setActive(false);
    addBlock({3, 0, -8}, {7, 2.5F, -4});

    std::vector<Vec3> corners;
    ASSERT_TRUE(findNavPath(kNearRoom, kFarRoom, corners));
    EXPECT_EQ(corners.size(), 2);
    // The block's top at 2.5 is 1.3 m from this point and the floor under it 1.2 m, both within
    // the 2 m searched. Neither may be part of the mesh.
    EXPECT_FALSE(nearestNavPoint({5, 1.2F, -6}, 2));
    // From the block's middle it is 2 m to its side and 0.3 m more for the agent's radius, so the
    // mesh is found 2.3 m away.
    EXPECT_TRUE(nearestNavPoint({5, 0, -6}, 2.6F));
    EXPECT_FALSE(findNavPath(kNearRoom, {90, 0, 0}, corners));
    EXPECT_TRUE(corners.empty());

    // This plain door comes after the mesh was baked, so it counts only once rebake has run.
    addDoor();
    game.the<NavSurface>().rebake();
    ASSERT_TRUE(findNavPath(kNearRoom, kFarRoom, corners));
    EXPECT_GT(corners.size(), 2);
}

TEST_F(House, ABusyFrameAllocatesNothing) {
    struct Player : Component {
        void onUpdate() override {
            node().require<CharacterController>().walk({1, 0, 0});
            chaser->setDestination(node().position());
            raycast(node().position(), kForward);
            findNavPath(node().position(), kFarRoom, corners);
        }
        Ref<NavAgent> chaser;
        // Kept between frames so that the search can reuse its storage; a local vector would
        // allocate anew in every frame.
        std::vector<Vec3> corners;
    };
    Node& player = sceneGraph().root().addChild("Player", {-3, 1, 1});
    player.add<CharacterController>();
    player.add<Player>().chaser = agent;
    walker.add<CapsuleCollider>();
    // The trigger lies across the player's way along +X, so the counted frames can include
    // entering and leaving it.
    addBlock({-1, 0, 0}, {0, 2, 2}).setTrigger();
    Node& ball = sceneGraph().root().addChild("Ball", {5, 5, -5});
    ball.add<SphereCollider>();
    ball.add<RigidBody>().bounce = 0.8F;
    game.run(0.2F);
    EXPECT_EQ(game.allocationsIn(300), 0);
}

}  // namespace
}  // namespace blorvik
