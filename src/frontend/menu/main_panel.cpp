/*
 * Opens the menu's other screens from its first one, and pays money for a rewarded ad. Each
 * showing hides the medium rectangles, logs an event, may open the spin wheel and starts the
 * music. The clicks are bound in onStart and reach the other panels through the hub, so the hub
 * must exist by the time one is tapped.
 */
#include "frontend/menu/main_panel.h"

#include "frontend/menu/loading_panels.h"
#include "frontend/menu/menu_hub.h"
#include "frontend/menu/settings_panel.h"
#include "frontend/menu/small_panels.h"
#include "frontend/panels.h"
#include "frontend/rewards/spin_wheel.h"
#include "platform/analytics/analytics.h"
#include "platform/app_config.h"
#include "platform/device/device.h"
#include "services/ads/placements.h"
#include "steal/audio_manager.h"
#include "steal/economy.h"

namespace blorvik {

void MainMenuPannel::onEnable() {
    hideMediumRectangles();
    analytics().logEvent("Active_MainMenu_UIPannel");
    showSpinWheel();
    if (AudioManager* audio = AudioManager::Instance) audio->PlayMusic(audio->GameplayMusic);
}

void MainMenuPannel::onStart() {
    bindClick(DailyReward, this, [] {
        playButtonSound();
        MainMenuUIManager::Instance->ShowDailyRewards();
    });
    bindClick(Privac, this, &MainMenuPannel::OnPrivacyClick);
    // The button calls the rating panel's own handler, not the OnRateUsClick of this class.
    // Without that panel it stays unbound.
    if (auto* rateUs = menuPanel(&MainMenuUIManager::rateusPannel)) {
        bindClick(Rateus, rateUs, &RateusPannel::OnRateUsClick);
    }
    bindClick(Moregames, this, &MainMenuPannel::OnMoreGamesClick);
    // Inside this class the name settings means the button and hides the settings() function.
    bindClick(settings, this, &MainMenuPannel::OnSettingsClick);
    bindClick(Exit, this, &MainMenuPannel::OnExitClick);
    bindClick(Get100cointswatchvideo, this, &MainMenuPannel::OnWatchVideoClick);
    bindClick(Playbutton, this, &MainMenuPannel::OnPlayClick);
}

void MainMenuPannel::showSpinWheel() {
    // Capped one below the limit before 1 is added, so the count stops at the largest int instead
    // of overflowing.
    const int showings = std::min(kSpinWheelOpenCount.get(), std::numeric_limits<int>::max() - 1) + 1;
    kSpinWheelOpenCount.set(showings);
    auto* wheel = menuPanel(&MainMenuUIManager::SpinWheelController);
    // Counts 2, 5, 10 and 15 open the wheel; 1, 3 and 4 do not.
    if (wheel && (showings == 2 || showings % 5 == 0)) {
        wheel->node().setActive(true);
        setShown(wheel->spoinbtn, true);
    }
}

void MainMenuPannel::OnPrivacyClick() {
    playButtonSound();
    device().openLink(appConfig().links.privacyPolicy);
}

void MainMenuPannel::OnRateUsClick() {
    switchPanel(*this, *MainMenuUIManager::Instance->rateusPannel);
    playButtonSound();
}

void MainMenuPannel::OnMoreGamesClick() {
    playButtonSound();
    device().openLink(appConfig().links.developerPage);
}

void MainMenuPannel::OnSettingsClick() {
    playButtonSound();
    // Opens on top: unlike the exit panel, it leaves this one active.
    MainMenuUIManager::Instance->settingsPanel->node().setActive(true);
}

void MainMenuPannel::OnExitClick() {
    playButtonSound();
    switchPanel(*this, *MainMenuUIManager::Instance->exitPannel);
}

void MainMenuPannel::OnWatchVideoClick() {
    playButtonSound();
    // Nothing is paid here. The reward is handed over as a callback.
    showRewardedAd({this, &MainMenuPannel::Give100coinsReward});
}

void MainMenuPannel::Give100coinsReward() {
    constexpr float kEffectSeconds = 2;
    setShown(coinsParticals, true);
    // Pays 1000 into the GameEconomy money, not into the kCoins wallet.
    GameEconomy::Instance->AddMoney(kVideoReward);
    const auto hideEffect = [this] { setShown(coinsParticals, false); };
    // Runs on real time, so a paused game clock does not leave the effect on screen.
    callLater("hideEffect", kEffectSeconds, hideEffect, TimeBase::Real);
}

void MainMenuPannel::OnPlayClick() {
    playButtonSound();
    // DayNight is a plain node, while switchPanel takes components, so the two are switched by
    // hand.
    MainMenuUIManager::Instance->DayNight->setActive(true);
    node().setActive(false);
}

void MainMenuPannel::NextFFRomntLoading() {
    MainMenuUIManager::Instance->dummyLoading->node().setActive(true);
}

}  // namespace blorvik
