/*
 * Gives the menu's panels one place to find each other, and handles the daily rewards, the first
 * interstitial and switches to panels that may be absent.
 */
#include "frontend/menu/menu_hub.h"

#include "engine/core/log.h"
#include "frontend/panels.h"
#include "frontend/rewards/daily_rewards_panel.h"
#include "services/ads/placements.h"
#include "services/remote_configuration.h"

namespace blorvik {

void MainMenuUIManager::onCreate() {
    claimInstance(Instance);
}

void MainMenuUIManager::ShowDailyRewards() {
    if (!dailyRewardsPanel) return;
    // Refreshed before the panel opens, so that it does not start from an old state. Without a
    // manager it still opens.
    if (DailyRewardsManager::Instance) DailyRewardsManager::Instance->RefreshDailyAvailability();
    dailyRewardsPanel->Show();
}

void MainMenuUIManager::HideDailyRewards() {
    if (dailyRewardsPanel) dailyRewardsPanel->Hide();
}

void MainMenuUIManager::ShowFirstAd() {
    showInterstitial(placement::kFirst);
}

void switchPanelOrWarn(Component& from, Component* to, std::string_view name) {
    if (to) {
        switchPanel(from, *to);
    } else {
        logWarning("MainMenuUIManager or {} is null", name);
    }
}

void CheckAd::onEnable() {
    const RemoteSwitches* switches = RemoteConfigurationSetting::instance;
    // A configuration that is absent counts as switched off, so the node hides itself then too.
    if (!switches || !switches->IsShowFirstIntertital) node().setActive(false);
}

}  // namespace blorvik
