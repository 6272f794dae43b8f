/*
 * Runs the two popups of an ad break and pays the money one of them offers. Enabling HandlePannels
 * shows one popup, and closing either restarts the HUD countdown. GetMoneyonReaward selects a
 * reward when enabled, and its buttons lead to pay, which also restarts the countdown once it has
 * paid.
 */
#include "steal/hud/ad_break.h"

#include "engine/core/random.h"
#include "engine/scene/shown.h"
#include "services/ads/ads_manager.h"
#include "services/ads/placements.h"
#include "steal/audio_manager.h"
#include "steal/economy.h"
#include "steal/hud/ad_timer.h"

namespace blorvik {
namespace {

constexpr float kUnselectedAlpha = 0.7F;

void restartCountdown() {
    if (INGAMEADTIMER::Instance) INGAMEADTIMER::Instance->OnAdCompleted();
}

/// 0 for an empty list.
int clampedInto(const auto& list, int index) {
    // With five entries, 7 becomes 4 and -2 becomes 0. An empty list gives -1 first, which the
    // outer max lifts to 0, so callers must still check for emptiness before indexing.
    return std::max(std::min(index, static_cast<int>(list.size()) - 1), 0);
}

}  // namespace

void HandlePannels::onEnable() {
    setShown(remvoeadspoup, false);
    setShown(rewardcoinspopup, false);
    // Both are hidden first, so just one shows: the notice on even counts, the money on odd ones.
    setShown((*enableCount)++ % 2 == 0 ? remvoeadspoup : rewardcoinspopup, true);
}

void HandlePannels::OnRemoveAdsPanelClosed() {
    restartCountdown();
}

void HandlePannels::OnRewardCoinsPanelClosed() {
    restartCountdown();
}

void GetMoneyonReaward::onEnable() {
    SelectReward(randomInt(0, static_cast<int>(coinRewards.size())));
}

void GetMoneyonReaward::SelectReward(int index) {
    selectedIndex = clampedInto(coinRewards, index);
    highlight();
}

void GetMoneyonReaward::highlight() const {
    const int chosen = clampedInto(rewardBackgrounds, selectedIndex);
    for (int i = 0; i < std::ssize(rewardBackgrounds); ++i) {
        Image* image = rewardBackgrounds[i];
        if (!image) continue;
        // A style that isn't set leaves the image's box as it is.
        image->box = (i == chosen ? selectedBackground : normalBackground).value_or(image->box);
        image->color = Color{}.withAlpha(i == chosen ? 1 : kUnselectedAlpha);
    }
}

void GetMoneyonReaward::OnClickGetX3() {
    Ads_Manager::instance ? pay(3) : playButtonSound();
}

void GetMoneyonReaward::pay(int times) const {
    playButtonSound();
    // These checks come before the interstitial, so no ad is asked for when there is nothing to
    // pay.
    if (!GameEconomy::Instance || coinRewards.empty()) return;
    const int amount = coinRewards[clampedInto(coinRewards, selectedIndex)];
    if (amount < 1) return;
    showInterstitial();
    // The tripled button turns 150 into 450.
    GameEconomy::Instance->AddMoney(static_cast<float>(amount * times));
    playSound(&AudioManager::Cash);
    restartCountdown();
}

}  // namespace blorvik
