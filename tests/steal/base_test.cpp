/*
 * Checks how creatures move between the street, the player's hands and the base's slots, and what
 * each move does to money and saved records. The helpers skip the walking: one hands a creature to
 * the player's hub, another puts it into a slot, a third takes it out again. Saved state is
 * prepared before the scene starts, because the base fills its slots from it then. Restarting or
 * killing the game shows what was really stored.
 */
#include "engine/ui/text.h"
#include "steal/base/base_records.h"
#include "steal/base/player_base.h"
#include "steal/creatures/creature.h"
#include "steal/creatures/spawner.h"
#include "steal/economy.h"
#include "steal/entitlements.h"
#include "steal/player/player_hub.h"
#include "steal/world_mode.h"
#include "support/saved_slots.h"
#include "support/steal_play.h"

namespace blorvik {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

/// The rules of creatures, spawner and base, called directly in the real scene.
class PlayerBase : public testing::Test {
protected:
    static BlorvikCharactersSpawnManager& spawner() { return *BlorvikCharactersSpawnManager::Instance; }

    // Puts the creature into the player's hands without a walk. It stops being touchable before
    // the hub is told.
    static BlorvikCharacter& pickUp(BlorvikCharacter& creature) {
        creature.setTouchable(false);
        MainPlayerRef::Instance->PickedBlorvikCharacter(creature.node());
        return creature;
    }
    // Takes the creature that has been longest in the spawner's list. If no usable slot is free it
    // stays in the player's hands, so callers that fill the base must check.
    static BlorvikCharacter& bankOne() {
        BlorvikCharacter& creature = pickUp(*spawner().SpawnedCharacters.front());
        creature.SetToEmptySloat();
        return creature;
    }
    /// Takes a creature out of its slot as a thief does.
    BlorvikCharacter& takeFromSlot(int index) {
        // The slot must be occupied, since an empty one gives null.
        BlorvikCharacter& creature = *play.inSlot(index);
        // The base has to let go first: this is what frees the slot for another creature. Hanging
        // from a thief two units up, the creature then has a height to come down from.
        playerBase()->forgetOccupant(creature.node());
        creature.node().setParent(&game.build("Thief",
                                              [](Node& thief) {
                                                  thief.setLocalPosition({0, 2, 0});
                                              }),
                                  Keep::LocalPose);
        return creature;
    }

    Harness game;
    StealPlay play{game};
};

TEST_F(PlayerBase, EachPlacementRefillsTheOldestEmptyPointFiveSecondsLater) {
    play.start();
    const std::size_t stock = spawner().SpawnedCharacters.size();
    BlorvikCharacter& first = *spawner().SpawnedCharacters.front();
    const Vec3 firstPoint = first.node().position();
    // Picking up and letting go is no placement, so this point stays empty after six seconds.
    pickUp(first).RestToDefault();
    game.run(6);
    EXPECT_THAT(spawner().SpawnedCharacters, SizeIs(stock - 1));

    bankOne();
    game.run(4.9F);
    EXPECT_THAT(spawner().SpawnedCharacters, SizeIs(stock - 2));
    // 10.9 s have passed since the placement, time enough for two refills, but one placement
    // brings back one creature. It stands at the first point, which was emptied before the second.
    game.run(6);
    ASSERT_THAT(spawner().SpawnedCharacters, SizeIs(stock - 1));
    EXPECT_EQ(spawner().SpawnedCharacters.back()->node().position(), firstPoint);
}

TEST_F(PlayerBase, IncomeTicksOnceASecondAndOutlivesASaleUnderTheKindsName) {
    stockBase(1);
    play.start();
    BlorvikCharacter& creature = *play.inSlot(0);
    const std::string kind = creature.characterName;
    const float income = creature.moneyPerSecond;
    // Two frames of 2.6 s in all give one tick. The 0.7 s left over from the first are dropped;
    // carried over, they would make 1.6 s with the second and pay again.
    game.step(1.7F);
    game.step(0.9F);
    EXPECT_EQ(creature.GetTotalCollected(), income);

    // Just the sale value is added. What the creature had collected is not paid out but stays
    // stored under its kind's name, where the next one of that kind finds it.
    const float expected = GameEconomy::Instance->GetMoney() + static_cast<float>(creature.sellValue);
    creature.Sell();
    game.kill();  // A sale must not lose the creature and the money both.
    game.launch();
    play.start();
    EXPECT_EQ(GameEconomy::Instance->GetMoney(), expected);
    EXPECT_THAT(savedSlots(), IsEmpty());

    spawner().SpawnCharacterByName(kind);
    game.step();
    EXPECT_EQ(spawner().SpawnedCharacters.back()->GetTotalCollected(), income);
}

TEST_F(PlayerBase, ADamagedStoredAmountIsNoDebtToEarnBack) {
    // Taken as it stands, this amount would swallow all income to come. It has to count as
    // nothing, so that one second later exactly one tick is there.
    settings().set("BlorvikCollected_Blibbo", -1e30F);
    saveFile().save<CharacterSaveData>(BasedHandler::SAVE_KEY, {{"Blibbo", 0}});
    play.start();
    game.run(1.1F);
    EXPECT_EQ(play.inSlot(0)->GetTotalCollected(), play.inSlot(0)->moneyPerSecond);
}

TEST_F(PlayerBase, TheEarningsThatAKindSharesArePaidOnce) {
    settings().set("BlorvikCollected_Blibbo", 750.0F);
    stockBase(1);
    play.start();
    const double start = gameTime();
    const auto money = [] { return GameEconomy::Instance->GetMoney(); };
    const float atStart = money();
    BlorvikCharacter& home = *play.inSlot(0);
    ASSERT_EQ(home.characterName, "Blibbo");
    spawner().SpawnCharacterByName("Blibbo");
    BlorvikCharacter& away = *spawner().SpawnedCharacters.back();
    game.step();
    // The creature on the street shows the same 750 as the one at home, because the amount belongs
    // to the kind.
    ASSERT_EQ(away.GetTotalCollected(), 750);

    ASSERT_TRUE(play.walkTo(home.node()));
    EXPECT_GE(money() - atStart, 750);
    ASSERT_TRUE(play.steal(away));
    ASSERT_TRUE(play.walkHome());
    ASSERT_EQ(play.inSlot(1), &away);
    game.run(2);
    const float beforeVisit = money();
    ASSERT_TRUE(play.walkTo(away.node()));
    EXPECT_GT(money(), beforeVisit);
    // The 750 went with the first visit. The second pays what has been earned since, and not the
    // old amount again.
    EXPECT_LT(money() - beforeVisit, 750);
    // Both earn while they are at home, and nothing more is paid.
    EXPECT_LE(money() - atStart, 750 + 2 * home.moneyPerSecond * (gameTime() - start));
}

// Slot 20 is the first of the upper ones. Either the unlock or the multi-storey mode is enough to
// use it; cars use it as well, but without the cash visual.
TEST_F(PlayerBase, TheUpperSlotsCountOnlyWithTheUnlockOrTheirMode) {
    struct Case {
        WorldMode mode;
        int unlocked;
        bool usable;
    };
    for (const Case& test : {Case{WorldMode::Day, 0, false}, Case{WorldMode::Day, 1, true},
                             Case{WorldMode::GalaxyMultiStorey, 0, true}, Case{WorldMode::Cars, 1, true}}) {
        SCOPED_TRACE(fmt::format("mode {}, unlocked {}", int(test.mode), test.unlocked));
        game.restart();
        kSelectedMode.set(int(test.mode));
        kMultiBaseUnlocked.set(test.unlocked);
        const bool cars = test.mode == WorldMode::Cars;
        cars ? stockBaseWithCars(21) : stockBase(21);
        play.start();
        EXPECT_EQ(play.inSlot(20) != nullptr, test.usable);
        EXPECT_EQ(playerBase()->cashGeneratedVisuals[20]->node().isActive(), test.usable && !cars);

        bankOne();
        EXPECT_EQ(play.carried() == nullptr, test.usable);
        // Where slot 20 cannot be used, its record is kept all the same: 21 remain and the carried
        // creature adds none. Otherwise the new one makes 22.
        EXPECT_THAT(savedSlots(cars ? BasedHandler::SAVE_CARS_KEY : BasedHandler::SAVE_KEY),
                    SizeIs(test.usable ? 22 : 21));
    }
}

TEST_F(PlayerBase, PlayingCarsNeverTouchesTheCreaturesEvenIfTheModeChangesMeanwhile) {
    stockBase(2);
    kSelectedMode.set(int(WorldMode::Cars));
    play.start();
    bankOne();
    // The mode changes while the cars are being played. Banking, selling and loading must all stay
    // with the cars' records, so slot 0 is empty after its sale and slot 1 remains.
    kSelectedMode.set(int(WorldMode::Galaxy));
    bankOne();
    play.inSlot(0)->Sell();
    playerBase()->LoadCharacter();
    game.step();
    EXPECT_EQ(play.inSlot(0), nullptr);
    EXPECT_THAT(savedSlots(BasedHandler::SAVE_CARS_KEY), ElementsAre(1));

    game.restart("Steal");
    // In the next game the creatures are back in both slots, untouched by the sale of the car in
    // slot 0.
    EXPECT_THAT(savedSlots(), ElementsAre(0, 1));
    EXPECT_EQ(play.inSlot(1)->characterName, "Mushlet");
}

TEST_F(PlayerBase, LoadingSkipsBadRecordsAndOccupiedSlots) {
    saveFile().save<CharacterSaveData>(BasedHandler::SAVE_KEY,
                                       {{"Nobody", 0}, {"Blibbo", -1}, {"Blibbo", 99}, {"Blibbo", 3}, {"Mushlet", 3}});
    play.start();
    // A second load on top of the one at the start. The unknown name is logged again, and slot 3
    // keeps its single creature although two records claim it.
    playerBase()->LoadCharacter();
    EXPECT_EQ(game.logged("Saved prefab not found for name 'Nobody'. Skipping."), 2);
    for (int index = 0; index < 30; ++index) EXPECT_EQ(playerBase()->BlorvikCharSlot[index]->childCount(), index == 3);
}

TEST_F(PlayerBase, ACreatureWhoseSlotWasFilledMeanwhileTakesAnotherOrStaysLoose) {
    // Fills slots 0 to 18 and leaves 19 free.
    stockBase(19);
    play.start();
    BlorvikCharacter& lucky = takeFromSlot(2);
    // The new creature goes into slot 2, so its former occupant has to move on to slot 19.
    bankOne();
    lucky.RestToDefault();
    EXPECT_EQ(play.inSlot(19), &lucky);
    EXPECT_THAT(savedSlots(), SizeIs(20));

    BlorvikCharacter& unlucky = takeFromSlot(4);
    // Now slot 4 is filled again and all 20 are taken. The creature ends up without a parent on
    // the ground, wild again and with a price.
    bankOne();
    unlucky.RestToDefault();
    EXPECT_EQ(unlucky.node().parent(), nullptr);
    EXPECT_NEAR(unlucky.node().position().y, 0, 0.4);
    EXPECT_TRUE(!unlucky.isOwned && unlucky.IsStealAble);
    EXPECT_THAT(unlucky.Price->text(), testing::StartsWith("Price: $"));
    EXPECT_THAT(savedSlots(), SizeIs(20));
}

}  // namespace
}  // namespace blorvik
