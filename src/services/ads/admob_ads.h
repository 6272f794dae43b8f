#pragma once

#include "services/ads/admob_banner.h"
#include "services/ads/admob_full_screen.h"

namespace blorvik {

/// The Admob side of the ad manager: its start, and one keeper for each ad unit.
class AdmobAds {
public:
    explicit AdmobAds(Ads_Manager& owner) : manager(owner) {}

    Ads_Manager& manager;
    AdmobBanner banner{*this, AdSlot::Banner};
    AdmobBanner banner2{*this, AdSlot::Banner2};
    AdmobBanner mediumbanner{*this, AdSlot::MediumRectangle};
    AdmobInterstitial interstitialAd{*this};
    AdmobRewarded rewardedAd{*this};
    AdmobAppOpen appOpenAd{*this, AdmobAppOpen::Unit::First};
    AdmobAppOpen appOpenAd2{*this, AdmobAppOpen::Unit::Second};

    void InitializeAdmob();
    /// Started, on a device with the memory for it: the gate of every load and show.
    bool isUsable() const { return isAdmobInitialized && adState().adsStatus == AdType::Ads; }
    const RemoteSwitches& switches() const;

    static AdmobRequest CreateAdRequest() { return {}; }
    /// Admob's takings are only logged.
    static void logPaid(std::string_view subject, const AdmobEvent& event);

private:
    void onStarted(const std::vector<AdmobAdapter>& adapters);
    void MediationAdapterConsent(std::string_view adapterName);

    bool isAdmobInitialized = false;
};

}  // namespace blorvik
