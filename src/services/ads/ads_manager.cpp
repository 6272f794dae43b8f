/*
 * Takes the game's ad requests and passes them to the Max or the Admob side, trying the other
 * network after a miss if the remote switch allows it. Creation decides from the device's memory
 * whether ads run at all and hands the banner settings to Admob; both networks are started later
 * by a separate call. The manager also times the no-ad notice and decides when an app-open ad
 * follows a return to the app or a closed ad. Clocks and flags live in the shared AdState.
 */
#include "services/ads/ads_manager.h"

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "platform/device/device.h"
#include "services/ads/admob_ads.h"
#include "services/ads/max_ads.h"
#include "services/ads/remove_ads.h"
#include "services/remote_switches.h"

namespace blorvik {
namespace {

using namespace std::chrono_literals;

constexpr int kTooLittleMemory = 1024;  // Megabytes.
constexpr float kNoticeSeconds = 1;
constexpr auto kAppOpenPause = 10s;
constexpr auto kInterstitialPause = 15s;

/// 1 lifts the pause between interstitials.
const Setting<int> kInterInterval{"InterInterval", 0};

void setTime1ForAds() {
    adState().TimeForAppOpenAds = device().utcNow();
}

void setTime1ForInterAds() {
    adState().TimeForInterAds = device().utcNow();
}

/// A pass restarts the clock.
bool isDealayCompleteForAppOpenAds() {
    // The pause itself is still too short: at exactly 10 seconds the answer is no, just after it
    // is yes. A refusal leaves the clock alone, so frequent tries do not postpone the next ad.
    if (device().utcNow() - adState().TimeForAppOpenAds <= kAppOpenPause) return false;
    setTime1ForAds();
    return true;
}

}  // namespace

Ads_Manager::Ads_Manager() : max_(std::make_unique<MaxAds>(*this)), admob_(std::make_unique<AdmobAds>(*this)) {}

// Defined here because the header only declares MaxAds and AdmobAds, and a unique_ptr needs the
// complete type to destroy its object.
Ads_Manager::~Ads_Manager() = default;

void Ads_Manager::onCreate() {
    device().keepScreenAwake();
    if (claimInstance(instance)) node().keepAcrossScenes();

    // A device that reports exactly 1024 counts as too small. With NoAds set, AdmobAds::isUsable()
    // stays false even after the network has started.
    if (device().memoryMegabytes() > kTooLittleMemory) {
        adState().adsStatus = AdType::Ads;
        logInfo("QX >> System Memory is greater than 1024, Showing Ads");
    } else {
        adState().adsStatus = AdType::NoAds;
        logInfo("QX >> System Memory is less than or equal to 1024, Not Showing Ads");
    }

    // Copies the settings into the keepers, so a later change to these fields does not reach them;
    // positions can still be changed through SetBannerPos() and SetBanner2Pos().
    admob_->banner.setSize(_AdmobBannerSize);
    admob_->banner2.setSize(_AdmobBanner2Size);
    SetBannerPos(_AdmobBannerPos);
    SetBanner2Pos(_AdmobBanner2Pos);
}

void Ads_Manager::onStart() {
    adState().OppenApp_Not_Shown = false;
    adState().interReward = false;
    logInfo("RemoveAds is {}", adsRemoved() ? "set" : "not set");
}

void Ads_Manager::onDisable() {
    // reset() also clears the load status, without which a later load would be refused. The medium
    // rectangle and the full-screen ads are left as they are.
    admob_->banner.reset();
    admob_->banner2.reset();
}

void Ads_Manager::onDestroy() {
    onDisable();  // A later copy goes without ever having been enabled.
}

void Ads_Manager::InitializeMaxlovin() {
    // A second start would subscribe every handler again, and each reward would then pay twice.
    if (std::exchange(networksStarted_, true)) return;
    max_->start();
    admob_->InitializeAdmob();
}

// The no-ad notice

void Ads_Manager::EnableNoAdLoaded() {
    // The notice is optional. This test also covers DisanleNoAd(), which uses NoAdLoaded without
    // checking it.
    if (!NoAdLoaded) return;
    // Cancels a hide still pending from an earlier notice. With requests at 0 and 0.6 seconds the
    // notice goes at 1.6, not at 1.0.
    DisanleNoAd();
    NoAdLoaded->setActive(true);
    callLater("DisanleNoAd", kNoticeSeconds, &Ads_Manager::DisanleNoAd);
}

void Ads_Manager::DisanleNoAd() {
    NoAdLoaded->setActive(false);
    // Cancelled by name, so the text must match the one given to callLater().
    cancelCalls("DisanleNoAd");
}

// When app-open ads appear

void Ads_Manager::onFocus(bool focused) {
    if (!focused) return;
    audio().setPaused(false);
    // The order matters: while firstOpen is set the exchange is not reached, so the skip flag
    // survives for a later focus. Otherwise the flag is used up and cancels just this one return.
    if (adState().firstOpen || std::exchange(adState().OppenApp_Not_Shown, false)) return;
    // The pause is tested first, so its clock restarts even when the InGameAppOpen switch is off.
    if (isDealayCompleteForAppOpenAds() && remoteSetting->InGameAppOpen) showInGameAppOpen();
}

void Ads_Manager::ShowAoopenInterClose() {
    if (remoteSetting->InGameAppOpen && remoteSetting->InterMaxCloseAppOpen) showInGameAppOpen();
}

void Ads_Manager::ShowAppOpenInterAdmobClose() {
    // The ten-second pause applies to focus changes only; an app-open ad after a close neither
    // checks nor restarts it.
    if (remoteSetting->InGameAppOpen && remoteSetting->InterAdmobCloseAppOpen) showInGameAppOpen();
}

void Ads_Manager::showInGameAppOpen() {
    if (!isAdmobAppOpen) {
        ShowAppOpen();
        return;
    }
    ShowAdmobAppOpenAd();
    // With both switches on, the two Admob units are asked one after the other, whatever became of
    // the first.
    if (remoteSetting->InGameAppOpen2) ShowAdmobAppOpenAd2();
}

// Full-screen ads

void Ads_Manager::ShowRewardedVideo(RewardUserDelegate onReward) {
    // Passed without a move, since the fallback may still need the action. The fallback calls the
    // keeper directly, because going through ShowAdmobRewardedVideo() could send two empty
    // networks back and forth without end.
    if (max_->showRewarded(onReward) == ShowOutcome::Missed && remoteSetting->RewardedMaxMissAdmob) {
        admob_->rewardedAd.show(std::move(onReward));
    }
}

void Ads_Manager::ShowAdmobRewardedVideo(RewardUserDelegate onReward) {
    if (admob_->rewardedAd.show(onReward) == ShowOutcome::Missed && remoteSetting->RewardedAdmobMissMax) {
        max_->showRewarded(std::move(onReward));
    }
}

void Ads_Manager::ShowInterstitial() {
    if (max_->showInterstitial() == ShowOutcome::Missed && remoteSetting->InterMaxMissAdmob) {
        admob_->interstitialAd.show();
    }
}

void Ads_Manager::ShowAdmobInterstitial() {
    if (admob_->interstitialAd.show() == ShowOutcome::Missed && remoteSetting->InterAdmobMissMax) {
        max_->showInterstitial();
    }
}

bool Ads_Manager::isDealayCompleteForInterAds() {
    // With the setting at 1 the clock is neither read nor restarted.
    if (kInterInterval.get() == 1) return true;
    logInfo("In Interval");
    // As with app-open ads the limit is excluded: 15 seconds after the last pass is refused,
    // anything longer is accepted.
    if (device().utcNow() - adState().TimeForInterAds <= kInterstitialPause) return false;
    setTime1ForInterAds();
    return true;
}

void Ads_Manager::ShowInterstitial(RewardUserDelegate onReward) {
    // This overload stays with Max: a miss is not passed on to Admob.
    max_->showRewardedInterstitial(std::move(onReward));
}

void Ads_Manager::ShowAppOpen() {
    max_->showAppOpen();
}

void Ads_Manager::ShowAdmobAppOpenAd() {
    admob_->appOpenAd.show();
}

void Ads_Manager::ShowAdmobAppOpenAd2() {
    admob_->appOpenAd2.show();
}

bool Ads_Manager::IsInterstitialAdAvailable() const {
    return admob_->interstitialAd.canShow();
}

bool Ads_Manager::IsRewardedAdAvailable() const {
    return admob_->rewardedAd.canShow();
}

bool Ads_Manager::IsAppOpenAdAvailable() const {
    return admob_->appOpenAd.isAvailable();
}

bool Ads_Manager::IsAppOpenAdAvailable2() const {
    return admob_->appOpenAd2.isAvailable();
}

void Ads_Manager::DestroyAppOpenAd() {
    admob_->appOpenAd.destroy();
}

void Ads_Manager::DestroyAppOpenAd2() {
    admob_->appOpenAd2.destroy();
}

// Banners and medium rectangles

void Ads_Manager::ShowSmallBanner() {
    max_->banner.show();
}

void Ads_Manager::ShowSmallBanner2() {
    max_->banner2.show();
}

void Ads_Manager::HideSmallBanner() {
    max_->banner.hide();
}

void Ads_Manager::HideSmallBanner2() {
    max_->banner2.hide();
}

void Ads_Manager::ResetBannerPos(AdPosition position) {
    // While the adaptive banner is switched on, a new position is ignored.
    if (!remoteSetting->AdBannerAdaptive) max_->banner.showAt(position);
}

void Ads_Manager::ResetBanner2Pos(AdPosition position) {
    if (max_->banner2.canShow()) max_->banner2.showAt(position);
}

void Ads_Manager::ShowMediumBanner() {
    max_->mediumRectangle.show();
}

void Ads_Manager::HideMediumBanner() {
    max_->mediumRectangle.hide();
}

void Ads_Manager::ResetMediumBannerPos(AdPosition position) {
    max_->mediumRectangle.showAt(position);
}

void Ads_Manager::ShowAdmobSmallBanner() {
    admob_->banner.show();
}

void Ads_Manager::ShowAdmobSmallBanner(BannerPos position) {
    // The keeper remembers this position, so later shows without one use it too.
    admob_->banner.show(position);
}

void Ads_Manager::ShowAdmobSmallBanner2() {
    admob_->banner2.show();
}

void Ads_Manager::ShowAdmobSmallBanner2(BannerPos position) {
    admob_->banner2.show(position);
}

void Ads_Manager::HideAdmobSmallBanner() {
    admob_->banner.hide();
}

void Ads_Manager::HideAdmobSmallBanner2() {
    admob_->banner2.hide();
}

void Ads_Manager::SetBannerPos(BannerPos position) {
    admob_->banner.setPosition(position);
}

void Ads_Manager::SetBanner2Pos(BannerPos position) {
    admob_->banner2.setPosition(position);
}

void Ads_Manager::ShowAdmobMediumBanner() {
    // Keeps a standard exception thrown while showing from reaching the caller; it is logged
    // instead.
    try {
        admob_->mediumbanner.show();
    } catch (const std::exception& error) {
        logError("Medium Banner Error: {}", error.what());
    }
}

void Ads_Manager::HideAdmobMediumBanner() {
    admob_->mediumbanner.hide();
}

bool Ads_Manager::IsBannerAdAvailable() const {
    // True as soon as a view has been created, even while it loads or after its load has failed;
    // IsAdmobSmallBannerReady() tells whether an ad has arrived.
    return admob_->banner.exists();
}

bool Ads_Manager::IsBanner2AdAvailable() const {
    return admob_->banner2.exists();
}

bool Ads_Manager::IsMediumBannerAdAvailable() const {
    return admob_->mediumbanner.exists();
}

bool Ads_Manager::IsAdmobSmallBannerReady() const {
    return admob_->banner.isLoaded();
}

bool Ads_Manager::IsAdmobSmallBanner2Ready() const {
    return admob_->banner2.isLoaded();
}

bool Ads_Manager::IsMediumBannerReady() const {
    return admob_->mediumbanner.isLoaded();
}

void Ads_Manager::hideBanners() {
    HideSmallBanner();
    HideSmallBanner2();
    HideAdmobSmallBanner();
    HideAdmobSmallBanner2();
}

void Ads_Manager::RemoveAllAds() {
    // Hides without destroying, so the Admob views and their load states remain and a later show
    // can use them again.
    hideBanners();
    HideMediumBanner();
    HideAdmobMediumBanner();
}

// Admob loads

void Ads_Manager::LoadAdmobSmallBanner() {
    // Has no effect before Admob has started, because the keeper tests isUsable(); the same holds
    // for the loads below.
    admob_->banner.load();
}

void Ads_Manager::LoadAdmobSmallBanner2() {
    admob_->banner2.load();
}

void Ads_Manager::LoadAdmobMediumBanner() {
    admob_->mediumbanner.load();
}

void Ads_Manager::LoadAdmobInterstitial() {
    admob_->interstitialAd.load();
}

void Ads_Manager::LoadAdmobRewardedVideo() {
    admob_->rewardedAd.load();
}

void Ads_Manager::LoadAdmobAppOpenAd() {
    admob_->appOpenAd.load();
}

void Ads_Manager::LoadAdmobAppOpenAd2() {
    admob_->appOpenAd2.load();
}

}  // namespace blorvik
