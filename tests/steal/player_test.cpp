/*
 * Plays the steal scene through a harness: a test stores settings, calls start(), then sends taps,
 * drags, keys or spans of game time and checks what the scene's objects report. Stored settings
 * have to be in place before start() where a test is about how they are read. Fields such as
 * MoveSpeed or buyCost are set after it, since their objects come with the scene.
 */
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "steal/base/base_lock.h"
#include "steal/creatures/creature.h"
#include "steal/creatures/spawner.h"
#include "steal/economy.h"
#include "steal/entitlements.h"
#include "steal/hud/ad_timer.h"
#include "steal/hud/hud.h"
#include "steal/player/path_arrow.h"
#include "steal/player/player_hub.h"
#include "steal/player/third_person_controller.h"
#include "support/steal_play.h"

namespace blorvik {
namespace {

class StealPlayer : public testing::Test {
protected:
    /// Starts the scene with nothing over the controls and no ad break to come.
    void start() {
        settings().set("isHowtoplay", 1);
        play.start();
        INGAMEADTIMER::Instance->PauseTimer();
    }
    ThirdPersonController& controller() { return game.the<ThirdPersonController>(); }

    Harness game;
    // Built on game, so it is declared after it: members are constructed in this order and
    // destroyed in reverse.
    StealPlay play{game};
};

TEST_F(StealPlayer, StoredValuesOutOfRangeReadAsSoundOnes) {
    settings().set("firsttimer", 1);
    // Each value lies outside its range: the character falls back to model 0, while sensitivity
    // and speed come down to 4 and 20.
    kCurrentCharacterIndex.set(17);
    kSensitivity.set(50);
    kPlayerSpeed.set(1e30F);
    start();
    EXPECT_TRUE(MainPlayerRef::Instance->PlayerModel[0]->isActive());
    EXPECT_FLOAT_EQ(controller().mousesentitivy, 4);
    EXPECT_EQ(controller().MoveSpeed, 20);
}

TEST_F(StealPlayer, TheLookBarAtItsLeftEndStillTurnsTheCamera) {
    // Gives the size of the turn in degrees, whichever way it went. The half second lets the
    // camera follow the drag before it is measured.
    const auto turnedByADrag = [this] {
        const float before = mainCamera()->node().yaw();
        const Vec2 pad = game.pixelOf("LookPad");
        game.drag(pad, pad + Vec2{200, 0});
        game.run(0.5F);
        return std::abs(deltaAngle(before, mainCamera()->node().yaw()));
    };
    start();
    game.tap("Settings");
    const Vec2 bar = game.pixelOf("SettingsPanel/Sensitivity");
    game.drag(bar, bar - Vec2{600, 0});
    game.tap("SettingsPanel/Close");
    EXPECT_GT(turnedByADrag(), 5) << "after dragging the bar to the left";

    game.restart();
    // The stored value reaches the controller without the bar, so 0 needs its own check, and it
    // must be written before the scene starts.
    kSensitivity.set(0);
    start();
    EXPECT_GT(turnedByADrag(), 5) << "with 0 stored by an earlier version";
}

TEST_F(StealPlayer, SprintingIsNeverSlowerThanWalking) {
    start();
    controller().MoveSpeed = 9;
    game.keyDown(Hotkey::Up);
    game.keyDown(Hotkey::Shift);
    game.run(0.8F);
    EXPECT_TRUE(game.the<ThirdPersonInputs>().sprint);
    // With sprint on, the speed has to equal the 9 set above and not some lower sprint speed.
    EXPECT_EQ(controller()._speed, 9);
}

TEST_F(StealPlayer, AHeldJumpReachesItsHeightAndRestsBeforeTheNext) {
    start();
    controller().JumpTimeout = 0.5F;
    game.run(1);
    const float floor = play.player().position().y;
    float highest = floor;
    // The key stays down to the end of the test, so the wait after landing comes from JumpTimeout
    // and not from a missing press.
    game.keyDown(Hotkey::Space);
    ASSERT_TRUE(game.runUntil([&] { return !controller().Grounded; }));
    ASSERT_TRUE(game.runUntil([&] {
        highest = std::max(highest, play.player().position().y);
        return controller().Grounded;
    }));
    EXPECT_NEAR(highest - floor, 1.2, 0.3);
    // Together these bracket the timeout of 0.5 s: no jump within 0.45 s of landing, but one
    // before 0.75 s.
    EXPECT_FALSE(game.runUntil([&] { return !controller().Grounded; }, 0.45F));
    EXPECT_TRUE(game.runUntil([&] { return !controller().Grounded; }, 0.3F));
}

TEST_F(StealPlayer, TheArrowPicksTheFirstOfTheCheapestThatTheMoneyCovers) {
    start();
    const auto& offered = BlorvikCharactersSpawnManager::Instance->SpawnedCharacters;
    for (BlorvikCharacter* creature : offered) creature->buyCost = 1001;
    // The player starts with 1000, so these two are just affordable and all others cost 1 too
    // much. Of the equal pair, the one at index 3 comes first.
    offered[3]->buyCost = offered[5]->buyCost = 1000;
    const NavmeshPathDraw& arrow = *MainPlayerRef::Instance->DirectionArrow;
    // The arrow does not choose anew in every frame, so each change gets a little over a second to
    // show.
    game.run(1.1F);
    EXPECT_EQ(arrow.destination.get(), &offered[3]->node());
    GameEconomy::Instance->SetMoney(999);
    game.run(1.1F);
    EXPECT_FALSE(arrow.destination);
}

TEST_F(StealPlayer, TheFirstTapOfASeriesDecidesWhenTheGateOpens) {
    start();
    const Node& bars = *game.the<BaseSecurityHandling>().Locks;
    hud().MybaseLocked->onClick();
    // The second tap comes at 80 s. The bars still stand at 89.8 s and are gone at 90.2 s, so the
    // 90 s run from the first tap; counted from the second they would last until 170 s.
    game.run(80, 0.1F);
    hud().MybaseLocked->onClick();
    game.run(9.8F, 0.1F);
    EXPECT_TRUE(bars.isActive());
    game.run(0.4F, 0.1F);
    EXPECT_FALSE(bars.isActive());
}

TEST_F(StealPlayer, TheMoneyAdPaysOnlyIfWatchedAndThenCoolsDownForAMinute) {
    start();
    game.tap("DoubleReward");
    game.leaveAd();
    game.run(0.5F);
    EXPECT_EQ(GameEconomy::Instance->GetMoney(), 1000);

    game.tap("DoubleReward");
    game.watchAd();
    game.run(30, 0.1F);
    EXPECT_EQ(GameEconomy::Instance->GetMoney(), 1200);
    EXPECT_FALSE(game.canTap("DoubleReward"));
    // Half of the 60 s have passed, so the image is half filled. The next run ends at 60.5 s, just
    // past the cooldown.
    EXPECT_NEAR(hud().DoubleRewardbtn->image->fill(), 0.5, 0.02);
    game.run(30.5F, 0.1F);
    EXPECT_TRUE(game.canTap("DoubleReward"));
}

}  // namespace
}  // namespace blorvik
