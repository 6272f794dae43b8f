/*
 * Lets the rivals loose on the player and checks what their thefts, blows and locked gates leave
 * behind, on screen and in the saved slots. The shorter tests set up one situation, often by
 * placing chosen rivals with release(), and run the game until something happens or a time limit
 * passes. Where a result must last, the game is launched or restarted and looked at again.
 * LongPlay instead acts at random from a fixed seed, and while it walks or waits it keeps checking
 * that no rival is stuck and no creature lost.
 */
#include <set>

#include "content/steal/layout.h"
#include "engine/core/random.h"
#include "engine/nav/nav_agent.h"
#include "frontend/characters/item_set.h"
#include "steal/player/weapons.h"
#include "steal/world_mode.h"
#include "support/rivals_fixture.h"

namespace blorvik {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Seconds per frame for the long waits: 600 s then take 12,000 frames.
constexpr float kCoarseFrame = 0.05F;

class RivalsPlaythrough : public RivalsFixture {
protected:
    // Gives the first rival that is robbing the player, or null if none is. The answer changes as
    // the game runs, so a test that needs the same thief later has to keep hold of him.
    AIStealingSystem* robber() {
        for (AIPlayer* rival : rivals()) {
            if (thiefOf(*rival).isRobbingPlayer()) return &thiefOf(*rival);
        }
        return nullptr;
    }

    /// Pushes the joystick straight ahead, whatever is in the way.
    void walkStraight(float yaw, float seconds) {
        // The joystick pushes in the direction that the camera faces, so the camera has to be
        // turned first.
        play.turnCameraTo(yaw);
        game.keyDown(Hotkey::Up);
        game.run(seconds);
        game.keyUp(Hotkey::Up);
        game.run(0.3F);
    }

    std::vector<std::string> weaponsInHand() {
        std::vector<std::string> names;
        for (Node* weapon : play.player().getInChildren<CharacterStuffHandler>()->Weapons) {
            // Lists what is active and not just the first find, so two weapons shown at once would
            // fail the comparisons.
            if (weapon->isActive()) names.push_back(weapon->name());
        }
        return names;
    }
};

TEST_F(RivalsPlaythrough, AThiefWhoIsHitOnTheWayHomeGivesTheCreatureBack) {
    stockBase(1);
    play.startWithRivals();
    // Kept so that the slot can later be checked for this very creature and not just one of its
    // kind.
    const Ref<BlorvikCharacter> creature = play.inSlot(0);

    ASSERT_TRUE(game.runUntil([&] { return robber(); }, 600, kCoarseFrame));
    AIStealingSystem& thief = *robber();
    // The others are removed only now, because it was open until the theft which of them would be
    // the robber.
    keepOnly(*thief.AIPlayer);
    EXPECT_EQ(thief.carried(), creature);
    // The slot is cleared in the save as soon as the creature is taken, not when the thief gets
    // home.
    EXPECT_THAT(savedSlots(), IsEmpty());
    EXPECT_TRUE(game.visible("StealingWarning"));
    EXPECT_GT(game.played("steal/warning"), 0);

    Node& rival = thief.AIPlayer->node();
    // Serves as the walk's stop condition and does the fighting as well: it swings whenever he is
    // within 1.8 units, and ends the walk once he has dropped the creature.
    const auto batHim = [&] {
        if (distanceToPlayer(rival) < 1.8F) game.tap("Swing");
        return !thief.carried();
    };
    ASSERT_TRUE(play.walkUntil([&] { return rival.position(); }, batHim));
    // This holds only shortly after the blow, so it comes before anything that lets the game run
    // on.
    EXPECT_GT(rival.position().y, 0.5F) << "the bat throws it into the air";
    EXPECT_EQ(play.inSlot(0), creature);
    EXPECT_FALSE(game.visible("StealingWarning"));
    // After his flight he must be back on the navigation mesh, without which an agent cannot find
    // a path.
    EXPECT_TRUE(game.runUntil([&] { return thief.agent->isOnMesh(); }, 1.5F));

    // The new launch has only the save to go by, so this shows that the return of the creature was
    // recorded too.
    game.kill();
    game.launch();
    play.start();
    ASSERT_TRUE(play.inSlot(0));
    EXPECT_TRUE(play.inSlot(0)->isOwned);
}

TEST_F(RivalsPlaythrough, TheLockedGateKeepsRivalsOutForNinetySeconds) {
    stockBase(3);
    play.start();
    // In the gate's own axes negative z is inside the base and positive z outside, where the
    // rivals are released.
    ASSERT_TRUE(play.walkTo(layout::kPlayerBase.gate.toWorld({0, 0, -2})));
    game.tap("LockBase");
    const double lockedAt = gameTime();

    // The player waits just inside, so that those outside keep trying.
    for (int i = 0; i < 4; ++i) release(i, layout::kPlayerBase.gate.toWorld({4 * i - 6, 0, 5}));
    ASSERT_TRUE(game.runUntil([&] { return robber(); }, 100, kCoarseFrame));
    // Allows 90 to 94 s: no theft before the ninety seconds are up, and up to four more for the
    // first rival to run in.
    EXPECT_NEAR(gameTime() - lockedAt, 92, 2);
}

TEST_F(RivalsPlaythrough, AnAdOpensARivalsBaseForAHundredSeconds) {
    play.start();
    AIBase& base = *rival(1).AIBase;
    const layout::Spot gate = layout::kRivalBases[1].gate;
    BlorvikCharacter& prize = display(1, 0);

    ASSERT_TRUE(play.walkTo(gate.toWorld({0, 0, 1.5})));
    // Half a turn from the gate's own yaw faces into the base, so the player pushes against the
    // bars for a second.
    walkStraight(gate.yaw + 180, 1);
    // The button is hidden inside a rival's base, as seen after the theft below, so its being
    // there means that the player is still outside.
    EXPECT_TRUE(game.visible("BackToHome")) << "the bars should have kept the player out";
    game.tap("UnlockBase");
    game.leaveAd();
    EXPECT_TRUE(base.isLocked());

    game.waitForAds();
    game.tap("UnlockBase");
    game.watchAd();
    const double openedAt = gameTime();
    EXPECT_EQ(base.LeftovertimerText->text(), "Auto Lock IN: 100s");
    EXPECT_FALSE(game.visible("UnlockBase"));
    ASSERT_TRUE(play.steal(prize));
    EXPECT_FALSE(game.visible("BackToHome"));

    // The player lingers until the bars are back, and can still leave.
    ASSERT_TRUE(game.runUntil([&] { return base.isLocked(); }, 100, kCoarseFrame));
    // The tolerance of 0.2 s is four coarse frames.
    EXPECT_NEAR(gameTime() - openedAt, 100, 0.2);
    EXPECT_EQ(base.LeftovertimerText->text(), "");
    ASSERT_TRUE(play.walkHome());
    EXPECT_TRUE(game.visible("BackToHome"));
    EXPECT_EQ(play.inSlot(0), &prize);
    EXPECT_THAT(savedSlots(), ElementsAre(0));
    // The bars now stop the player from coming in again, though they let him out.
    EXPECT_FALSE(play.walkTo(gate.toWorld({0, 0, -2}), 0.5F, 12));
    EXPECT_TRUE(game.canTap("UnlockBase"));

    // The countdown can be started again, and a running one is left alone.
    for (const char* shown : {"Auto Lock IN: 98s", "Auto Lock IN: 95s"}) {
        // The label rounds up. After 2.75 s, 97.25 s are left and it shows 98; after 5.5 s, 94.5
        // are left and it shows 95. Had the second call begun afresh, it would show 98 again.
        base.StartAutoUnlockIfNeeded();
        game.run(2.75F);
        EXPECT_EQ(base.LeftovertimerText->text(), shown);
    }
}

TEST_F(RivalsPlaythrough, ARivalsBlowSendsTheCarriedCreatureBack) {
    play.start();
    BlorvikCharacter& creature = play.nearestOnAvenue();
    // Noted before the theft, as the creature's position changes once it is carried.
    const Vec3 pedestal = creature.node().position();
    ASSERT_TRUE(play.steal(creature));
    ASSERT_TRUE(play.walkTo(Vec3{0, 0, 2}));

    release(1, Vec3{0, 0, 12});
    ASSERT_TRUE(game.runUntil([&] { return !play.carried(); }));
    EXPECT_LT(glm::distance(creature.node().position(), pedestal), 0.01F);
    EXPECT_TRUE(isStunned());
    // Exactly one punch: the rival must not go on hitting a player who is already stunned.
    EXPECT_EQ(game.played("steal/punch"), 1);
    EXPECT_TRUE(game.visible("Player/Bonk"));
}

TEST_F(RivalsPlaythrough, ALookDragCutShortByABlowTurnsTheCameraNoFurther) {
    play.start();
    ASSERT_TRUE(play.walkTo(Vec3{0, 0, 10}));
    release(1, play.player().position() + Vec3{0, 0, 0.8});
    Vec2 finger = game.pixelOf("LookPad");
    game.touchDown(finger);
    // The condition also moves the finger, by four pixels each time it is asked, so the drag is
    // still under way when the blow lands.
    const auto dragUntilHit = [&] {
        finger.x += 4;
        game.touchMove(finger);
        return isStunned();
    };
    ASSERT_TRUE(game.runUntil(dragUntilHit, 12));
    game.touchUp(finger);
    game.step();

    const Node& orbit = *play.player().require<ThirdPersonController>().CameraTarget;
    // Adds up the size of each frame's turn, so that swinging one way and back does not cancel
    // out. deltaAngle() keeps a step across the full circle from counting as a whole turn.
    float turned = 0;
    for (int frame = 0; frame < 180; ++frame) {
        const float yaw = orbit.yaw();
        game.step();
        turned += std::abs(deltaAngle(yaw, orbit.yaw()));
    }
    // The stun must outlast the measurement, or part of it would say nothing about a stunned
    // player.
    EXPECT_TRUE(isStunned());
    EXPECT_LT(turned, 0.01F) << "degrees in the three seconds after the finger let go";
}

TEST_F(RivalsPlaythrough, AWeaponWonWithAnAdStaysInTheBag) {
    play.start();
    EXPECT_THAT(weaponsInHand(), ElementsAre("Bat"));
    bool strayRewardPaid = false;
    // Hooks an unrelated listener onto the HUD's button before the pickup makes its offer. The ad
    // for the axe must not set it off as well.
    hud().RewardAdButton->onClick.add(Action::unowned([&] { strayRewardPaid = true; }));

    ASSERT_TRUE(play.walkTo(game.node("Pickup Axe")));
    game.tap("RewardAd");
    game.watchAd();
    EXPECT_FALSE(strayRewardPaid);
    EXPECT_FALSE(game.visible("RewardAd"));
    EXPECT_THAT(weaponsInHand(), ElementsAre("Axe"));
    // Gives the button time to come back, which it would if the pickup were still making its
    // offer.
    game.run(0.5F);
    EXPECT_FALSE(game.visible("RewardAd"));
    EXPECT_FALSE(sceneGraph().root().find("Pickup Axe"));

    game.kill();
    game.launch();
    play.start();
    EXPECT_FALSE(game.visible("Pickup Axe"));
    EXPECT_TRUE(game.visible("Pickup Spear"));
    EXPECT_THAT(weaponsInHand(), ElementsAre("Axe"));
    // From here on the count of sounds covers only the switch made in the bag.
    game.clearSounds();
    game.tap("Bag");
    game.run(0.5F);
    EXPECT_TRUE(game.canTap("BagWindow/Axe"));
    EXPECT_FALSE(game.canTap("BagWindow/Spear"));
    game.tap("BagWindow/Bat");
    EXPECT_THAT(weaponsInHand(), ElementsAre("Bat"));
    EXPECT_EQ(game.played("steal/switch"), 1);
}

TEST_F(RivalsPlaythrough, InTheCarsModeRivalsKeepAndStealCars) {
    kSelectedMode.set(static_cast<int>(WorldMode::Cars));
    // This is a creature of the other modes and not a car. It has to come through the theft of the
    // car at the end.
    stockBase(1);
    play.start();
    // Each appearance of a rival puts up to two more on display.
    for (int i = 0; i < 30; ++i) rival(0).node().setActive(true).setActive(false);
    // Thirty appearances are plenty to fill the first place, which is why it is used without a
    // test. The loop leaves the rival inactive, so he is not there to defend the car.
    BlorvikCharacter& car = *rival(0).MyblorvikChar[0]->getInChildren<BlorvikCharacter>();
    // Copied, because the car itself does not outlive the restart.
    const std::string kind = car.characterName;
    ASSERT_TRUE(play.steal(car));
    ASSERT_TRUE(play.walkHome());

    game.restart();
    play.start();
    ASSERT_TRUE(play.inSlot(0));
    EXPECT_EQ(play.inSlot(0)->characterName, kind);
    release(1, play.player().position() + kForward * 8.0F);
    ASSERT_TRUE(game.runUntil([&] { return robber(); }));
    EXPECT_THAT(savedSlots(), IsEmpty());
    EXPECT_TRUE(playerBase()->isBasedHaveanyCharacter()) << "the creature of the other modes is not touched";
}

TEST(RivalsTuning, ANewPlayerHasPeaceAtFirstAndAnUnlockedBaseIsSoonRobbed) {
    int robbed = 0;
    for (const int seed : {1, 2, 3, 4, 5, 6}) {
        SCOPED_TRACE(seed);
        // Each seed gets a game of its own, so the six runs do not affect each other.
        Harness game(seed);
        StealPlay play{game};
        kRemoveAds.set(1);
        play.startWithRivals();
        ASSERT_TRUE(play.steal(play.nearestOnAvenue()));
        ASSERT_TRUE(play.walkHome());
        EXPECT_EQ(game.logged("Player Hit!"), 0);
        // Adds 1 if a theft began within 300 s and 0 if not; four of the six runs are enough.
        robbed += game.runUntil([&] { return game.visible("StealingWarning"); }, 300, kCoarseFrame);
    }
    EXPECT_GE(robbed, 4) << "rivals wander at random, but five minutes should nearly always do";
}

TEST_F(RivalsPlaythrough, ThePlayerGetsAwayFromAllFourRivalsTakingTurns) {
    play.start();
    ASSERT_TRUE(play.walkTo(Vec3{0, 0, 10}));
    // The worst case: their blows are spread evenly over the ten seconds that each rests.
    for (int i = 0; i < 4; ++i) {
        release(i, play.player().position() + Vec3{0, 0, 0.8});
        game.run(2.5F);
    }
    // One more full rest for each rival, so the player sets off with their blows still coming in
    // turn.
    game.run(10);
    ASSERT_GE(game.logged("Player Hit!"), 4);
    EXPECT_TRUE(play.walkTo(layout::kPlayerStart.at, 0.5F, 20));
}

TEST_F(RivalsPlaythrough, APlayerWhoWalksOnLeavesEvenTheFastestChaserBehind) {
    play.start();
    const Vec3 start{0, 0, -8};
    ASSERT_TRUE(play.walkTo(start));
    const auto speed = [](const AIPlayer* rival) { return rival->node().require<NavAgent>().speed; };
    // The position in the list is needed rather than the rival, because release() takes an index.
    const int fastest = static_cast<int>(std::ranges::max_element(rivals(), {}, speed) - rivals().begin());
    AIPlayer& chaser = *release(fastest, start - kForward * 1.5F).AIPlayer;
    // One frame for the rival to notice the player and change state.
    game.step();
    ASSERT_EQ(chaser.state(), AIPlayer::AIState::Chase);

    // Up the carpet, as from the first creatures to the last.
    const auto lost = [&] { return chaser.state() == AIPlayer::AIState::Patrol; };
    // The goal lies 32 units up the carpet, from z = -8 to 24, but the chaser has to give up
    // before the player has gone 25.
    ASSERT_TRUE(play.walkUntil([] { return Vec3{0, 0, 24}; }, lost));
    EXPECT_LT(glm::distance(play.player().position(), start), 25);
    EXPECT_EQ(game.logged("Player Hit!"), 0);
}

/// Half an hour in which the player steals, raids, sells, locks, swings and idles at random.
class LongPlay : public RivalsPlaythrough {
protected:
    static constexpr float kLongestTheft = 150;  ///< Seconds: a walk there and back, and a wait behind the locked gate.
    // Longer than the ninety seconds of a locked gate, so a rival who waits outside one does not
    // count as stuck.
    static constexpr float kLongestStandstill = 95;
    static constexpr float kLongestKnockOut = 6;  ///< Several blows in a row.

    // Each time is the last moment at which all was well. A check fails once too much time has
    // passed since then.
    struct Watch {
        Vec3 lastPlace{0};
        double movedAt = 0;
        double idleAt = 0;  ///< When it last was not stealing.
        double onMeshAt = 0;
    };

    void checkRival(AIPlayer& rival, Watch& watch) {
        const AIStealingSystem& thief = thiefOf(rival);
        const Vec3 place = rival.node().position();
        const double now = gameTime();
        // The distance is taken from the last place noted, not from the last check, so trembling
        // on the spot does not count as moving while a slow walk adds up. A rival near the player
        // may stand still.
        if (glm::distance(place, watch.lastPlace) > 1 || distanceToPlayer(rival.node()) <= rival.chaseRadius) {
            watch.lastPlace = place;
            watch.movedAt = now;
        }
        if (!thief.IsStealing() && !thief.carried()) watch.idleAt = now;
        if (thief.agent->isOnMesh()) watch.onMeshAt = now;
        ASSERT_LT(now - watch.movedAt, kLongestStandstill) << rival.node().name() << " is stuck";
        ASSERT_LT(now - watch.idleAt, kLongestTheft) << rival.node().name() << " never finishes its theft";
        ASSERT_LT(now - watch.onMeshAt, kLongestKnockOut) << rival.node().name() << " is off the mesh";
        // The hands must hold just what the thief says he carries: one child or none, and that
        // same creature.
        ASSERT_EQ(thief.BlorvikPickPos->childCount(), thief.carried() ? 1 : 0);
        ASSERT_EQ(thief.BlorvikPickPos->getInChildren<BlorvikCharacter>(), thief.carried());
    }

    /// Whatever has once stood in a base is from then on in exactly one slot or pair of hands, unless it was sold.
    void checkCreatures() {
        std::vector<Node*> places;
        for (Node* slot : playerBase()->BlorvikCharSlot) places.push_back(slot);
        for (AIPlayer* rival : rivals()) {
            places.insert(places.end(), rival->MyblorvikChar.begin(), rival->MyblorvikChar.end());
            places.push_back(thiefOf(*rival).BlorvikPickPos);
        }
        // The player's hands are not among the places, so what they carry goes in first. If that
        // is null it does no harm, as a null in the tracked list is passed over below.
        std::set<const BlorvikCharacter*> found{play.carried()};
        for (Node* place : places) {
            // An inactive place is not searched, so a tracked creature left in one would be
            // reported as lost.
            if (!place->isActiveInHierarchy()) continue;
            const auto held = place->getAllInChildren<BlorvikCharacter>();
            ASSERT_LE(held.size(), 1U) << place->path();
            if (held.empty()) continue;
            found.insert(held[0]);
            if (std::ranges::find(tracked_, held[0]) == tracked_.end()) tracked_.push_back(held[0]);
        }
        // A creature that is gone or being destroyed was sold and passes. The message can use the
        // pointer freely, as it is built only on failure, when the pointer is not null.
        for (const BlorvikCharacter* creature : tracked_) {
            ASSERT_TRUE(!creature || found.contains(creature) || creature->node().isDestroying())
                << creature->node().path() << " is lost";
        }
        // Checks both ways: no theft without the warning, and no warning once the theft is over.
        ASSERT_EQ(game.visible("StealingWarning"), robber() != nullptr);
    }

    void checkRecords() {
        // Filled in ascending order, as the comparison with the saved slots also covers their
        // order.
        std::vector<int> occupied;
        for (int i = 0; i < std::ssize(playerBase()->BlorvikCharSlot); ++i) {
            if (play.inSlot(i)) occupied.push_back(i);
        }
        EXPECT_EQ(savedSlots(), occupied);
    }

    /// True once something has failed, which ends the walk or wait.
    bool watch() {
        // Asked every frame, but looks only four times a second. In between it answers false, so a
        // failure ends the walk at the next look.
        if (gameTime() < nextCheck_) return false;
        nextCheck_ = gameTime() + 0.25;
        for (int i = 0; i < 4; ++i) checkRival(rival(i), watches_[i]);
        checkCreatures();
        // Covers the whole test so far, including an ASSERT in the helpers above, which by itself
        // only leaves the helper.
        return HasFailure();
    }

    void walkTo(const std::function<Vec3()>& goal, float within) {
        const auto done = [&] { return watch() || glm::distance(play.player().position(), goal()) < within; };
        // Not arriving is no failure here, since a locked gate or a blow may well prevent it. The
        // limit keeps one such walk from using up the half hour.
        std::ignore = play.walkUntil(goal, done, 20);
    }
    void walkTo(Vec3 goal) {
        walkTo([goal] { return goal; }, 0.7F);
    }
    bool tapIfOffered(const char* button) {
        const bool offered = game.canTap(button);
        if (offered) game.tap(button);
        return offered;
    }
    // The player goes home only if something was stolen, and otherwise stays for the next action.
    void fetch(Vec3 place) {
        walkTo(place);
        // A creature that is sent back to a full base stays where it was dropped, so the player leaves some room.
        if (savedSlots().size() < 12 && tapIfOffered("Steal")) walkTo(layout::kPlayerStart.at);
    }

    /// The way may lead over a pad that opens a window or an ad.
    void dismissWindows() {
        // The ad goes first. If Swing still cannot be tapped, a window is taken to be covering it,
        // and only then is Escape pressed.
        game.closeAd();
        if (!game.canTap("Swing")) game.pressKey(Hotkey::Escape);
    }

    void doSomething() {
        dismissWindows();
        AIPlayer& other = rival(dice_.nextInt(0, 4));
        // The upper bound is exclusive. During a theft two rolls in three go straight to the
        // chase, case 5; the third rolls among all six, which makes 13 in 18 for the chase.
        switch (robber() && dice_.nextInt(0, 3) > 0 ? 5 : dice_.nextInt(0, 6)) {
            case 0: return fetch(play.nearestOnAvenue().node().position());
            case 1:
                walkTo(other.AIBase->node().toWorld({0, 0, 1.5}));
                if (tapIfOffered("UnlockBase")) game.watchAd();
                return fetch(other.MyblorvikChar[dice_.nextInt(0, 4)]->position());
            case 2:
                // Only the first three slots are visited, so selling cannot empty the base.
                walkTo(playerBase()->BlorvikCharSlot[dice_.nextInt(0, 3)]->position());
                std::ignore = tapIfOffered("Sell");
                return;
            case 3:
                walkTo(layout::kPlayerBase.gate.at);
                // The roll comes first, so the gate is locked on only one visit in four and
                // thieves keep getting their chance.
                std::ignore = dice_.nextInt(0, 4) == 0 && tapIfOffered("LockBase");
                return;
            case 4:
                // Waits 5 to 60 s, but a theft ends it early, so that the next action can be the
                // chase.
                std::ignore = game.runUntil([&] { return watch() || robber(); }, dice_.nextFloat(5, 60), kCoarseFrame);
                return;
            default:
                // Chosen once: the player keeps after the same rival even if he loses the creature
                // on the way.
                Node& target = robber() ? robber()->AIPlayer->node() : other.node();
                walkTo([&] { return target.position(); }, 1.2F);
                std::ignore = tapIfOffered("Swing");
        }
    }

private:
    // The fixed seed gives the same series of rolls in each run.
    RandomStream dice_{7};
    std::array<Watch, 4> watches_;
    // Creatures that have been seen in a base or in a rival's hands. None is taken off the list,
    // so it has to cope with those sold since.
    std::vector<Ref<BlorvikCharacter>> tracked_;
    double nextCheck_ = 0;
};

TEST_F(LongPlay, NoRivalGetsStuckAndNoCreatureIsLostOrDoubled) {
    stockBase(8);
    play.startWithRivals();
    // 1800 s of game time, not of waiting. A failure ends the loop early, so that later actions do
    // not bury the first message.
    while (gameTime() < 30 * 60 && !HasFailure()) {
        doSomething();
        // Done between actions and not in watch(), so the save is compared once each action is
        // over.
        checkRecords();
    }
    EXPECT_GT(game.played("steal/warning"), 10) << "too few thefts to prove anything";
}

}  // namespace
}  // namespace blorvik
