#pragma once

#include <memory>

#include "engine/core/callback.h"
#include "engine/scene/component.h"
#include "platform/ads/ad_types.h"
#include "platform/app_config.h"

namespace blorvik {

class AdmobAds;
class MaxAds;
struct RemoteSwitches;

enum class BannerPos { Top, TopLeft, TopRight, Bottom, BottomLeft, BottomRight };
enum class BannerSize { Small, Smart, LeaderBoard, Adaptive };

/// The game's only way to show ads, over the two networks Max and Admob. One manager serves the whole run.
/// Every operation returns at once and reports nothing. Most callers want the rules in placements.h.
class Ads_Manager : public Component {
public:
    /// Runs once when the reward is earned, and never otherwise.
    using RewardUserDelegate = Action;

    static inline Ref<Ads_Manager> instance;

    Ref<RemoteSwitches> remoteSetting;
    MaxId MAX_ID;
    AdmobId ADMOB_ID;
    Ref<Node> NoAdLoaded;  ///< The notice for a rewarded request that finds no ad.

    bool isShowBanner = false;          ///< Banners show as soon as they load.
    bool isDoubleBannerBanner = false;  ///< The second banner is set up too.
    AdPosition _BannerPosition = AdPosition::TopCenter;
    AdPosition _BannerPosition2 = AdPosition::TopCenter;
    AdPosition _MRecPosition = AdPosition::BottomLeft;
    BannerPos _AdmobBannerPos = BannerPos::Top;
    BannerPos _AdmobBanner2Pos = BannerPos::Top;
    BannerSize _AdmobBannerSize = BannerSize::Small;
    BannerSize _AdmobBanner2Size = BannerSize::Small;
    AdmobPosition _AdmobMediumBannerPos = AdmobPosition::BottomLeft;

    // Which kinds of ad Admob loads when it starts. The remote configuration overwrites them.
    bool isAdmobBanner = false;
    bool isAdmobMedium = false;
    bool isAdmobInter = false;
    bool isAdmobRewarded = false;
    bool isAdmobAppOpen = false;

    Ads_Manager();
    ~Ads_Manager() override;

    /// Starts both networks, once in a run.
    void InitializeMaxlovin();

    // Full-screen ads. A request that finds no ad may pass to the other network, once, if its miss switch is on.

    void ShowRewardedVideo(RewardUserDelegate onReward);
    void ShowAdmobRewardedVideo(RewardUserDelegate onReward);
    void ShowInterstitial();
    void ShowAdmobInterstitial();
    /// A Max interstitial that pays when it is closed.
    void ShowInterstitial(RewardUserDelegate onReward);
    void ShowAppOpen();
    void ShowAdmobAppOpenAd();
    void ShowAdmobAppOpenAd2();

    bool IsInterstitialAdAvailable() const;
    bool IsInterstitialAdReady() const { return IsInterstitialAdAvailable(); }
    bool IsRewardedAdAvailable() const;
    bool IsRewardedAdReady() const { return IsRewardedAdAvailable(); }
    bool IsAppOpenAdAvailable() const;
    bool IsAppOpenAdAvailable2() const;
    void DestroyAppOpenAd();
    void DestroyAppOpenAd2();
    /// Whether another interstitial would come late enough after the last; a pass restarts the clock.
    bool isDealayCompleteForInterAds();

    // Max banners and medium rectangle.

    void ShowSmallBanner();
    void ShowSmallBanner2();
    void HideSmallBanner();
    void HideSmallBanner2();
    void ResetBannerPos(AdPosition position);
    void ResetBanner2Pos(AdPosition position);
    void ShowMediumBanner();
    void HideMediumBanner();
    void ResetMediumBannerPos(AdPosition position);

    // Admob banners and medium rectangle.

    void ShowAdmobSmallBanner();
    void ShowAdmobSmallBanner(BannerPos position);
    void ShowAdmobSmallBanner2();
    void ShowAdmobSmallBanner2(BannerPos position);
    void HideAdmobSmallBanner();
    void HideAdmobSmallBanner2();
    /// Takes effect at the next show.
    void SetBannerPos(BannerPos position);
    void SetBanner2Pos(BannerPos position);
    void ShowAdmobMediumBanner();
    void HideAdmobMediumBanner();

    bool IsBannerAdAvailable() const;
    bool IsBanner2AdAvailable() const;
    bool IsMediumBannerAdAvailable() const;
    bool IsAdmobSmallBannerReady() const;
    bool IsAdmobSmallBanner2Ready() const;
    bool IsMediumBannerReady() const;

    /// Hides the four banners.
    void hideBanners();
    /// Hides every banner and medium rectangle.
    void RemoveAllAds();

    // Admob loads. Each does nothing while its gates are shut or its ad is already there.

    void LoadAdmobSmallBanner();
    void LoadAdmobSmallBanner2();
    void LoadAdmobMediumBanner();
    void LoadAdmobInterstitial();
    void LoadAdmobRewardedVideo();
    void LoadAdmobAppOpenAd();
    void LoadAdmobAppOpenAd2();

    // For the two networks' sides.

    /// Shows the notice for a full second from now.
    void EnableNoAdLoaded();
    void ShowAoopenInterClose();
    void ShowAppOpenInterAdmobClose();

private:
    void onCreate() override;
    void onStart() override;
    void onDisable() override;
    void onDestroy() override;
    void onFocus(bool focused) override;

    void DisanleNoAd();
    void showInGameAppOpen();

    std::unique_ptr<MaxAds> max_;
    std::unique_ptr<AdmobAds> admob_;
    bool networksStarted_ = false;
};

}  // namespace blorvik
