/*
 * Gives access to the one shared ad state, and decides from the network, the purchase and the
 * remote switches which ads may appear.
 */
#include "services/ads/ad_state.h"

#include "platform/device/device.h"
#include "services/ads/remove_ads.h"
#include "services/remote_switches.h"

namespace blorvik {

AdState& adState() {
    static RunStatic<AdState> state;
    return *state;
}

bool adsAllowed() {
    return device().isOnline() && !adsRemoved();
}

bool isSwitchedOn(AdSlot slot, const RemoteSwitches& switches) {
    if (slot == AdSlot::Banner) return switches.AdBanner;
    // The adaptive switch overrides this slot's own, so with both on the second banner stays off.
    if (slot == AdSlot::Banner2) return switches.AdBanner2 && !switches.AdBannerAdaptive;
    // Reached by MediumRectangle, the one slot left.
    return switches.AdMrec;
}

void skipNextAppOpen() {
    adState().OppenApp_Not_Shown = true;
}

void payReward() {
    const Action reward = adState().NotifyReward;  // A copy: it may ask for the next rewarded ad.
    reward();
}

}  // namespace blorvik
