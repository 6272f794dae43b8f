/*
 * Turns the game's requests for ads into calls on the ad manager, with the remote switches
 * choosing the network. Both are looked up through static instances on every call, and a missing
 * one makes the request do nothing. The two components tie banners and the medium rectangle to
 * their own enabling and disabling.
 */
#include "services/ads/placements.h"

#include "platform/device/device.h"
#include "services/ads/ad_state.h"
#include "services/ads/ads_manager.h"
#include "services/device/toast.h"
#include "services/remote_configuration.h"

namespace blorvik {

// Without a manager `onReward` is discarded and never runs.
void showRewardedAd(Action onReward) {
    if (Ads_Manager* ads = Ads_Manager::instance) ads->ShowRewardedVideo(std::move(onReward));
}

void showInterstitial() {
    if (Ads_Manager* ads = Ads_Manager::instance) ads->ShowInterstitial();
}

void showInterstitial(const InterstitialPlacement& placement) {
    Ads_Manager* ads = Ads_Manager::instance;
    const RemoteSwitches* switches = RemoteConfigurationSetting::instance;
    // The placement holds pointers to members, applied here to the current switches. For `kFirst`,
    // a false `IsShowFirstIntertital` ends the call, and a true `AdmobIntertitalFirst` sends it to
    // AdMob.
    if (!ads || !switches || !(switches->*placement.isOn)) return;
    if (switches->*placement.admobFirst) {
        ads->ShowAdmobInterstitial();
    } else {
        ads->ShowInterstitial();
    }
}

void showMediumRectangle() {
    Ads_Manager* ads = Ads_Manager::instance;
    const RemoteSwitches* switches = RemoteConfigurationSetting::instance;
    if (!ads || !switches) return;
    if (switches->AdmobMediumBanner) {
        ads->ShowAdmobMediumBanner();
    } else {
        ads->ShowMediumBanner();
    }
}

// Hides on both networks because the switch may have changed since the rectangle was shown.
void hideMediumRectangles() {
    if (Ads_Manager* ads = Ads_Manager::instance) {
        ads->HideMediumBanner();
        ads->HideAdmobMediumBanner();
    }
}

bool requireNetwork() {
    if (device().isOnline()) return true;
    if (ToastUtils::Instance) ToastUtils::Instance->showToast("No Internet Connection!");
    return false;
}

bool tradeInterstitial() {
    // The manager is checked first, so without one the player sees no toast. After that the result
    // is true even if no ad appears.
    if (!Ads_Manager::instance || !requireNetwork()) return false;
    showInterstitial();
    return true;
}

void Banner2Ads::onEnable() {
    Ads_Manager* ads = Ads_Manager::instance;
    const RemoteSwitches* switches = RemoteConfigurationSetting::instance;
    if (!ads || !switches || !adsAllowed()) return;
    if (switches->AdmobBanner) {
        ads->ShowAdmobSmallBanner2();
        ads->ShowAdmobSmallBanner();
    } else {
        ads->ShowSmallBanner2();
        ads->ShowSmallBanner();
    }
}

// Does not ask whether ads are still allowed, so banners go away even if ads were removed while
// they were up.
void Banner2Ads::onDisable() {
    if (Ads_Manager* ads = Ads_Manager::instance) ads->hideBanners();
}

void CustomMediumBanner::onEnable() {
    showMediumRectangle();
}

void CustomMediumBanner::onDisable() {
    hideMediumRectangles();
}

}  // namespace blorvik
