/*
 * Sells extra speed for cash. A counter shows the shop's panel while the player is near, and each
 * item in it takes its price from the wallet before raising the player's speed.
 */
#include "steal/world/speed_shop.h"

#include "engine/ui/text.h"
#include "steal/audio_manager.h"
#include "steal/economy.h"
#include "steal/grants.h"
#include "steal/hud/hud.h"
#include "steal/player/player_hub.h"

namespace blorvik {

// Runs for as long as the player stays, so `once` keeps a panel that was closed at the counter
// from reopening until the player has left.
void BUySeeds::onTriggerStay(Collider& other) {
    if (isPlayer(other) && !std::exchange(once, true)) setShown(hud().SPEEDUPGRADEShope, true);
}

void BUySeeds::onTriggerExit(Collider& other) {
    if (!isPlayer(other)) return;
    once = false;
    setShown(hud().SPEEDUPGRADEShope, false);
}

void MakeBuyPlantButton::onCreate() {
    bindClick(buyWithCashButton, this, &MakeBuyPlantButton::BuyWithCash);
}

void MakeBuyPlantButton::onStart() {
    priceText->setText(FormatNumber(SpeedPrice));
}

void MakeBuyPlantButton::BuyWithCash() {
    GamePlayPannel* panel = hudIfPresent();
    GameEconomy* wallet = GameEconomy::Instance;
    if (wallet && wallet->CanBuy(SpeedPrice)) {
        // A payment that fails ends here, before any speed is given.
        if (!wallet->SpendMoney(SpeedPrice)) return;
        PlayerPrefManager::Instance->IncreasePlayerSpeed(SpeedINC);
        if (panel) panel->closeSpeedShop();
    } else if (panel) {
        setShown(panel->NOTENOUGHMONEY, true);
        playSound(&AudioManager::notenoughtcashpop);
    }
}

}  // namespace blorvik
