/*
 * Drives the menu's small pop-ups and the check that a price can be paid. Most panels follow one
 * pattern: enabling shows an ad rectangle, starting binds the buttons, and leaving swaps or hides
 * the panel. The network notice instead polls the device for as long as its panel is enabled.
 * payOrOfferShop ties the wallet to the pop-ups: a price that is too high opens NotEnoughCash,
 * whose shop button leads on to the shop.
 */
#include "frontend/menu/small_panels.h"

#include "engine/core/lifecycle.h"
#include "frontend/menu/main_panel.h"
#include "frontend/menu/menu_hub.h"
#include "frontend/menu/shop.h"
#include "frontend/panels.h"
#include "platform/app_config.h"
#include "platform/device/device.h"
#include "services/ads/placements.h"
#include "steal/audio_manager.h"
#include "steal/economy.h"
#include "steal/hud/ad_timer.h"
#include "steal/hud/hud.h"

namespace blorvik {

void ExitPannel::onEnable() {
    showMediumRectangle();
    showInterstitial();
}

void ExitPannel::onStart() {
    bindClick(ExitButton, this, &ExitPannel::OnExitClick);
    bindClick(CancelButton, this, &ExitPannel::OnCancelClick);
}

void ExitPannel::OnExitClick() {
    playButtonSound();
    requestQuit();
}

void ExitPannel::OnCancelClick() {
    playButtonSound();
    switchPanel(*this, *MainMenuUIManager::Instance->mainMenuPanel);
    hideMediumRectangles();
}

void RateusPannel::onEnable() {
    showMediumRectangle();
}

void RateusPannel::onStart() {
    bindClick(RatueUSbtn, this, &RateusPannel::OnRateUsClick);
    bindClick(HomeButton, this, &RateusPannel::OnHomeClick);
}

void RateusPannel::OnRateUsClick() {
    playButtonSound();
    device().openLink(appConfig().links.storePage);
}

void RateusPannel::OnHomeClick() {
    playButtonSound();
    switchPanel(*this, *MainMenuUIManager::Instance->mainMenuPanel);
}

void RateusPannel::soundpopplay() {
    playSound(&AudioManager::popsound);
}

void REMOVEADSpANNEL::onEnable() {
    showMediumRectangle();
}

void REMOVEADSpANNEL::OnShowadClicked() {
    showInterstitial();
    GamePlayUIManager::Instance->GamePlayPanel->iNGAMEADTIMER->ResetTimer();
    hideMediumRectangles();
}

void NoInternetPanel::onEnable() {
    // Without a pop-up there is nothing to show, so no polling starts.
    if (nointernetpopup) watch_ = startRoutine(CheckInternetConnection());
}

void NoInternetPanel::onStart() {
    bindClick(retrybtn, this, &NoInternetPanel::OnRetryClick);
}

void NoInternetPanel::onDisable() {
    // The routine loops for ever, so it has to be stopped here; otherwise each new enabling would
    // add another loop beside the old one.
    watch_.stop();
}

Routine NoInternetPanel::CheckInternetConnection() {
    constexpr float kCheckSeconds = 0.5F;
    for (;;) {
        refresh();
        co_await seconds(kCheckSeconds);
    }
}

void NoInternetPanel::OnRetryClick() {
    playButtonSound();
    // The same check as the poll makes, only at once instead of up to half a second later.
    refresh();
}

void NoInternetPanel::refresh() {
    setShown(nointernetpopup, !device().isOnline());
}

void NotEnoughCash::onEnable() {
    showMediumRectangle();
}

void NotEnoughCash::onStart() {
    bindClick(close, this, &NotEnoughCash::dismiss);
    // The shop is opened first, then dismiss() plays the click, hides the ad and closes this
    // pop-up, just as the close button does.
    bindClick(shope, this, [this] {
        setShown(menuPanel(&MainMenuUIManager::shopPannel), true);
        dismiss();
    });
}

void NotEnoughCash::dismiss() {
    playButtonSound();
    hideMediumRectangles();
    node().setActive(false);
}

// True only if SpendMoney reports success, so callers should hand over goods on true alone. The
// wallet counts in float, which holds whole prices exactly up to 16,777,216.
bool payOrOfferShop(int price) {
    GameEconomy& wallet = *GameEconomy::Instance;
    const auto cost = static_cast<float>(price);
    if (wallet.CanBuy(cost)) return wallet.SpendMoney(cost);
    setShown(menuPanel(&MainMenuUIManager::NotEnoughCash), true);
    return false;
}

}  // namespace blorvik
