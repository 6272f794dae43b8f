/*
 * Starts the Admob client and, once its answer lists a ready adapter of the right name, opens the
 * gate and asks for the first ads. Those loads go out through the manager, which hands them on to
 * the keepers held by this class. Until then isUsable() is false, and the keepers turn loads and
 * shows away.
 */
#include "services/ads/admob_ads.h"

#include "engine/core/log.h"
#include "services/ads/remove_ads.h"
#include "services/remote_switches.h"

namespace blorvik {

void AdmobAds::InitializeAdmob() {
    admobClient().start({manager, [this](const std::vector<AdmobAdapter>& adapters) { onStarted(adapters); }});
}

const RemoteSwitches& AdmobAds::switches() const {
    return *manager.remoteSetting;
}

void AdmobAds::logPaid(std::string_view subject, const AdmobEvent& event) {
    logInfo("{} received a paid event. (currency: {}, value: {}", subject, event.currency, event.value);
}

void AdmobAds::onStarted(const std::vector<AdmobAdapter>& adapters) {
    logInfo("QX >> Admob:Initialized");
    for (const AdmobAdapter& adapter : adapters) {
        if (adapter.ready) {
            logInfo("QX >> Adapter: {} is initialized.", adapter.name);
            MediationAdapterConsent(adapter.name);
        } else {
            logInfo("QX >> Adapter: {} not ready.Name={}", adapter.description, adapter.name);
        }
    }
}

void AdmobAds::MediationAdapterConsent(std::string_view adapterName) {
    if (adapterName.find("MobileAds") == std::string_view::npos) return;
    logInfo("QX >> Admob consent is send");
    // Must be set before the loads below, since each of them tests isUsable() and would be turned
    // away.
    isAdmobInitialized = true;

    if (!adsRemoved()) {
        logInfo("......Load calls");
        if (manager.isAdmobBanner) {
            manager.LoadAdmobSmallBanner();
            if (manager.isDoubleBannerBanner) manager.LoadAdmobSmallBanner2();
        }
        if (manager.isAdmobAppOpen) {
            manager.LoadAdmobAppOpenAd();
            manager.LoadAdmobAppOpenAd2();
        }
        if (manager.isAdmobMedium) manager.LoadAdmobMediumBanner();
        if (manager.isAdmobInter) manager.LoadAdmobInterstitial();
    }
    // Stands outside the adsRemoved() test, so rewarded ads are loaded even for a player whose
    // other ads are removed.
    if (manager.isAdmobRewarded) manager.LoadAdmobRewardedVideo();
}

}  // namespace blorvik
