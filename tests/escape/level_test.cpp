#include "engine/audio/audio.h"
#include "engine/ui/controls.h"
#include "escape/house_fixture.h"
#include "escape/player/hide_place.h"
#include "escape/punishment/punishment.h"
#include "frontend/coins.h"

namespace blorvik {
namespace {

using namespace house;

class EscapePlayer : public InTheHouse {
protected:
    void SetUp() override {
        InTheHouse::SetUp();
        mother().node().setActive(false);
    }
};

TEST_F(EscapePlayer, ADragTurnsHimAlikeAtAnyFrameRateAndThePitchStopsAtTheCeiling) {
    std::vector<float> turns;
    for (const float frame : {1.0F / 30, 1.0F / 120}) {
        const float before = player().node().yaw();
        h.touchDown({700, 250});
        h.step(frame);
        h.touchMove({900, 250});
        h.step(frame);
        h.touchUp({900, 250});
        h.step(frame);
        turns.push_back(deltaAngle(before, player().node().yaw()));
    }
    EXPECT_GT(turns[0], 30);
    EXPECT_NEAR(turns[0], turns[1], 0.1F);

    for (int i = 0; i < 3; ++i) h.drag({700, 420}, {700, 120});
    EXPECT_NEAR(player().cameraTransform->forward().y, 1, 0.001F);
}

TEST_F(EscapePlayer, HeCannotStandUpUnderSomethingLow) {
    put(player(), kHallSouth);
    h.tap("Crouch");
    h.run(0.5F);
    h.build("Shelf", [](Node& node) { node.add<BoxCollider>(Vec3{1, 0.1F, 1}, kHallSouth + kUp); });
    h.tap("Crouch");
    EXPECT_TRUE(player().crouch);

    walkFor(1);
    EXPECT_NEAR(distance(player(), kHallSouth), player().crouchSpeed, 0.15F);
    h.tap("Crouch");
    EXPECT_FALSE(player().crouch);
}

TEST_F(EscapePlayer, OnlyALongFallHurtsAndHidingDoesNotStopTheHealing) {
    put(player(), kHallSouth + kUp * 1.5F);
    EXPECT_FALSE(hears("house/leg_break", 2));

    put(player(), kRailGap - kRight, kEast);
    ASSERT_TRUE(walkUntil([&] { return player().lockedMovement; }));
    const Vec3 landed = player().node().position();
    walkFor(1);
    EXPECT_EQ(player().node().position(), landed);

    h.the<HidePlace>().Interact();
    h.run(player().legsFixTime - 0.9F);
    EXPECT_FALSE(player().lockedMovement);
    EXPECT_TRUE(player().crouch);
}

using EscapeLevel = EscapePlayer;

TEST_F(EscapeLevel, SettingsAreStoredOnlyOnApplyAndLeaveTheStealModesAlone) {
    settings().set("Sensitivity", 0.4F);
    h.tap("Settings");
    h.run(0.5F);
    EXPECT_EQ(timeScale(), 0);
    h.tap("SettingsPanel/Volume");
    h.tap("SettingsPanel/Sensitivity");
    EXPECT_FALSE(kVolume.exists() || kEscapeSensitivity.exists());
    h.tap("Apply");
    EXPECT_EQ(timeScale(), 1);

    h.restart("House");
    EXPECT_NEAR(audio().masterVolume(), 0.5F, 0.01F);
    EXPECT_NEAR(player().mouseSensetivity, 55, 1);
    EXPECT_EQ(settings().getFloat("Sensitivity"), 0.4F);
}

TEST(EscapeSensitivity, FallsBackOnTheSharedKeyOnlyIfThatIsOnItsScale) {
    Harness h;
    for (const auto& [shared, expected] : {std::pair{0.4F, 50.0F}, {1.0F, 50.0F}, {70.0F, 70.0F}}) {
        settings().set("Sensitivity", shared);
        EXPECT_EQ(escapeSensitivity(), expected);
    }
    kEscapeSensitivity.set(20);
    EXPECT_EQ(escapeSensitivity(), 20);
}

TEST_F(EscapeLevel, BreaksComeInRotationAndPayOnlyOnline) {
    kRemoveAds.set(0);
    const struct {
        std::string panel, button;
        bool online;
        int coins;
    } breaks[]{{"TimedPanel1", "WatchAd", true, 100},
               {"TimedPanel2", "Close", false, 100},
               {"TimedPanel3", "Close", true, 200},
               {"TimedPanel1", "WatchAd", false, 200}};
    for (const auto& expected : breaks) {
        const double since = gameTime();
        ASSERT_TRUE(h.runUntil([] { return timeScale() == 0; }, 50, 0.1F));
        EXPECT_NEAR(gameTime() - since, 45, 0.5);
        h.run(0.5F);
        h.setOnline(expected.online);
        h.tap(expected.panel + "/" + expected.button);
        EXPECT_EQ(h.adOpens(), expected.online);
        h.closeAd();
        EXPECT_EQ(kCoins.get(), expected.coins);
        EXPECT_EQ(h.textOf("Coins"), std::to_string(expected.coins));
        EXPECT_TRUE(h.canTap("Crouch"));
    }
}

TEST_F(EscapeLevel, ThePauseOutlastsItsInterstitialAndPutsOffTheNextBreak) {
    kRemoveAds.set(0);
    h.run(43, 0.1F);
    h.tap("Pause");
    const double pausedAt = gameTime();
    h.watchAd();
    h.run(1);
    EXPECT_EQ(gameTime(), pausedAt);
    h.tap("Resume");
    EXPECT_FALSE(h.runUntil([] { return timeScale() == 0; }, 44, 0.1F));
}

TEST_F(EscapeLevel, APauseInTheLastFrameDoesNotFreezeThePunishment) {
    h.the<GameManger>().OnPause();
    player().LoadPunishment();
    EXPECT_TRUE(hears("mother/yelling1", 1));
}

TEST_F(EscapeLevel, NoBreakCoversTheWin) {
    kRemoveAds.set(0);
    kHasSaveGame.set(1);
    rules().GameWin();
    h.run(50, 0.1F);
    EXPECT_TRUE(h.canTap("WinPanel/Restart"));
    EXPECT_EQ(kHasSaveGame.get(), 0);
}

TEST_F(EscapeLevel, TheAdBreakCountsDownUnlessOffline) {
    kRemoveAds.set(0);
    h.setOnline(false);
    h.the<GameManger>().AdBreakTimer();
    EXPECT_FALSE(h.visible("AdCountdown"));

    h.setOnline(true);
    h.the<GameManger>().AdBreakTimer();
    for (const char* digit : {"3", "2", "1"}) {
        h.run(1.1F);
        EXPECT_EQ(h.textOf("Digit"), digit);
    }
    ASSERT_TRUE(h.runUntil([&] { return !h.visible("AdCountdown"); }, 1));
    EXPECT_TRUE(h.adOpens());
}

TEST(EscapeIntro, PlaysToItsEndOfflineAndAsksForARatingOnlyOnce) {
    Harness h;
    h.start("House");
    h.setOnline(false);
    h.run(1);
    h.tap("Skip");
    EXPECT_EQ(h.toast(), "No Internet Connection!");
    h.run(31.5F);
    EXPECT_TRUE(h.visible("Intro"));
    EXPECT_EQ(h.played("intro/8"), 1);
    h.run(1);
    EXPECT_TRUE(h.the<GameManger>().RateusPannel->isActive());
    EXPECT_TRUE(h.the<Enemy>().isLive());
    EXPECT_FALSE(h.canTap("Crouch"));

    h.restart("House");
    h.run(33.5F);
    EXPECT_TRUE(h.canTap("Crouch"));
    EXPECT_THAT(h.problems(), testing::IsEmpty());
}

TEST(Punishment, CanBeSkippedOnlyOnlineAndCopesWithNoParent) {
    Harness h;
    kParent.set(7);
    h.start("Punishment");
    h.waitForAds();
    EXPECT_FALSE(h.visible("Mother") || h.visible("Father"));
    for (const bool online : {false, true}) {
        h.setOnline(online);
        h.tap("Skip");
        EXPECT_EQ(h.visible("FailPanel"), online);
    }
}

}  // namespace
}  // namespace blorvik
