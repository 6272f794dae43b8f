#pragma once

#include <initializer_list>

#include "engine/storage/settings.h"
#include "frontend/rewards/daily_rewards_panel.h"
#include "steal/economy.h"
#include "support/harness.h"

namespace blorvik {

/// The real menu scene, worked by touch.
class MenuFixture : public testing::Test {
protected:
    /// Store what the test needs first. The wheel and the calendar are kept from opening by themselves.
    void openMenu() {
        settings().set("SpinWheelOpenCount", 5);
        DailyRewardsAutoShow::KeyLastAutoShowYmd.set(DailyRewardsManager::GetTodayYMD());
        game.start("Menu");
        game.waitForAds();
    }

    /// Taps each in turn, waiting for a loading page to pass if it has to.
    void press(std::initializer_list<std::string_view> buttons) {
        for (const std::string_view button : buttons) {
            (void)game.runUntil([&] { return game.visible(button); }, 3);
            game.tap(button);
            game.step();
        }
    }

    void watchAdFor(std::string_view button) {
        press({button});
        game.watchAd();
    }

    static GameEconomy& wallet() { return *GameEconomy::Instance; }
    static int stored(std::string_view key) { return settings().getInt(key, -99); }

    Harness game;
};

}  // namespace blorvik
