/*
 * Sets rivals loose near the player or a base and checks how they chase, strike, steal and carry,
 * and how the weapon bag picks a weapon. SetUp gives the player one creature and parks him far
 * off; a test then places him with movePlayer and a rival with release, and waits on conditions
 * with a time limit, since the rivals walk by themselves. A theft runs from IsStealing through
 * carried to a slot, and savedSlots shows what the player's store holds meanwhile.
 */
#include "content/steal/layout.h"
#include "engine/anim/animator.h"
#include "engine/nav/nav_agent.h"
#include "steal/player/hit_handler.h"
#include "steal/player/weapons.h"
#include "support/rivals_fixture.h"

namespace blorvik {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using State = AIPlayer::AIState;

const Vec3 kCarpet{0, 0, 5};
const Vec3 kFarAway{28, 0, 38};
// A little way along the gate's own negative z. Here the player banks what he carries and a rival
// is drawn into a theft.
const Vec3 kInPlayersGate = layout::kPlayerBase.gate.toWorld({0, 0, -1.5});

Vec3 inRivalBase(int index) {
    return layout::kRivalBases[index].gate.toWorld({0, 0, -0.5});
}

class Rivals : public RivalsFixture {
protected:
    /// With one creature in the player's base, the open base open, and the rivals away.
    void SetUp() override {
        // The base is stocked before the scene starts, and the creature is fetched only after 1.1
        // s of play, when it stands in its slot.
        stockBase(1);
        play.start();
        game.run(1.1F);
        creature = play.inSlot(0);
        movePlayer(kFarAway);
    }

    void movePlayer(Vec3 place) {
        play.player().setPosition(place);
        // The short run lets contacts and states react to the new place, so callers can check them
        // at once.
        game.run(0.1F);
    }
    bool picksUp(const AIStealingSystem& thief) {
        return game.runUntil([&] { return thief.carried(); }, 30);
    }
    // Also true before a theft has begun and after one is given up, so callers first wait for the
    // theft to start and afterwards check where the creature is.
    bool finishes(const AIStealingSystem& thief) {
        return game.runUntil([&] { return !thief.IsStealing(); }, 40);
    }
    void playerSteals(BlorvikCharacter& prize) {
        movePlayer(prize.node().position());
        game.tap("Steal");
    }
    void lockGate() { hud().MybaseLocked->onClick(); }

    // Outlives changes of slot and carrier, so a test can follow the creature wherever it goes.
    Ref<BlorvikCharacter> creature;
};

TEST_F(Rivals, ChaseThePlayerWhoComesNearAndRestAfterAMissedSwing) {
    movePlayer(kCarpet);
    // At about 12.5 m the rival keeps patrolling; the player's step of 1 m towards it brings him
    // within its chase radius.
    release(1, kCarpet + kForward * 12.5F);
    game.run(0.5F);
    EXPECT_EQ(rival(1).state(), State::Patrol);
    movePlayer(kCarpet + kForward);
    EXPECT_EQ(rival(1).state(), State::Chase);

    ASSERT_TRUE(game.runUntil([&] { return game.logged("attack") == 1; }));
    const double swungAt = gameTime();
    // The swing has begun but not yet landed, so moving away now makes it miss.
    movePlayer(kCarpet - kForward * 4.0F);
    ASSERT_TRUE(game.runUntil([&] { return isStunned(); }, 12));
    EXPECT_EQ(game.logged("Attack missed! Player out of range."), 1);
    // The stun marks the first blow that lands, so 10.5 s covers the missed swing, the rest after
    // it and the second attack.
    EXPECT_NEAR(gameTime() - swungAt, 10.5, 0.1);

    movePlayer(kFarAway);
    EXPECT_EQ(rival(1).state(), State::Patrol);
}

TEST_F(Rivals, RunHomeWhenTheirOpenBaseIsEntered) {
    for (const int index : {0, 1}) {
        release(index, kCarpet);
        game.step();
        movePlayer(inRivalBase(index));
    }
    // The player is already in the other base by now, so the alert has to outlast his leaving this
    // one.
    EXPECT_EQ(rival(0).state(), State::BaseLockAlert);
    EXPECT_NE(rival(1).state(), State::BaseLockAlert) << "its base is locked";
    movePlayer(kFarAway);
    ASSERT_TRUE(game.runUntil([&] { return rival(0).state() == State::Patrol; }, 20));
    // Patrol resumes only near the lock, which shows that the rival really ran home and did not
    // just drop the alert.
    EXPECT_LT(glm::distance(rival(0).node().position(), rival(0).BaseLockPos->position()), 1);
}

TEST_F(Rivals, OneSwingOfThePlayerHitsOneOfThem) {
    movePlayer(kCarpet);
    // One stands on each side at the same distance, so a swing that struck everything in reach
    // would log two hits.
    release(1, kCarpet + kForward * 1.5F);
    release(2, kCarpet - kForward * 1.5F);
    game.run(0.1F);
    EXPECT_EQ(game.logged("AI TakeHit called!"), 0);
    game.tap("Swing");
    game.run(0.9F);
    EXPECT_EQ(game.logged("AI TakeHit called!"), 1);
}

TEST_F(Rivals, ABlowPushesThePlayerAwayAndASecondOneRestartsTheStun) {
    movePlayer(kCarpet);
    auto& handler = play.player().require<PlayerHitHandler>();
    handler.ApplyHit(kCarpet + kForward);  // From where the player faces.
    // Up stays held throughout, so any walking during the stun would show as a gain in z. Instead
    // he ends 0.9 m behind the carpet point.
    game.keyDown(Hotkey::Up);
    game.run(1);
    EXPECT_NEAR(play.player().position().z, kCarpet.z - 0.9, 0.06);

    const Vec3 before = play.player().position();
    const double struckAt = gameTime();
    // A blow from straight above has no horizontal direction, so he stays where he is and only the
    // stun is tested.
    handler.ApplyHit(before + kUp);
    ASSERT_TRUE(game.runUntil([&] { return !isStunned(); }));
    // The first blow fell 1 s earlier. Had its stun simply run on, he would be free about 1 s
    // sooner than 3.3 s after this one.
    EXPECT_NEAR(gameTime() - struckAt, 3.3, 0.05);
    EXPECT_LT(glm::distance(play.player().position(), before), 0.01F);
}

TEST_F(Rivals, CarryTheirLootIntoASlotEvenWhenTheirOwnBaseIsOpen) {
    AIStealingSystem& thief = release(0, kInPlayersGate);
    const BlorvikCharacter& onDisplay = display(0, 0);
    ASSERT_TRUE(picksUp(thief));
    ASSERT_TRUE(finishes(thief));
    // Slot 0 is taken by the creature on display, so the loot goes into slot 1 and the display
    // stays untouched.
    EXPECT_EQ(creature->node().parent(), rival(0).MyblorvikChar[1]);
    EXPECT_EQ(onDisplay.node().parent(), rival(0).MyblorvikChar[0]);
    EXPECT_FALSE(creature->isOwned);
    EXPECT_FALSE(game.visible("StealingWarning"));
    EXPECT_THAT(savedSlots(), IsEmpty());

    // The theft works in reverse too: the player takes his creature back, and it is saved again in
    // slot 0 once he is through the gate.
    playerSteals(*creature);
    movePlayer(kInPlayersGate);
    EXPECT_THAT(savedSlots(), ElementsAre(0));
}

TEST_F(Rivals, HaveRoomAgainOnlyOnceWhatWasTakenFromThemHasANewHome) {
    AIStealingSystem& thief = release(1, kCarpet);
    BlorvikCharacter& prize = display(1, 0);
    // With a single slot, already filled by the prize, the rival's base counts as full.
    rival(1).MyblorvikChar.resize(1);
    const auto isTempted = [&] {
        movePlayer(kFarAway);
        // The rival is first put outside and then into the gate, so that each call is a fresh
        // entry that can start a theft.
        for (const Vec3 place : {kCarpet, kInPlayersGate}) {
            rival(1).node().setPosition(place);
            game.run(0.1F);
        }
        return thief.IsStealing();
    };
    EXPECT_FALSE(isTempted());
    playerSteals(prize);
    // The prize is in the player's hands but has no new slot yet, so its old place is still not
    // free.
    EXPECT_FALSE(isTempted());
    // Coming to his start puts the prize into the player's own base, and only that frees the
    // rival's slot.
    movePlayer(layout::kPlayerStart.at);
    EXPECT_TRUE(isTempted());

    ASSERT_TRUE(finishes(thief));
    EXPECT_EQ(creature->node().parent(), rival(1).MyblorvikChar[0]);
    EXPECT_TRUE(creature->node().isActiveInHierarchy());
}

TEST_F(Rivals, GiveUpWhenTheGateLocksBeforeTheyReachTheCreature) {
    AIStealingSystem& thief = release(1, kInPlayersGate);
    ASSERT_TRUE(game.runUntil([&] { return thief.IsStealing(); }));
    lockGate();
    game.run(1);
    EXPECT_FALSE(thief.IsStealing());
    // A path left over would walk the rival on to a creature that it has given up.
    EXPECT_FALSE(thief.agent->hasPath());
    EXPECT_EQ(play.inSlot(0), creature);
}

TEST_F(Rivals, WaitWithTheirLootBehindTheLockedGate) {
    AIStealingSystem& thief = release(1, kInPlayersGate);
    ASSERT_TRUE(picksUp(thief));
    lockGate();
    // A locked gate opens again after 90 s, so at 89 s the rival must still be on the inner side,
    // loot in hand.
    game.run(89, 0.05F);
    EXPECT_LT(rival(1).node().position().z, layout::kPlayerBase.gate.at.z);
    ASSERT_TRUE(finishes(thief));
    EXPECT_EQ(creature->node().parent(), rival(1).MyblorvikChar[0]);
}

TEST_F(Rivals, ComeAwayEmptyHandedWhenTheCreatureIsSoldInTheFrameTheyReachIt) {
    AIStealingSystem& thief = release(1, kInPlayersGate);
    ASSERT_TRUE(game.runUntil([&] { return thief.IsStealing(); }));
    // Rival and sale meet before the next frame runs, so the theft finds its target already gone.
    rival(1).node().setPosition(creature->node().position());
    creature->Sell();
    game.run(0.1F);
    EXPECT_FALSE(thief.IsStealing());
    EXPECT_FALSE(thief.animator->getBool("IsPicked"));
    EXPECT_FALSE(game.visible("StealingWarning"));
    EXPECT_THAT(savedSlots(), IsEmpty());
}

TEST_F(Rivals, TakeTheSellButtonAlongWithTheCreature) {
    movePlayer(creature->node().position());
    ASSERT_TRUE(game.visible("Sell"));
    // From the gate, and from so near that the theft happens within the contact that starts it.
    for (const Vec3 start : {kInPlayersGate, creature->node().position()}) {
        // Switching the rival off first lets the second round start afresh from the other place.
        rival(1).node().setActive(false);
        AIStealingSystem& thief = release(1, start);
        ASSERT_TRUE(picksUp(thief));
        EXPECT_FALSE(game.visible("Sell"));
        thief.OnAIHitWhileCarrying();
        game.run(0.1F);
        // The hit sends the creature back to its slot. The player has not moved from there, so the
        // button has to return without a new contact.
        EXPECT_TRUE(game.visible("Sell"));
    }
}

TEST_F(Rivals, TakeACreatureOutOfEachOthersHands) {
    AIStealingSystem& slow = release(1, kInPlayersGate);
    AIStealingSystem& quick = release(3, layout::kPlayerBase.gate.toWorld({7, 0, -16}));
    // The first thief must still be on its way out when the second arrives, so it is slowed down
    // after release.
    slow.agent->speed = 2;
    ASSERT_TRUE(picksUp(slow));
    ASSERT_TRUE(picksUp(quick));
    EXPECT_FALSE(slow.carried());
    EXPECT_FALSE(slow.animator->getBool("IsPicked"));

    // The one who lost it can no longer send it back.
    slow.OnAIHitWhileCarrying();
    // The warning belongs to the creature and not to the thief: the second rival is still carrying
    // it off.
    EXPECT_TRUE(game.visible("StealingWarning"));
    ASSERT_TRUE(finishes(quick));
    EXPECT_EQ(creature->node().parent(), rival(3).MyblorvikChar[0]);
    EXPECT_THAT(savedSlots(), IsEmpty());
}

TEST_F(RivalsFixture, ACreatureDroppedBesideAFullBaseCanBePickedUpWhereItLies) {
    // Uses the plain fixture, because the SetUp of Rivals would stock a single creature. Here
    // every slot has to be taken, so that the thief's own leaves the only gap.
    stockBase(20);
    play.start();
    AIStealingSystem& thief = release(1, kInPlayersGate);
    ASSERT_TRUE(game.runUntil([&] { return thief.carried(); }, 30));
    // Kept apart, since the thief's carried() is empty once it has been hit.
    const Ref<BlorvikCharacter> dropped = thief.carried();

    // The player fills the slot that it came from, and then hits the thief in the yard.
    BlorvikCharacter& another = play.nearestOnAvenue();
    play.player().setPosition(another.node().position());
    game.run(0.1F);
    game.tap("Steal");
    play.player().setPosition(kInPlayersGate);
    game.run(0.1F);
    // Empty hands show that the new creature was banked, which closes the gap.
    ASSERT_FALSE(play.carried());
    play.player().setPosition(rival(1).node().position() - kForward);
    game.tap("Swing");
    ASSERT_TRUE(game.runUntil([&] { return !thief.carried(); }, 2));
    // With its slot refilled, the creature has no parent and lies in the yard. It is within 4 m of
    // the one in slot 0, so the button has to choose the right one.
    ASSERT_FALSE(dropped->node().parent());
    ASSERT_LT(glm::distance(dropped->node().position(), play.inSlot(0)->node().position()), 4);

    ASSERT_TRUE(play.walkTo(dropped->node()));
    ASSERT_TRUE(game.canTap("Steal"));
    game.tap("Steal");
    EXPECT_EQ(play.carried(), dropped);
}

/// A rival is after a creature of the open base, and the player gets there first.
class RaceForACreature : public Rivals {
protected:
    void SetUp() override {
        Rivals::SetUp();
        prize = display(0, 0);
        thief = release(1, inRivalBase(0));
        // Only the prize in slot 0 is left to steal, so the rival's choice is certain.
        for (const int slot : {1, 2}) rival(0).MyblorvikChar[slot]->setActive(false);
        // The player comes close to take the prize, and without this the rival could drop the
        // theft to chase him.
        rival(1).chaseRadius = 0;
        // The rival must have settled on the prize before the player takes it, otherwise there is
        // no race.
        ASSERT_TRUE(game.runUntil([&] { return thief->IsStealing(); }));
        playerSteals(*prize);
    }

    Ref<BlorvikCharacter> prize;
    Ref<AIStealingSystem> thief;
};

TEST_F(RaceForACreature, TheRivalSnatchesItFromThePlayersHands) {
    movePlayer(kCarpet);
    ASSERT_TRUE(picksUp(*thief));
    EXPECT_FALSE(play.carried());
    EXPECT_FALSE(play.player().require<Animator>().getBool("IsPicked"));
    // The prize was never banked, so the player loses nothing of his own and gets no warning.
    EXPECT_FALSE(game.visible("StealingWarning"));
}

TEST_F(RaceForACreature, OnceBankedItIsStolenLikeAnyOfThePlayers) {
    movePlayer(kInPlayersGate);
    // Slot 0 holds the creature from SetUp and slot 1 the prize. After the theft below only 0 is
    // left.
    ASSERT_THAT(savedSlots(), ElementsAre(0, 1));
    ASSERT_TRUE(picksUp(*thief));
    EXPECT_EQ(thief->carried(), prize);
    EXPECT_THAT(savedSlots(), ElementsAre(0));
    EXPECT_TRUE(game.visible("StealingWarning"));
}

TEST_F(RaceForACreature, OnceBankedAndLockedInItIsSafe) {
    movePlayer(kInPlayersGate);
    lockGate();
    game.run(0.1F);
    EXPECT_FALSE(thief->IsStealing());
}

TEST_F(Rivals, TheBagSettlesOnAWeaponThatIsOwned) {
    struct Case {
        const char* what;
        int storedIndex;
        std::vector<std::string> owned;
        int inHand;
        std::vector<std::string> shown;
    };
    // A stored index is first brought into range, 99 to 6 and -1 to 0. If that weapon is not
    // owned, the hand moves to one that is: 3 becomes 1 with Axe and Hammer owned. With nothing
    // owned it stays, as 2 does. Shown are the owned weapons and also the one the index pointed
    // to, which is why Katana and the unowned Spear appear.
    const Case cases[]{
        {"owned", 2, {"Bat", "Spear"}, 2, {"Bat", "Spear"}},
        {"out of range", 99, {"Bat", "Chainsaw"}, 6, {"Bat", "Chainsaw"}},
        {"negative", -1, {"Bat"}, 0, {"Bat"}},
        {"not owned", 3, {"Axe", "Hammer"}, 1, {"Axe", "Katana", "Hammer"}},
        {"nothing owned", 2, {}, 2, {"Spear"}},
    };
    auto& bag = game.the<PlayerBagInventory>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one bag and one store, so weapons owned in an earlier case have to go
        // first.
        bag.ClearBag();
        settings().set("DefaultWeaponIndex", c.storedIndex);
        for (const std::string& name : c.owned) settings().set("WeaponOwned_" + name, 1);
        // Switching the bag off and on makes it read the settings again, so they are written
        // before this.
        bag.setEnabled(false);
        bag.setEnabled(true);

        std::vector<std::string> shown;
        for (Node* button : bag.WeaponButtons) {
            if (button->isActive()) shown.push_back(button->name());
        }
        EXPECT_EQ(shown, c.shown);
        // The index the bag settles on is also written back to the store.
        EXPECT_EQ(settings().getInt("DefaultWeaponIndex"), c.inHand);
    }
}

}  // namespace
}  // namespace blorvik
