/*
 * Drives the house scene by touch and simulated time, and checks his movement, the stored
 * settings, the timed ad breaks, the intro and the punishment scene. The fixture tests begin in a
 * house that is already set up, with the mother inactive; the plain TEST cases make their own
 * Harness because they need another scene or none. A time scale of zero is the sign that a pause
 * or a break is on, and gameTime() is expected to stand still during it. Tests about breaks first
 * set kRemoveAds to 0.
 */
#include "engine/audio/audio.h"
#include "engine/ui/controls.h"
#include "escape/house_fixture.h"
#include "escape/player/hide_place.h"
#include "escape/punishment/punishment.h"
#include "frontend/coins.h"

namespace blorvik {
namespace {

using namespace house;

// The mother's node is switched off once the base set-up has run, so a catch in these tests comes
// from an explicit call such as CatchPlayer().
class EscapePlayer : public InTheHouse {
protected:
    void SetUp() override {
        InTheHouse::SetUp();
        mother().node().setActive(false);
    }
};

TEST_F(EscapePlayer, ADragTurnsHimAlikeAtAnyFrameRateAndThePitchStopsAtTheCeiling) {
    std::vector<float> turns;
    // The same 200-pixel drag is played in long and in short frames. Each turn is measured from
    // the yaw just before it, so the second pass need not begin at zero.
    for (const float frame : {1.0F / 30, 1.0F / 120}) {
        const float before = player().node().yaw();
        game.touchDown({700, 250});
        game.step(frame);
        game.touchMove({900, 250});
        game.step(frame);
        game.touchUp({900, 250});
        game.step(frame);
        turns.push_back(deltaAngle(before, player().node().yaw()));
    }
    // Without this lower bound two turns of zero would also count as alike.
    EXPECT_GT(turns[0], 30);
    EXPECT_NEAR(turns[0], turns[1], 0.1F);

    // A forward y of 1 is a look straight up. A pitch that ran more than about 2.6 degrees past it
    // would bring y under 0.999 and fail.
    for (int i = 0; i < 3; ++i) game.drag({700, 420}, {700, 120});
    EXPECT_NEAR(player().cameraTransform->forward().y, 1, 0.001F);
}

TEST_F(EscapePlayer, HeCannotStandUpUnderSomethingLow) {
    put(player(), kHallSouth);
    game.tap("Crouch");
    game.run(0.5F);
    // The shelf must come after the crouch has had its half second, so that he is already low when
    // it appears over him.
    game.build("Shelf", [](Node& node) { node.add<BoxCollider>(Vec3{1, 0.1F, 1}, kHallSouth + kUp); });
    game.tap("Crouch");
    EXPECT_TRUE(player().crouch);

    // One second at crouchSpeed covers crouchSpeed units, which proves he is still slow and also
    // brings him out from under the shelf, so the next tap can raise him.
    walkFor(1);
    EXPECT_NEAR(distance(player(), kHallSouth), player().crouchSpeed, 0.15F);
    game.tap("Crouch");
    EXPECT_FALSE(player().crouch);
}

TEST_F(EscapePlayer, OnlyALongFallHurtsAndHidingDoesNotStopTheHealing) {
    put(player(), kHallSouth + kUp * 1.5F);
    EXPECT_FALSE(hears("house/leg_break", 2));

    put(player(), kRailGap - kRight, kEast);
    ASSERT_TRUE(walkUntil([&] { return player().lockedMovement; }));
    // The positions are compared exactly: a locked player must not creep at all while the stick is
    // held.
    const Vec3 landed = player().node().position();
    walkFor(1);
    EXPECT_EQ(player().node().position(), landed);

    game.the<HidePlace>().Interact();
    // The second of walking above already counts towards the healing, so 1 + legsFixTime - 0.9
    // ends just 0.1 seconds after the legs are due to be whole.
    game.run(player().legsFixTime - 0.9F);
    EXPECT_FALSE(player().lockedMovement);
    EXPECT_TRUE(player().crouch);
}

using EscapeLevel = EscapePlayer;

TEST_F(EscapeLevel, SettingsAreStoredOnlyOnApplyAndLeaveTheStealModesAlone) {
    settings().set("Sensitivity", 0.4F);
    game.tap("Settings");
    game.run(0.5F);
    EXPECT_EQ(timeScale(), 0);
    game.tap("SettingsPanel/Volume");
    game.tap("SettingsPanel/Sensitivity");
    // Both keys must still be absent here, as the sliders have moved but nothing has been applied.
    EXPECT_FALSE(kVolume.exists() || kEscapeSensitivity.exists());
    game.tap("Apply");
    EXPECT_EQ(timeScale(), 1);

    game.restart("House");
    EXPECT_NEAR(audio().masterVolume(), 0.5F, 0.01F);
    EXPECT_NEAR(player().mouseSensetivity, 55, 1);
    EXPECT_EQ(settings().getFloat("Sensitivity"), 0.4F);
}

TEST(EscapeSensitivity, FallsBackOnTheSharedKeyOnlyIfThatIsOnItsScale) {
    Harness game;
    // 0.4 and 1.0 are off the escape scale and give the default of 50, while 70 is taken as it is.
    // The loop has to run before kEscapeSensitivity is set, since that key then wins over the
    // stored 70.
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
        // A running total, not the pay of one break: the offline rows repeat the total of the row
        // before.
        int coins;
    } breaks[]{{"TimedPanel1", "WatchAd", true, 100},
               {"TimedPanel2", "Close", false, 100},
               {"TimedPanel3", "Close", true, 200},
               {"TimedPanel1", "WatchAd", false, 200}};
    for (const auto& expected : breaks) {
        const double since = gameTime();
        // The wait starts when the previous break has been closed, so each break is due 45 seconds
        // of game time after that.
        ASSERT_TRUE(game.runUntil([] { return timeScale() == 0; }, 50, 0.1F));
        EXPECT_NEAR(gameTime() - since, 45, 0.5);
        game.run(0.5F);
        game.setOnline(expected.online);
        game.tap(expected.panel + "/" + expected.button);
        EXPECT_EQ(game.adOpens(), expected.online);
        game.closeAd();
        EXPECT_EQ(kCoins.get(), expected.coins);
        EXPECT_EQ(game.textOf("Coins"), std::to_string(expected.coins));
        EXPECT_TRUE(game.canTap("Crouch"));
    }
}

TEST_F(EscapeLevel, NoBreakCutsIntoACatch) {
    kRemoveAds.set(0);
    // One second is left of the 45. The 5 seconds under the catch would use it up if they counted;
    // after the release the break must come within 1.5 seconds, which proves the 44 were kept.
    game.run(44, 0.1F);
    player().CatchPlayer(PlayerController::kSeized);
    game.run(5, 0.1F);
    EXPECT_EQ(timeScale(), 1);
    EXPECT_FALSE(game.visible("TimedPanel1"));

    player().release();
    EXPECT_TRUE(game.runUntil([] { return timeScale() == 0; }, 1.5F, 0.1F)) << "the play before the catch still counts";
}

TEST_F(EscapeLevel, ThePauseOutlastsItsInterstitialAndPutsOffTheNextBreak) {
    kRemoveAds.set(0);
    game.run(43, 0.1F);
    game.tap("Pause");
    const double pausedAt = gameTime();
    game.watchAd();
    game.run(1);
    EXPECT_EQ(gameTime(), pausedAt);
    game.tap("Resume");
    // Two seconds were left before the pause. Staying clear of a break for 44 more shows that the
    // interstitial started the 45 seconds afresh.
    EXPECT_FALSE(game.runUntil([] { return timeScale() == 0; }, 44, 0.1F));
}

TEST_F(EscapeLevel, APauseInTheLastFrameDoesNotFreezeThePunishment) {
    // A time scale left at zero by the pause would keep the yelling from being heard in time.
    game.the<GameManger>().OnPause();
    player().LoadPunishment();
    EXPECT_TRUE(hears("mother/yelling1", 1));
}

TEST_F(EscapeLevel, NoBreakCoversTheWin) {
    kRemoveAds.set(0);
    kHasSaveGame.set(1);
    rules().GameWin();
    game.run(50, 0.1F);
    EXPECT_TRUE(game.canTap("WinPanel/Restart"));
    EXPECT_EQ(kHasSaveGame.get(), 0);
}

TEST_F(EscapeLevel, TheAdBreakCountsDownUnlessOffline) {
    kRemoveAds.set(0);
    game.setOnline(false);
    game.the<GameManger>().AdBreakTimer();
    EXPECT_FALSE(game.visible("AdCountdown"));

    game.setOnline(true);
    game.the<GameManger>().AdBreakTimer();
    // The samples fall 1.1, 2.2 and 3.3 seconds after the call and must find 3, 2 and 1.
    for (const char* digit : {"3", "2", "1"}) {
        game.run(1.1F);
        EXPECT_EQ(game.textOf("Digit"), digit);
    }
    ASSERT_TRUE(game.runUntil([&] { return !game.visible("AdCountdown"); }, 1));
    EXPECT_TRUE(game.adOpens());
}

TEST(EscapeIntro, PlaysToItsEndOfflineAndAsksForARatingOnlyOnce) {
    Harness game;
    game.start("House");
    game.setOnline(false);
    game.run(1);
    game.tap("Skip");
    EXPECT_EQ(game.toast(), "No Internet Connection!");
    // With the second before it this makes 32.5 seconds, when the intro is still on; one more
    // second ends it and brings the rating panel, which covers the controls.
    game.run(31.5F);
    EXPECT_TRUE(game.visible("Intro"));
    EXPECT_EQ(game.played("intro/8"), 1);
    game.run(1);
    EXPECT_TRUE(game.the<GameManger>().RateusPannel->isActive());
    EXPECT_TRUE(game.the<Enemy>().isLive());
    EXPECT_FALSE(game.canTap("Crouch"));

    game.restart("House");
    // A single run to the same point, this time with no rating panel in the way of Crouch.
    game.run(33.5F);
    EXPECT_TRUE(game.canTap("Crouch"));
    EXPECT_THAT(game.problems(), testing::IsEmpty());
}

TEST(Punishment, CanBeSkippedOnlyOnlineAndCopesWithNoParent) {
    Harness game;
    // With 7 stored neither parent is shown, and the scene must still work.
    kParent.set(7);
    game.start("Punishment");
    game.waitForAds();
    EXPECT_FALSE(game.visible("Mother") || game.visible("Father"));
    // Offline has to come first: the refused skip leaves the scene as it was for the online one.
    for (const bool online : {false, true}) {
        game.setOnline(online);
        game.tap("Skip");
        EXPECT_EQ(game.visible("FailPanel"), online);
    }
}

}  // namespace
}  // namespace blorvik
