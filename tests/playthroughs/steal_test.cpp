/*
 * Plays the Steal scene as a player would, with `StealPlay` walking, stealing and carrying through
 * a `Harness` that supplies input, time and restarts. Settings that shape the world, such as the
 * mode or a stocked base, are stored before `play.start()`, because the scene is built from them.
 * Steps on which later ones depend are asserted, so a walk that fails ends the test there. Results
 * are read from the screen, the money, the sounds and the positions of nodes.
 */
#include "content/steal/layout.h"
#include "engine/nav/queries.h"
#include "engine/physics/queries.h"
#include "engine/render/camera.h"
#include "engine/render/effects.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"
#include "services/ads/remove_ads.h"
#include "steal/base/player_base.h"
#include "steal/creatures/creature.h"
#include "steal/creatures/spawner.h"
#include "steal/economy.h"
#include "steal/entitlements.h"
#include "steal/player/player_hub.h"
#include "steal/player/third_person_controller.h"
#include "steal/world_mode.h"
#include "support/steal_play.h"

namespace blorvik {
namespace {

using testing::IsEmpty;

// Needs a running scene, since it reads the economy's instance without testing it.
float money() {
    return GameEconomy::Instance->GetMoney();
}

class StealScene : public testing::Test {
protected:
    // Declared before `play`, which is built from it.
    Harness game;
    StealPlay play{game};
};

class StealRound : public StealScene, public testing::WithParamInterface<WorldMode> {};

TEST_P(StealRound, StealCarryCollectRestartAndSell) {
    kSelectedMode.set(static_cast<int>(GetParam()));
    play.start();
    EXPECT_TRUE(game.visible("HowToPlay"));
    ASSERT_GE(BlorvikCharactersSpawnManager::Instance->SpawnedCharacters.size(), 12U);

    BlorvikCharacter& creature = play.nearestOnAvenue();
    // Copied now, like the size below, because the restart destroys the creature that the
    // reference names.
    const std::string name = creature.characterName;
    const Vec3 pedestal = creature.node().position();
    const float size = creature.node().worldScale().y;
    ASSERT_TRUE(play.steal(creature));
    game.run(0.5F);
    EXPECT_TRUE(game.visible("HomeArrow"));
    ASSERT_TRUE(play.walkHome());
    // Compares addresses: the very creature that was carried stands in the slot, not a new one
    // like it.
    ASSERT_EQ(play.inSlot(0), &creature);
    EXPECT_FALSE(game.visible("HomeArrow"));
    EXPECT_FALSE(play.carried());
    EXPECT_TRUE(game.visible("Cash 0"));
    EXPECT_EQ(game.played(creature.NameSound.name()), 1);

    // Time to earn for more than 5 seconds. At 10 a second, at least 50 must be collected below.
    // By then the card has gone, and the pedestal has a new creature at the same z.
    game.run(5.5F);
    EXPECT_FALSE(game.visible("HowToPlay"));
    EXPECT_EQ(play.nearestOnAvenue().node().position().z, pedestal.z);
    const float before = money();
    ASSERT_TRUE(play.walkTo(creature.node()));
    const float collected = money();
    EXPECT_GE(collected, before + 5 * creature.moneyPerSecond);
    EXPECT_TRUE(game.visible("CoinEffect"));
    EXPECT_EQ(game.textOf("Money"), "$ " + FormatNumber(collected));
    EXPECT_EQ(game.played("steal/pop"), 1);
    EXPECT_EQ(game.played("steal/cash"), 1);
    EXPECT_THAT(game.problems(), IsEmpty());

    // From here on only stored data can bring the creature and the money back.
    game.restart("Steal");
    game.waitForAds();
    game.closeAd();
    EXPECT_FALSE(game.visible("HowToPlay"));
    // Exactly the same sum: earnings of the creature in the slot are added only when the player
    // walks up to it.
    EXPECT_EQ(money(), collected);
    BlorvikCharacter* back = play.inSlot(0);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->characterName, name);
    EXPECT_FLOAT_EQ(back->node().worldScale().y, size);

    ASSERT_TRUE(play.walkTo(back->node()));
    EXPECT_EQ(back->Price->text(), "Sell: $" + FormatNumber(static_cast<float>(back->sellValue)));
    // Worked out before the tap, since the sale takes the creature away.
    const float afterSale = money() + static_cast<float>(back->sellValue);
    game.tap("Sell");
    EXPECT_EQ(money(), afterSale);
    EXPECT_FALSE(game.visible("Cash 0"));

    // The second restart shows that the sale was stored too: neither does the creature come back
    // nor is the money lost.
    game.restart("Steal");
    game.step();
    EXPECT_FALSE(play.inSlot(0));
    EXPECT_EQ(money(), afterSale);
    EXPECT_THAT(game.problems(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(CreaturesAndCars, StealRound, testing::Values(WorldMode::Day, WorldMode::Cars));

// Visits slots 0 to 29 in turn in one run, so each walk starts from the slot before and the way
// includes the stairs.
TEST_F(StealScene, EverySlotOfAFullBaseCanBeWalkedToAndOffersItsSale) {
    kMultiBaseUnlocked.set(1);
    kRemoveAds.set(1);
    stockBase(30);
    play.start();
    game.node("UpperStorey").setActive(true);

    for (int i = 0; i < 30; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(play.inSlot(i));
        ASSERT_TRUE(play.walkTo(play.inSlot(i)->node()));
        EXPECT_TRUE(game.canTap("Sell"));
        // At most one second's earnings may be waiting, which shows that walking up has just
        // collected the rest.
        EXPECT_LE(play.inSlot(i)->totalCollected, play.inSlot(i)->moneyPerSecond);
        const Vec3 camera = mainCamera()->node().position();
        // The camera must be clear of solid things by 0.2 and stay more than 5 from the player,
        // even in the tight places upstairs.
        EXPECT_FALSE(overlapsSphere(camera, 0.2F, layerBit(layout::kSolidLayer)));
        EXPECT_GT(glm::distance(camera, play.player().position()), 5);
    }
    EXPECT_GT(play.player().position().y, 3);
}

TEST_F(StealScene, ACreatureOutOfNoticeNamesItselfAgainWhenThePlayerComesBack) {
    play.start();
    BlorvikCharacter& creature = play.nearestOnAvenue();
    // A hidden name is scaled down to nothing rather than switched off, so its height tells
    // whether it shows.
    const auto named = [&creature] { return creature.Name->node().localScale().y > 0; };
    ASSERT_TRUE(play.walkTo(creature.node(), 4));
    game.run(1);
    ASSERT_TRUE(named());

    // Far enough that it stops noticing the player, and long enough to have settled.
    ASSERT_TRUE(play.walkHome());
    game.run(3);
    EXPECT_FALSE(named());
    ASSERT_TRUE(play.walkTo(creature.node(), 4));
    game.run(1);
    EXPECT_TRUE(named());
}

// A walk can fail for many reasons, so the height is checked as well: he must still be at the foot
// of the stairs.
TEST_F(StealScene, TheStairsAreShutWithoutTheUpperStorey) {
    play.start();
    EXPECT_FALSE(play.walkTo(*playerBase()->BlorvikCharSlot.back(), 0.5F, 8));
    EXPECT_LT(play.player().position().y, 0.5F);
}

TEST_F(StealScene, NobodyLeavesTheWorldEvenAtTopSpeedAndJumping) {
    kRemoveAds.set(1);
    play.start();
    play.player().require<ThirdPersonController>().MoveSpeed = kMaxPlayerSpeed;
    const Vec3 low = layout::kWorld.min;
    const Vec3 high = layout::kWorld.max;
    for (Vec3 corner : {low, Vec3{low.x, 0, high.z}, high, Vec3{high.x, 0, low.z}}) {
        // Starts just inside the corner, at 96% of the way out, so that the short walk is spent
        // pushing against the edge.
        play.player().setPosition(flat(corner) * 0.96F);
        game.keyDown(Hotkey::Space);
        const auto outside = [&] { return !layout::kWorld.contains(play.player().position()); };
        // The target lies at twice the corner's distance and cannot be reached inside the world.
        // The walk ends early only if he gets outside, so false is the good result.
        EXPECT_FALSE(play.walkUntil([&] { return corner * 2.0F; }, outside, 3));
    }
}

TEST_F(StealScene, TheLockedGateClosesTheWayForRivalsButNotForThePlayer) {
    play.start();
    const Vec3 street{0, 0, layout::kForecourtZ};
    // A path that is found may still stop short of its goal, so its last point must also lie
    // within 1 of the player's start.
    const auto leadsIn = [&] {
        std::vector<Vec3> way;
        return findNavPath(street, layout::kPlayerStart.at, way) &&
               glm::distance(way.back(), layout::kPlayerStart.at) < 1;
    };
    EXPECT_TRUE(leadsIn());
    ASSERT_TRUE(play.walkTo(game.node("PlayerBase/Gate")));
    game.tap("LockBase");
    EXPECT_TRUE(game.visible("PlayerBase/Bars"));
    EXPECT_FALSE(leadsIn());
    // The bars close the navigation path, but he still walks in, and out again at the end.
    ASSERT_TRUE(play.walkHome());
    EXPECT_GT(game.node("DirectionArrow").require<LineRenderer>().points.back().z, street.z);
    EXPECT_TRUE(play.walkTo(street));
}

TEST_F(StealScene, AWideWindowMovesAsideForTheAdOnlyWhileAdsAreOn) {
    play.start();
    // Changed while the scene runs: the window has to follow the setting without a restart, and
    // below within a single frame.
    kRemoveAds.set(0);
    game.tap("Bag");
    game.run(0.5F);
    const float middle = ui().windowSize().x / 2;
    EXPECT_GT(game.pixelOf("BagWindow/Window").x, middle + 50);

    kRemoveAds.set(1);
    game.step();
    EXPECT_NEAR(game.pixelOf("BagWindow/Window").x, middle, 1);
}

TEST_F(StealScene, EachWindowTakesTheControlsAndGivesThemBack) {
    play.start();
    for (const char* button : {"Shop", "Bag", "Settings"}) {
        SCOPED_TRACE(button);
        game.tap(button);
        game.run(0.5F);
        EXPECT_FALSE(game.visible("Joystick"));
        // Forgets the sound of opening, so that the one counted below belongs to closing.
        game.clearSounds();
        game.pressKey(Hotkey::Escape);
        EXPECT_EQ(game.played("ui/button"), 1);
        EXPECT_TRUE(game.canTap(button));
        EXPECT_TRUE(game.node("CameraRig").isActive());
        EXPECT_FALSE(game.showsMediumRectangle());
    }
}

TEST_F(StealScene, TheArrowLeadsToACreatureAndAnAdLeadsHome) {
    play.start();
    game.run(1.5F);
    // A copy, because the arrow's own points change as the player walks.
    const std::vector<Vec3> way = game.node("DirectionArrow").require<LineRenderer>().points;
    ASSERT_GE(way.size(), 2U);
    ASSERT_TRUE(play.walkTo(way.back()));
    EXPECT_TRUE(game.canTap("Steal"));
    game.pressKey(Hotkey::E);
    ASSERT_TRUE(play.carried());

    // The ad stands in for the walk: the carried creature must be in its slot shortly after, with
    // no step taken.
    game.tap("BackToHome");
    game.watchAd();
    game.run(0.2F);
    EXPECT_TRUE(play.inSlot(0));
}

}  // namespace
}  // namespace blorvik
