/*
 * Plays through the ways of being caught in the house and what follows each. Caught in the open,
 * the boy is scolded or slapped and sent to do sit-ups in another scene; found in a hiding place,
 * he loses a life and starts again, until the last one ends the game. Some tests walk him there by
 * touch alone, others put him and the mother in position to reach a rare moment quickly. The last
 * test takes him out of play and watches the family's rounds for twenty minutes.
 */
#include "engine/ui/image.h"
#include "escape/doors/door.h"
#include "escape/family/baby.h"
#include "escape/family/father.h"
#include "escape/house_fixture.h"
#include "escape/punishment/punishment.h"
#include "support/first_person.h"

namespace blorvik {
namespace {

using namespace house;

class Caught : public InTheHouse {
protected:
    // One sit-up is two taps, down and up again.
    void sitUps(int count) {
        for (int i = 0; i < 2 * count; ++i) {
            game.tap("Crouch");
            game.run(0.1F);
        }
    }

    // Expects the punishment scene to have just begun, as the first shout is due within 0.6
    // seconds. Sounds are cleared so that the counts belong to this scene alone.
    void servePunishment(const std::string& parent) {
        game.clearSounds();
        ASSERT_TRUE(hears(parent + "/yelling1", 0.6F));
        sitUps(19);
        EXPECT_EQ(game.textOf("SitUps/Count"), "19");
        // With 19 of 20 done, time alone must not end the punishment.
        game.run(8);
        EXPECT_FALSE(game.visible("FailPanel"));

        sitUps(1);
        const double finished = gameTime();
        // Further sit-ups neither raise the count nor put off the end, which is timed from the
        // twentieth.
        sitUps(2);
        EXPECT_EQ(game.textOf("SitUps/Count"), "20");
        EXPECT_EQ(game.the<GameManger>().punishmentslider->fill(), 1);
        EXPECT_EQ(game.played("count/20"), 1);
        EXPECT_TRUE(hears(parent + "/yelling4", 2));
        ASSERT_TRUE(game.runUntil([&] { return game.visible("FailPanel"); }));
        EXPECT_NEAR(gameTime() - finished, 6, 0.2);
        game.closeAd();
        game.run(0.5F);
        EXPECT_EQ(timeScale(), 0);
    }

    /// Stands him before a hiding place, ready to walk in.
    void approach(const HidingPlace& place) {
        // The button switches between the two postures, so it is tapped only if he is in the wrong
        // one.
        if (place.needsCrouch != player().crouch) game.tap("Crouch");
        game.run(0.5F);
        put(player(), place.searcher.at, yawOf(place.inside.center - place.searcher.at));
        game.step();
    }

    bool crawlIn() {
        const bool hidden = walkUntil([&] { return player().hidePlace != nullptr; });
        // Takes him a little further in, past the edge where hiding begins.
        walkFor(0.1F);
        return hidden;
    }

    /// She watches him go in from a few steps away, too slow to stop him.
    void hideUnderHerEyes(const HidingPlace& place) {
        approach(place);
        // The searcher's turn faces into the hiding place, so going back along it sets her 1.2
        // behind that spot, looking at him.
        const Vec3 inwards = euler(place.searcher.turn) * kForward;
        put(mother(), place.searcher.at - inwards * 1.2F, place.searcher.turn.y);
        // With no speed and no reach she can see him but not catch him on the way in. Both values
        // are put back once he is hidden, so that she can come and search.
        const float speed = std::exchange(mother().node().require<NavAgent>().speed, 0);
        const float reach = std::exchange(mother().catchDistance, 0);
        ASSERT_TRUE(game.runUntil([&] { return mother().seePlayer; }, 1));
        ASSERT_TRUE(crawlIn());
        mother().node().require<NavAgent>().speed = speed;
        mother().catchDistance = reach;
    }

    FirstPerson boy{game};
};

TEST_F(Caught, TheMotherChasesScoldsAndPunishesAndTheLevelRestarts) {
    // Set to the other parent, so that finding the mother here later proves that her catch wrote
    // it.
    kParent.set(kCaughtByFather);
    // He walks up to her, and stands rooted once she has seen him.
    bool warned = false;
    // Leads him to her feet instead of to the goal. Once the warning has shown, the flag stays set
    // and his own position becomes the target, so he stands still.
    boy.steer = [&](Vec3) {
        warned |= game.visible("Seen");
        return warned ? boy.feet() : mother().node().position() + kDown * kPivotHeight;
    };
    // walkTo reports the catch by throwing, and the timing below starts from there.
    ASSERT_THROW(boy.walkTo(kFreedom.center), FirstPerson::Caught);
    EXPECT_TRUE(warned);
    const double caught = gameTime();
    EXPECT_EQ(kParent.get(), kCaughtByMother);
    game.run(3.1F);
    EXPECT_LT(angleBetween(player().node().forward(), flat(mother().node().position() - player().node().position())),
              1);
    EXPECT_FALSE(game.canTap("Crouch"));

    ASSERT_TRUE(hears("house/hit", 15));
    // Counted from the catch, with the 3.1 seconds above included.
    EXPECT_NEAR(gameTime() - caught, 16.7, 0.25);
    for (const char* line : {"mother/catch_opening", "mother/sneaking", "mother/air", "mother/told", "house/grab"}) {
        EXPECT_EQ(game.played(line), 1) << line;
    }
    ASSERT_TRUE(game.reaches("Punishment", 2.1F));
    // A catch in the open costs a punishment and no life.
    EXPECT_EQ(game.played("house/life_lost"), 0);
    servePunishment("mother");

    game.tap("FailPanel/Restart");
    ASSERT_TRUE(game.reaches("House", 1));
    game.run(0.5F);
    EXPECT_FALSE(game.visible("Intro"));
    // The fail panel had stopped the time, so walking shows that the restarted level runs again.
    walkFor(0.5F);
    EXPECT_GT(distance(player(), kPlayerStart.at), 1);
}

TEST_F(Caught, TheMotherSeesABoyAtHerFeetAndStepsBackToScoldHim) {
    station(kHallMiddle, kNorth);
    put(player(), kHallMiddle + kForward * 0.65F);
    ASSERT_TRUE(game.runUntil([&] { return player().locked; }, 1));
    game.run(1);
    // She began 0.65 away from him and he is locked, so the gap can only come from her stepping
    // back.
    EXPECT_GT(glm::distance(mother().node().position(), player().node().position()), 1.3F);
}

TEST_F(Caught, TheFatherSitsUntilThePlayerWalksIntoHisViewAndThenSlapsHim) {
    EXPECT_FALSE(game.visible("Father"));
    ASSERT_TRUE(hears("father/mutter1", 6.1F));
    game.node("On patrol").setActive(false);  // Or she might get him first.
    boy.walkTo({4.8F, 0, 1.9F});
    boy.lookAt({0, 1.3F, 1.9F});
    // He must not have left the chair before the boy walks into his view.
    EXPECT_LT(distance(game.the<Father_AI>(), kArmchair.at), 0.01F);

    ASSERT_TRUE(walkUntil([&] { return game.the<Father_AI>().hasSlapped; }));
    EXPECT_EQ(kParent.get(), kCaughtByFather);
    ASSERT_TRUE(game.reaches("Punishment", 3.4F));
    EXPECT_EQ(game.played("house/slap"), 1);
    EXPECT_EQ(game.played("house/life_lost"), 0);
    servePunishment("father");

    game.tap("FailPanel/Home");
    EXPECT_TRUE(game.reaches("EscapeMenu", 1));
}

TEST_F(Caught, TheFatherOpensADoorThatIsShutInHisFace) {
    station(kLaundryGoal.at, kEast);
    const Door& door = game.node("Doors/Kitchen side door").require<Door>();
    put(player(), {5.4F, 0, 11});
    // The father is inactive at first and can be looked up only once he has appeared.
    ASSERT_TRUE(game.runUntil([&] { return game.visible("Father"); }));
    Father_AI& father = game.the<Father_AI>();
    father.StartChasingPlayer();
    ASSERT_TRUE(game.runUntil([&] { return door.state != Door::kClosed; }));
    // The door starts to open while he is still more than 1 short of it, so he does not have to
    // run into it first.
    EXPECT_LT(father.node().position().z, door.node().position().z - 1);
    EXPECT_TRUE(game.runUntil([&] { return father.hasSlapped; }));
}

TEST_F(Caught, ByTouchAloneHeHidesSafelyAndIsThenFoundUntilNoLifeIsLeft) {
    const HidingPlace& wardrobe = kHidingPlaces[2];  // Her patrol passes it.
    // Her round takes minutes, so the limit is generous and the frames are long.
    const auto waitFor = [&](const std::function<bool()>& event) { return game.runUntil(event, 900, 1.0F / 20); };
    const auto sheIsInTheRoom = [&] { return distance(mother(), kPatrolPoints[6]) < 1; };

    boy.walkTo(wardrobe.searcher.at);
    boy.stepTo(wardrobe.inside.center);
    ASSERT_TRUE(game.visible("Unhide"));
    ASSERT_TRUE(waitFor(sheIsInTheRoom));
    // Ends either when she sees him or when she has gone downstairs. The next check tells which of
    // the two it was.
    ASSERT_TRUE(waitFor([&] { return game.visible("Seen") || mother().node().position().y < kUpstairs; }));
    ASSERT_FALSE(game.visible("Seen"));
    ASSERT_EQ(rules().lifeCount, 3);
    boy.stepTo(wardrobe.searcher.at);

    // He waits before the wardrobe until she comes in, and only then slips inside.
    const auto hideTooLate = [&] {
        boy.walkTo(wardrobe.searcher.at);
        boy.lookAt(wardrobe.inside.center);
        ASSERT_TRUE(waitFor([&] { return game.visible("Seen"); }));
        boy.stepTo(wardrobe.inside.center);
    };
    for (const char* livesLeft : {"2", "1"}) {
        // An ASSERT inside the lambda leaves only the lambda, and this wrapper makes it end the
        // test too.
        ASSERT_NO_FATAL_FAILURE(hideTooLate());
        ASSERT_TRUE(game.runUntil([&] { return game.visible("LivesScreen"); }, 15));
        EXPECT_EQ(game.textOf("LivesScreen"), livesLeft);
        game.run(3.5F);
        EXPECT_LT(distance(player(), kPlayerStart.at), 0.2F);
    }
    // On the third time no life is left, so the game over panel comes in place of the lives
    // screen.
    ASSERT_NO_FATAL_FAILURE(hideTooLate());
    EXPECT_TRUE(game.runUntil([&] { return game.visible("GameOverPanel"); }, 15));
}

TEST_F(Caught, HidingUnseenIsSafeUntilHeShowsHimself) {
    const HidingPlace& place = kHidingPlaces[3];
    // She faces away from him while he gets in, so she has nothing to search for.
    station(kHallSouth, kSouth);
    approach(place);
    ASSERT_TRUE(crawlIn());
    // Now she stands where a searcher would, looking straight at his hiding place, and must still
    // not notice him.
    station(place.searcher.at, place.searcher.turn.y);
    game.run(15);
    EXPECT_FALSE(mother().seePlayer);
    EXPECT_FALSE(player().locked);

    game.tap("Unhide");
    EXPECT_TRUE(game.runUntil([&] { return player().locked; }, 1));
}

TEST_F(Caught, BeingFoundInAnyHidingPlaceCostsALifeAndPlayGoesOn) {
    // More lives than there are hiding places, so that the game does not end halfway through the
    // loop.
    rules().lifeCount = 9;
    for (const HidingPlace& place : kHidingPlaces) {
        SCOPED_TRACE(place.name);
        const int lives = rules().lifeCount;
        ASSERT_NO_FATAL_FAILURE(hideUnderHerEyes(place));
        // Tilts his view while he is hidden. The check of the camera below then proves that the
        // new start levels it again.
        game.drag({800, 200}, {800, 330});
        ASSERT_TRUE(game.runUntil([&] { return game.visible("LivesScreen"); }, 12));
        EXPECT_EQ(game.textOf("LivesScreen"), std::to_string(lives - 1));

        game.run(3.5F);
        EXPECT_NEAR(player().cameraTransform->forward().y, 0, 0.001F);
        EXPECT_FALSE(game.visible("Unhide"));
        walkFor(0.5F);
        // In half a second he covers half his walking speed, so he is neither crouching nor held
        // back.
        EXPECT_NEAR(distance(player(), kPlayerStart.at), player().walkSpeed / 2, 0.2F);
        EXPECT_TRUE(game.runUntil([&] { return distance(mother(), kMotherStart.at) > 2; }, 30));
    }
}

TEST_F(Caught, LeavingAHidingPlaceBeforeSheLooksInCostsNoLife) {
    ASSERT_NO_FATAL_FAILURE(hideUnderHerEyes(kHidingPlaces[2]));
    auto& legs = mother().node().require<NavAgent>();
    // Her agent is switched off when she takes up the search by the hiding place, and that is the
    // moment at which he is moved away.
    ASSERT_TRUE(game.runUntil([&] { return !legs.isEnabled(); }));
    put(player(), kHallSouth);
    game.run(10);
    // Finding nobody, she gets her legs back and can go on with her round.
    EXPECT_TRUE(legs.isEnabled());
    EXPECT_FALSE(player().locked);
    EXPECT_EQ(rules().lifeCount, 3);
}

TEST_F(Caught, TheLastLifeEndsTheGame) {
    // Set beforehand, so that the 0 below shows that the game over cleared it.
    kHasSaveGame.set(1);
    rules().lifeCount = 1;
    ASSERT_NO_FATAL_FAILURE(hideUnderHerEyes(kHidingPlaces[2]));
    ASSERT_TRUE(game.runUntil([&] { return game.visible("GameOverPanel"); }, 12));
    EXPECT_EQ(game.played("house/life_lost"), 0);
    EXPECT_EQ(kHasSaveGame.get(), 0);

    game.run(0.5F);
    game.tap("GameOverPanel/Home");
    EXPECT_TRUE(game.reaches("MainMenu", 5));
}

TEST_F(Caught, LeftAloneForTwentyMinutesTheFamilyKeepsItsRounds) {
    // With nobody to chase, whatever happens comes from the routines of the family.
    player().node().setActive(false);
    Enemy& mom = mother();
    const Baby& baby = game.the<Baby>();
    const auto doors = findComponents<Door>();
    std::vector<bool> visited(mom.wayPoints.size());
    Vec3 restingAt = mom.node().position();
    double restingSince = gameTime(), longestRest = 0;
    std::vector<int> openFor(doors.size());
    int longestOpen = 0, babyLegs = 0;

    for (int second = 0; second < 20 * 60; ++second) {
        const std::size_t babyGoal = baby.currentWaypointIndex;
        game.run(1, 1.0F / 20);
        // Adds 1 for a second in which the goal changed, however often it did.
        babyLegs += baby.currentWaypointIndex != babyGoal;
        const Vec3 here = mom.node().position();
        for (std::size_t i = 0; i < visited.size(); ++i) {
            if (glm::distance(here, mom.wayPoints[i]->position()) < 0.5F) visited[i] = true;
        }
        for (std::size_t i = 0; i < doors.size(); ++i) {
            // Counts the seconds in a row at which a door was found not closed, and starts again
            // from 0 when it is shut.
            openFor[i] = doors[i]->state == Door::kClosed ? 0 : openFor[i] + 1;
            longestOpen = std::max(longestOpen, openFor[i]);
        }
        // The resting place moves only when she is more than 1 away from it, so small shifts still
        // count as rest: at 0.6 the clock runs on, at 1.1 it starts afresh.
        if (glm::distance(here, restingAt) > 1) {
            restingAt = here;
            restingSince = gameTime();
        }
        longestRest = std::max(longestRest, gameTime() - restingSince);
    }

    // The first waypoint is left out and need not be visited.
    EXPECT_THAT(std::vector(visited.begin() + 1, visited.end()), testing::Each(true));
    EXPECT_LT(longestRest, 25);
    EXPECT_GE(game.played("mother/laundry"), 9);
    // The time may run out between the laundry and the kitchen, so the kitchen may be one behind.
    EXPECT_GE(game.played("mother/kitchen"), game.played("mother/laundry") - 1);
    EXPECT_GT(game.played("house/door_open"), 40);
    EXPECT_LE(longestOpen, 3);
    EXPECT_GT(babyLegs, 100);
}

}  // namespace
}  // namespace blorvik
