/*
 * Pays out money or grants from the callbacks of rewarded ads, and hides an offer once its
 * entitlement flag reads 1.
 */
#include "frontend/menu/shop.h"

#include "frontend/panels.h"
#include "services/ads/placements.h"
#include "steal/audio_manager.h"
#include "steal/economy.h"
#include "steal/grants.h"

namespace blorvik {

void Shope::FreeCoints() {
    showRewardedAd([] {
        playSound(&AudioManager::Cash);
        GameEconomy::Instance->AddMoney(kFreeMoney);
    });
}

void Shope::ScrollTo(int target) {
    // The sign is turned round for the scroll view: a target of -600 scrolls to 600.
    content->node().parent()->require<ScrollView>().scrollTo(static_cast<float>(-target));
}

void GrantOffer::onStart() {
    bindClick(button, this, &GrantOffer::request);
}

void GrantOffer::onUpdate() {
    // An offer without a flag never counts as owned, so its button stays.
    const bool owned = flag && flag->get() == 1;
    setShown(button, !owned);
    setShown(ownedMark, owned);
}

void GrantOffer::request() {
    playButtonSound();
    // `kind` is read when the callback runs, not when the ad is asked for.
    showRewardedAd({this, [this] { ApplyGrant(kind); }});
}

}  // namespace blorvik
