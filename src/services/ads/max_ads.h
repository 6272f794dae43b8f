#pragma once

#include "platform/ads/max_client.h"
#include "services/ads/ad_state.h"

namespace blorvik {

class Ads_Manager;

/// One of the Max network's two banners, or its medium rectangle.
class MaxView {
public:
    MaxView(Ads_Manager& manager, AdSlot slot, const std::string& unit, const AdPosition& position, bool& loaded);

    void subscribe();
    /// Creates the view if its switch is on. The network keeps it loaded from then on.
    void create();
    bool canShow() const;
    void show();
    void hide();
    /// Asks no questions.
    void showAt(AdPosition position);

private:
    bool isBanner() const { return slot_ != AdSlot::MediumRectangle; }
    AdFormat format() const { return isBanner() ? AdFormat::Banner : AdFormat::MediumRectangle; }
    void onEvent(const MaxAdEvent& event);

    Ads_Manager& manager_;
    AdSlot slot_;
    const std::string& unit_;
    const AdPosition& position_;
    bool& loaded_;
};

/// The Max side of the ad manager.
class MaxAds {
public:
    explicit MaxAds(Ads_Manager& manager);

    // Whether each view holds an ad, seen or not.
    bool isBannerShowing = false;
    bool isBanner2Showing = false;
    bool isMRecShowing = false;

    MaxView banner;
    MaxView banner2;
    MaxView mediumRectangle;

    void start();

    ShowOutcome showInterstitial();
    void showRewardedInterstitial(Action onReward);
    ShowOutcome showRewarded(Action onReward);
    void showAppOpen();

private:
    const RemoteSwitches& switches() const;
    void onReady();
    void subscribe(AdFormat format, void (MaxAds::*handler)(const MaxAdEvent&));
    void retryLater(const char* name, int& failures, void (MaxAds::*load)());

    void InitializeSmallBanner();
    void InitializeSmallBanner2();
    void InitializeMediumBanner();
    void LoadSmallBanner() { banner.create(); }
    void LoadSmallBanner2() { banner2.create(); }
    void LoadMediumBanner() { mediumRectangle.create(); }

    void InitializeInterstitialAds();
    void LoadInterstitial();
    void onInterstitialEvent(const MaxAdEvent& event);

    void InitializeRewardedAds();
    void LoadRewardedVideo();
    void onRewardedEvent(const MaxAdEvent& event);

    void InitializeAppOppen();
    void LoadAppOpen();
    void onAppOpenEvent(const MaxAdEvent& event);

    Ads_Manager& manager_;
    int interstitialRetryAttempt = 0;  ///< Failed loads since the last good one.
    int rewardedRetryAttempt = 0;
};

}  // namespace blorvik
