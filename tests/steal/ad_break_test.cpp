/*
 * Plays the steal scene through its ad breaks, from the countdown to the popup, the player's
 * answer, the ad, the payment and the next countdown. The fixture starts a first game in SetUp;
 * tests that need a later one restart from there. Time passes in simulated frames, and where the
 * length of the wait is not the point, the timer is set close to zero instead.
 */
#include "steal/hud/ad_break.h"

#include <fstream>

#include "engine/scene/scenes.h"
#include "platform/desktop_platform.h"
#include "services/remote_configuration.h"
#include "steal/economy.h"
#include "steal/hud/ad_timer.h"
#include "support/steal_play.h"

namespace blorvik {
namespace {

// A quarter of a second, so that a minute of play takes 240 frames.
constexpr float kLongFrame = 0.25F;

class AdBreak : public testing::Test {
protected:
    void SetUp() override {
        play.start();
        game.node("Rivals").setActive(false);
    }

    INGAMEADTIMER& countdown() { return *INGAMEADTIMER::Instance; }

    // Needs a countdown that is running and was restarted less than five seconds ago, so each call
    // also checks that the previous answer restarted it. A failed ASSERT leaves just this helper,
    // not the test that called it.
    void skipToBreak() {
        ASSERT_FALSE(countdown().isPaused);
        ASSERT_GT(countdown().timer, countdown().adInterval - 5);
        countdown().timer = 0.01F;
        game.run(0.5F);
    }

    // Must be declared before `play`, which keeps working on it.
    Harness game;
    StealPlay play{game};
};

// The shop stays open for 60 s with 10 s left to count, so the break would come early if the
// countdown ran on behind it. Play adds up to 50 + 9 + 1 = 60 s.
TEST_F(AdBreak, TheFirstGameWaitsAMinuteOfPlayAndLaterOnesTheRemoteDelay) {
    game.run(50, kLongFrame);
    EXPECT_EQ(game.textOf("AdTimer"), "AD IN: 00:10");
    game.tap("Shop");
    game.run(60, kLongFrame);
    game.tap("ShopPanel/Close");
    game.run(9, kLongFrame);
    EXPECT_FALSE(game.visible("AdBreakNotice"));
    game.run(1, kLongFrame);
    EXPECT_TRUE(game.visible("AdBreakNotice"));
    EXPECT_TRUE(game.showsMediumRectangle());

    game.restart();
    game.startServices();
    game.waitForAds();
    RemoteConfigurationSetting::instance->InGameIntertitalDealy = 90;
    loadScene("Steal");
    game.run(0.1F);
    // Seconds are not carried over into minutes: 90 reads as 00:90.
    EXPECT_EQ(game.textOf("AdTimer"), "AD IN: 00:90");
}

TEST_F(AdBreak, ARemoteDelayBeyondReasonCountsTheUsualEightySeconds) {
    // Non-finite and wrong types arrive as a missing key, which reads as 0.
    for (const char* delay : {"-100", "0", "1e30", "1e999", "\"90\""}) {
        SCOPED_TRACE(delay);
        game.restart();
        const auto served = game.dataFolder() / "served.json";
        std::ofstream(served) << fmt::format(R"({{"AdMrec": true, "InGameIntertitalDealy": {}}})", delay);
        desktop().config.remoteConfig.address = served;
        game.startServices();
        game.waitForAds();
        loadScene("Steal");
        game.run(0.1F);
        EXPECT_EQ(game.textOf("AdTimer"), "AD IN: 00:80");
        game.run(79, kLongFrame);
        EXPECT_FALSE(game.visible("AdBreakNotice"));
        // 0.1 + 79 s falls short of 80; this brings the sum to 80.6.
        game.run(1.5F, kLongFrame);
        EXPECT_TRUE(game.visible("AdBreakNotice"));
    }
}

TEST_F(AdBreak, ThePopupsTakeTurnsAndEveryAnswerRestartsTheCountdown) {
    const struct {
        const char* popup;
        const char* answer;
        bool showsAd;
        int timesPaid;
    } kBreaks[]{
        {"AdBreakNotice", "WatchAd", true, 0}, {"AdBreakReward", "Get", true, 1},
        {"AdBreakNotice", "Close", false, 0},  {"AdBreakReward", "GetX3", true, 3},
        {"AdBreakNotice", "Close", false, 0},  {"AdBreakReward", "Close", false, 0},
    };
    for (const auto& [popup, answer, showsAd, timesPaid] : kBreaks) {
        SCOPED_TRACE(answer);
        skipToBreak();
        // Being unequal means that exactly one of the two is open.
        EXPECT_NE(game.visible("AdBreakNotice"), game.visible("AdBreakReward"));
        const auto& reward = game.the<GetMoneyonReaward>();
        // The card with an opaque background is the chosen one, and its index is also that of its
        // amount.
        const auto golden = std::ranges::find(reward.rewardBackgrounds, 1, [](Image* card) { return card->color.a; });
        const int shown = reward.coinRewards.at(golden - reward.rewardBackgrounds.begin());
        const float before = GameEconomy::Instance->GetMoney();

        game.tap(fmt::format("{}/{}", popup, answer));
        EXPECT_EQ(game.adOpens(), showsAd);
        game.closeAd();
        game.run(2);
        EXPECT_EQ(GameEconomy::Instance->GetMoney() - before, shown * timesPaid);
        EXPECT_FALSE(game.visible(popup));
        EXPECT_FALSE(game.showsMediumRectangle());
    }
    // Checks that the last answer restarted the countdown too.
    skipToBreak();
}

TEST_F(AdBreak, AnEmptyRewardPaysNothingAndShowsNoAd) {
    auto& reward = game.the<GetMoneyonReaward>();
    countdown().PauseTimer();
    // Index 7 lies outside each of these tables. The countdown was paused beforehand and must stay
    // so, since an answer without a reward may not restart it.
    for (const std::vector<int>& table : {std::vector<int>{}, {0}, {-5}}) {
        reward.coinRewards = table;
        reward.SelectReward(7);
        reward.OnClickGet();
        reward.OnClickGetX3();
    }
    EXPECT_FALSE(game.adOpens());
    EXPECT_EQ(GameEconomy::Instance->GetMoney(), 1000);
    EXPECT_TRUE(countdown().isPaused);
}

TEST_F(AdBreak, WithoutAdsThereIsNoneButTheReviewIsStillAskedFor) {
    settings().set("RemoveAds", 1);
    game.restart("Steal");
    game.run(129, kLongFrame);
    EXPECT_FALSE(game.visible("AdTimer"));
    EXPECT_FALSE(game.visible("AdBreak"));
    EXPECT_EQ(desktop().store.history.reviews, 0);
    // The review is asked for between 129 and 132 s of play, though no break ever opened.
    game.run(3, kLongFrame);
    EXPECT_EQ(desktop().store.history.reviews, 1);
}

}  // namespace
}  // namespace blorvik
