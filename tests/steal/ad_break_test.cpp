#include "steal/hud/ad_break.h"

#include "engine/scene/scenes.h"
#include "platform/desktop_platform.h"
#include "services/remote_configuration.h"
#include "steal/economy.h"
#include "steal/hud/ad_timer.h"
#include "support/steal_play.h"

namespace blorvik {
namespace {

constexpr float kLongFrame = 0.25F;

class AdBreak : public testing::Test {
protected:
    void SetUp() override {
        play.start();
        h.node("Rivals").setActive(false);
    }

    INGAMEADTIMER& countdown() { return *INGAMEADTIMER::Instance; }

    void skipToBreak() {
        ASSERT_FALSE(countdown().isPaused);
        ASSERT_GT(countdown().timer, countdown().adInterval - 5);
        countdown().timer = 0.01F;
        h.run(0.5F);
    }

    Harness h;
    StealPlay play{h};
};

TEST_F(AdBreak, TheFirstGameWaitsAMinuteOfPlayAndLaterOnesTheRemoteDelay) {
    h.run(50, kLongFrame);
    EXPECT_EQ(h.textOf("AdTimer"), "AD IN: 00:10");
    h.tap("Shop");
    h.run(60, kLongFrame);
    h.tap("ShopPanel/Close");
    h.run(9, kLongFrame);
    EXPECT_FALSE(h.visible("AdBreakNotice"));
    h.run(1, kLongFrame);
    EXPECT_TRUE(h.visible("AdBreakNotice"));
    EXPECT_TRUE(h.showsMediumRectangle());

    h.restart();
    h.startServices();
    h.waitForAds();
    RemoteConfigurationSetting::instance->InGameIntertitalDealy = 90;
    loadScene("Steal");
    h.run(0.1F);
    EXPECT_EQ(h.textOf("AdTimer"), "AD IN: 00:90");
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
        EXPECT_NE(h.visible("AdBreakNotice"), h.visible("AdBreakReward"));
        const auto& reward = h.the<GetMoneyonReaward>();
        const auto golden = std::ranges::find(reward.rewardBackgrounds, 1, [](Image* card) { return card->color.a; });
        const int shown = reward.coinRewards.at(golden - reward.rewardBackgrounds.begin());
        const float before = GameEconomy::Instance->GetMoney();

        h.tap(fmt::format("{}/{}", popup, answer));
        EXPECT_EQ(h.adOpens(), showsAd);
        h.closeAd();
        h.run(2);
        EXPECT_EQ(GameEconomy::Instance->GetMoney() - before, shown * timesPaid);
        EXPECT_FALSE(h.visible(popup));
        EXPECT_FALSE(h.showsMediumRectangle());
    }
    skipToBreak();
}

TEST_F(AdBreak, AnEmptyRewardPaysNothingAndShowsNoAd) {
    auto& reward = h.the<GetMoneyonReaward>();
    countdown().PauseTimer();
    for (const std::vector<int>& table : {std::vector<int>{}, {0}, {-5}}) {
        reward.coinRewards = table;
        reward.SelectReward(7);
        reward.OnClickGet();
        reward.OnClickGetX3();
    }
    EXPECT_FALSE(h.adOpens());
    EXPECT_EQ(GameEconomy::Instance->GetMoney(), 1000);
    EXPECT_TRUE(countdown().isPaused);
}

TEST_F(AdBreak, WithoutAdsThereIsNoneButTheReviewIsStillAskedFor) {
    settings().set("RemoveAds", 1);
    h.restart("Steal");
    h.run(129, kLongFrame);
    EXPECT_FALSE(h.visible("AdTimer"));
    EXPECT_FALSE(h.visible("AdBreak"));
    EXPECT_EQ(desktop().store.history.reviews, 0);
    h.run(3, kLongFrame);
    EXPECT_EQ(desktop().store.history.reviews, 1);
}

}  // namespace
}  // namespace blorvik
