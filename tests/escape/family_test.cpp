/*
 * Lets the mother, the father and the baby react to sights, noises and thrown things in the real
 * house. Most tests park the mother, place the player or toss an object, and then run the game
 * until she looks around, reaches a spot or a sound is played. The player is often moved away or
 * switched off right after the cause, so that catching sight of him cannot explain her reaction.
 * Helpers for placing, walking and listening come from InTheHouse.
 */
#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/rigid_body.h"
#include "escape/family/baby.h"
#include "escape/family/father.h"
#include "escape/family/noises.h"
#include "escape/house_fixture.h"

namespace blorvik {
namespace {

using namespace house;

class Family : public InTheHouse {
protected:
    // The tests take this flag as the sign that she has reached a place and is searching it.
    bool looksAround() { return mother().node().require<Animator>().getBool("Patrol"); }

    void toss(Vec3 from, Vec3 velocity, bool clatters = false) {
        Node& thrown = game.build("Thrown", [&](Node& node) {
            node.setTag("Interact").setLocalPosition(from);
            node.add<SphereCollider>(0.1F);
            node.add<RigidBody>();
            // Without the parts below, the object can hit somebody but makes no noise of its own,
            // which keeps the two causes apart.
            if (!clatters) return;
            node.add<EnemyCall>();
            node.add<CollideEvent>().collideSound = Sound{"house/clatter1"};
        });
        thrown.require<RigidBody>().setVelocity(velocity);
    }
};

TEST_F(Family, SheSeesWhatIsInFrontOfHerAndNotBehindAWall) {
    // Facing east puts the player a full 90 degrees to her side, which must be out of view. The
    // upstairs case is close to the hall position in plan, so only the floor between them hides
    // him.
    const struct {
        const char* where;
        Vec3 player;
        float facing;
        bool seen;
    } cases[]{{"ahead", kHallSouth, kSouth, true},
              {"behind", kHallSouth, kNorth, false},
              {"beside", kHallSouth, kEast, false},
              {"through a wall", {5.4F, 0, 5.5F}, kWest, false},
              {"upstairs", {8.5F, kUpstairs, 2}, kSouth, false}};
    for (const auto& test : cases) {
        station(kHallMiddle, test.facing);
        put(player(), test.player);
        game.step();
        EXPECT_EQ(mother().seePlayer, test.seen) << test.where;
    }
}

TEST_F(Family, SheHearsStepsButCrouchingHalvesTheReach) {
    const struct {
        float behindHer;
        bool crouched, walking, heard;
    } cases[]{{3, false, false, false}, {3, false, true, true}, {3, true, true, false}, {1.5F, true, true, true}};
    for (const auto& test : cases) {
        station(kHallMiddle, kNorth);
        put(player(), kHallMiddle - kForward * test.behindHer, kSouth);
        // The button toggles and the stance carries over from the case before, so it is tapped
        // only on a difference.
        if (player().crouch != test.crouched) game.tap("Crouch");
        test.walking ? walkFor(0.1F) : game.run(0.1F);
        // Out of sight before she can turn round, so that only the steps can have drawn her.
        put(player(), kPlayerStart.at);
        EXPECT_EQ(game.runUntil([&] { return looksAround(); }, 3), test.heard) << &test - cases;
    }
}

TEST_F(Family, SheFollowsForAWhileAfterLosingSightThenSearchesThenPatrols) {
    put(mother(), kHallNorth - kForward * 1.5F, kSouth);
    put(player(), kHallSouth);
    game.run(1);
    EXPECT_NEAR(rules().dangerAmbient->volume, 0.5F, 0.05F);

    const Vec3 lastKnown{18, 0, 3.5F};
    put(player(), lastKnown);
    // He is moved out of her sight, yet she goes on knowing where he is until lostTime runs out.
    // The place she searches is therefore this one and not the hall where she saw him.
    game.run(mother().lostTime + 0.1F);
    EXPECT_NEAR(rules().dangerAmbient->volume, 0.24F, 0.05F);
    put(player(), kPlayerStart.at);
    ASSERT_TRUE(game.runUntil([&] { return looksAround(); }, 15));
    EXPECT_LE(distance(mother(), lastKnown), 2.1F);
    // She must keep searching for nearly the whole patrolTime. The 0.2 allows for the part that
    // passed before this wait began.
    EXPECT_FALSE(game.runUntil([&] { return !looksAround(); }, mother().patrolTime - 0.2F));
    EXPECT_TRUE(game.runUntil([&] { return distance(mother(), lastKnown) > 4; }, 20));
}

TEST_F(Family, TheBellTakesHerToTheDoorDespiteANoiseOnTheWayAndBackToTheKitchen) {
    player().node().setActive(false);
    mother().DoorBell_Check();
    game.run(4);
    // Comes while she is on her way to the door. Had she followed it, she would not be at the door
    // when the kitchen line is heard.
    mother().CallEnemy({18, 0, 3.5F});
    ASSERT_TRUE(game.runUntil([&] { return looksAround(); }, 25));
    ASSERT_TRUE(hears("mother/kitchen", 30));
    EXPECT_LE(distance(mother(), kMainDoorGoal.at), 0.5F);

    ASSERT_TRUE(game.runUntil([&] { return distance(mother(), kPatrolPoints[1]) < 0.5F; }, 20));
    // Reaching the point is not enough: she has to leave it again, which shows that her round goes
    // on.
    EXPECT_TRUE(game.runUntil([&] { return distance(mother(), kPatrolPoints[1]) > 2; }, 20));
}

TEST_F(Family, TheBoyIsToldWhenSheSetsOffUpTheStairs) {
    const struct {
        Vec3 noise;
        bool told;
    } cases[]{{{4, kUpstairs, 11.5F}, true}, {{18, 0, 3.5F}, false}};
    for (const auto& test : cases) {
        station(kHallNorth, kSouth);
        put(player(), kPlayerStart.at);
        game.run(3.5F);  // Whatever was said before has gone.
        mother().CallEnemy(test.noise);
        const bool told =
            game.runUntil([&] { return game.visible("Info") && game.textOf("Info") == "Mom is coming upstairs!"; }, 2);
        EXPECT_EQ(told, test.told) << test.noise.y;
    }
}

TEST_F(Family, ANoiseThatSheCannotReachDoesNotHoldHerForGood) {
    player().node().setActive(false);
    // She has to give up within the time limit and search where she got to, instead of waiting to
    // arrive.
    mother().CallEnemy({10.5F, 0, -13});
    EXPECT_TRUE(game.runUntil([&] { return looksAround(); }, 30));
}

TEST_F(Family, OnlyAHardLandingClattersAndDrawsHer) {
    station(kHallNorth, kNorth);
    // The ball has a radius of 0.1, so it falls just 0.1 here and 0.9 in the second toss.
    toss(kHallSouth + kUp * 0.2F, Vec3{0}, true);
    EXPECT_FALSE(hears("house/clatter1", 2));
    EXPECT_LT(distance(mother(), kHallNorth), 0.1F);

    // Set 0.5 aside so as not to land on the first ball, which still lies there.
    toss(kHallSouth + Vec3{0.5F, 1, 0}, Vec3{0}, true);
    EXPECT_TRUE(hears("house/clatter1", 2));
    EXPECT_TRUE(game.runUntil([&] { return distance(mother(), kHallSouth) < 2.2F; }));
}

TEST_F(Family, HitBySomethingSheGoesToWhereTheThrowerStood) {
    station(kHallMiddle, kNorth);
    put(player(), kHallSouth);
    // Starts 1 behind her and flies at 6 per second, so it hits within the 0.2 seconds that
    // follow. Then both ball and player vanish, and only the remembered place of the thrower can
    // lead her.
    toss(kHallMiddle + Vec3{0, 1.2F, -1}, kForward * 6.0F);
    game.run(0.2F);
    game.node("Thrown").destroy();
    put(player(), kPlayerStart.at);
    EXPECT_TRUE(game.runUntil([&] { return distance(mother(), kHallSouth) <= 0.5F; }));
}

TEST_F(Family, TheBabyCriesOnceForTwoHitsAndBringsHer) {
    player().node().setActive(false);
    station(kHallNorth, kNorth);
    Baby& baby = game.the<Baby>();
    const Vec3 where = baby.node().position();
    for (int hit = 0; hit < 2; ++hit) {
        toss(baby.node().position() + kUp * 0.5F, kDown * 4.0F);
        game.run(0.4F);
    }
    EXPECT_EQ(game.played("baby/cry"), 1);
    // Measured directly, because distance() adds the pivot height to a point on the floor and this
    // is already a node position.
    EXPECT_TRUE(game.runUntil([&] { return glm::distance(mother().node().position(), where) < 1; }, 40));
}

TEST_F(Family, TheFatherMuttersInTurnUntilHeSleepsAndThenLetsThePlayerPass) {
    station(kLaundryGoal.at, kEast);
    for (const char* line :
         {"father/mutter1", "father/mutter2", "father/mutter3", "father/mutter4", "father/mutter1"}) {
        ASSERT_TRUE(hears(line, 12)) << line;
    }
    game.the<Father_AI>().fallAsleep();
    put(player(), {1.6F, 0, 2.4F});
    // The second line would be next in turn, so its absence shows that he has stopped muttering.
    EXPECT_FALSE(hears("father/mutter2", 15));
    EXPECT_FALSE(game.the<Father_AI>().hasSlapped);
    EXPECT_EQ(game.played("father/snore"), 1);
}

}  // namespace
}  // namespace blorvik
