/*
 * Runs the Max network's ads: two banners, a medium rectangle, interstitials, rewarded ads and
 * app-open ads. `start` hands the client a callback, `onReady` then subscribes each kind to its
 * events and asks for the first ads, and from there the event handlers keep things going by
 * loading again after a close or a failure. The views report through flags owned by `MaxAds`,
 * while rewards travel through the shared `adState()`: a show call stores the action there and a
 * later event pays it.
 */
#include "services/ads/max_ads.h"

#include <algorithm>

#include "engine/core/log.h"
#include "platform/analytics/analytics.h"
#include "platform/device/device.h"
#include "services/ads/ads_manager.h"
#include "services/ads/remove_ads.h"
#include "services/remote_switches.h"

namespace blorvik {
namespace {

constexpr float kBannerWidth = 300;
// The largest exponent `retryLater` uses, so the wait tops out at 1 << 6 = 64 and the shift stays
// far from overflowing an int.
constexpr int kMaxBackOffDoublings = 6;

struct ViewLogLines {
    const char* create;
    const char* show;
    const char* hide;
    const char* move;
};

// The slot's numeric value picks the row, so the rows must keep the order of `AdSlot`, and a new
// slot needs a row of its own.
const ViewLogLines& logLines(AdSlot slot) {
    static constexpr ViewLogLines kBySlot[] = {
        {"Initialized Banner", "Show Banner", "Hide Banner", "Show Banner on New Position"},
        {"Initialized Banner2", "Show Banner2", "Hide Banner2", "Show Banner2 on New Position"},
        {"Initial MRec AppLovin", "Show MRec AppLovin", "Hide MRec AppLovin", "Show MRec on New Position"},
    };
    return kBySlot[static_cast<int>(slot)];
}

// Reports one paid impression twice over, to analytics and to attribution. All the Max handlers
// come through here, so both receive the same revenue figure, always labelled as US dollars.
void OnAdRevenuePaidEvent(const MaxAdInfo& ad) {
    analytics().logEvent("ad_impression", {{"ad_platform", "AppLovin"},
                                           {"ad_source", ad.networkName},
                                           {"ad_unit_name", ad.unitId},
                                           {"ad_format", ad.format},
                                           {"value", ad.revenue},
                                           {"currency", "USD"}});
    attribution().reportAdRevenue({.network = ad.networkName,
                                   .mediation = Attribution::kMaxMediation,
                                   .revenue = ad.revenue,
                                   .currency = "USD",
                                   .extras = {{"ad_unit", ad.unitId}, {"ad_type", ad.format}}});
}

}  // namespace

// Banners and the medium rectangle

MaxView::MaxView(Ads_Manager& manager, AdSlot slot, const std::string& unit, const AdPosition& position, bool& loaded)
    : manager_(manager), slot_(slot), unit_(unit), position_(position), loaded_(loaded) {}

// Must come before `create`, or the first load event could pass unheard and `loaded_` would stay
// false.
void MaxView::subscribe() {
    maxClient().subscribe(format(), {manager_, [this](const MaxAdEvent& event) { onEvent(event); }});
}

// Checks only the slot's remote switch; whether ads are allowed at all is left to `canShow`. With
// the switch off no view is made.
void MaxView::create() {
    if (!isSwitchedOn(slot_, *manager_.remoteSetting)) return;
    logInfo("{}", logLines(slot_).create);
    maxClient().createView(format(), unit_, position_);
    if (!isBanner()) return;
    // The settings below apply to banners only. An adaptive banner gets a background, and a plain
    // one gets a fixed width instead.
    const bool adaptive = manager_.remoteSetting->AdBannerAdaptive;
    maxClient().setViewParameter(unit_, "adaptive_banner", adaptive ? "true" : "false");
    if (adaptive) {
        maxClient().setViewBackground(unit_, {0, 0, 0, 1});
    } else {
        maxClient().setViewWidth(unit_, kBannerWidth);
    }
}

void MaxView::show() {
    if (!canShow()) return;
    logInfo("{}", logLines(slot_).show);
    if (isBanner()) {
        maxClient().showView(unit_);
    } else {
        // The rectangle is placed afresh on each show. `position_` refers to the manager's own
        // field, so a position changed there since the last show takes effect here. A banner stays
        // where it was created or last moved.
        showAt(position_);
    }
}

void MaxView::hide() {
    logInfo("{}", logLines(slot_).hide);
    maxClient().hideView(unit_);
}

// Hides the view before moving it, so it is never moved while on screen. It skips `canShow`, so a
// caller that cares about switches or a loaded ad must check first.
void MaxView::showAt(AdPosition position) {
    maxClient().hideView(unit_);
    maxClient().moveView(unit_, position);
    maxClient().showView(unit_);
    logInfo("{}", logLines(slot_).move);
}

// Needs all three: ads allowed, the slot's switch on, and a loaded ad. The first two are read anew
// each time, so a change to either counts from the next call.
bool MaxView::canShow() const {
    return adsAllowed() && isSwitchedOn(slot_, *manager_.remoteSetting) && loaded_;
}

// Both banners hear the events of both units, and do not tell them apart.
void MaxView::onEvent(const MaxAdEvent& event) {
    const char* subject = isBanner() ? "Banner" : "MRec";
    switch (event.kind) {
        case AdEventKind::Loaded:
            logInfo("{} ad loaded", subject);
            // Set before `show` below, which goes through `canShow` and would turn the banner away
            // while the flag is still false.
            loaded_ = true;
            if (isBanner() && manager_.isShowBanner) show();
            break;
        case AdEventKind::LoadFailed:
            logInfo("{} ad failed to load with error code: {}", subject, event.errorName);
            // From here `canShow` refuses until another load succeeds. No retry is asked for, as
            // the network keeps loading a created view by itself.
            loaded_ = false;
            break;
        case AdEventKind::Clicked:
            logInfo("{} ad clicked", subject);
            skipNextAppOpen();
            break;
        case AdEventKind::Paid:
            if (slot_ != AdSlot::Banner2) OnAdRevenuePaidEvent(event.ad);  // The first banner reports for both.
            break;
        default: break;
    }
}

// The start

MaxAds::MaxAds(Ads_Manager& manager)
    : banner(manager, AdSlot::Banner, manager.MAX_ID.LovinBanner, manager._BannerPosition, isBannerShowing),
      banner2(manager, AdSlot::Banner2, manager.MAX_ID.LovinBanner2, manager._BannerPosition2, isBanner2Showing),
      mediumRectangle(manager, AdSlot::MediumRectangle, manager.MAX_ID.LovinMRec, manager._MRecPosition, isMRecShowing),
      manager_(manager) {}

// Consent is set before the client starts, so that it is already known when the client comes up.
// Nothing is loaded until `onReady` is called back.
void MaxAds::start() {
    maxClient().setUserConsent(true);
    logInfo("Initial Max AppLovin");
    maxClient().start(manager_.MAX_ID.sdkKey, {manager_, [this] { onReady(); }});
}

// Full-screen ads are subscribed to offline too: one that is loaded later in the run must still pay.
void MaxAds::onReady() {
    logInfo("InitSuccess");
    if (!adsRemoved()) {
        const bool online = device().isOnline();
        if (online && !manager_.isAdmobBanner) {
            InitializeSmallBanner();
            // The second banner comes only after the first, whose handler reports the revenue of
            // both.
            if (manager_.isDoubleBannerBanner) InitializeSmallBanner2();
        }
        if (!manager_.isAdmobAppOpen) InitializeAppOppen();
        if (online && !manager_.isAdmobMedium) InitializeMediumBanner();
        InitializeInterstitialAds();
    }
    InitializeRewardedAds();
}

void MaxAds::InitializeSmallBanner() {
    banner.subscribe();
    LoadSmallBanner();
}

void MaxAds::InitializeSmallBanner2() {
    banner2.subscribe();
    LoadSmallBanner2();
}

void MaxAds::InitializeMediumBanner() {
    mediumRectangle.subscribe();
    LoadMediumBanner();
}

const RemoteSwitches& MaxAds::switches() const {
    return *manager_.remoteSetting;
}

void MaxAds::subscribe(AdFormat format, void (MaxAds::*handler)(const MaxAdEvent&)) {
    maxClient().subscribe(format, {manager_, [this, handler](const MaxAdEvent& event) { (this->*handler)(event); }});
}

// Doubles the wait with each failure in a row: the first failure raises the count to 1 and waits
// 2, the second waits 4, the sixth 64, and the seventh is held at 6 and waits 64 again. `failures`
// is the caller's own counter, which its Loaded event sets back to 0.
void MaxAds::retryLater(const char* name, int& failures, void (MaxAds::*load)()) {
    failures = std::min(failures + 1, kMaxBackOffDoublings);
    manager_.callLater(name, static_cast<float>(1 << failures), [this, load] { (this->*load)(); });
}

// Interstitials

void MaxAds::InitializeInterstitialAds() {
    logInfo("Initial Inters AppLovin");
    subscribe(AdFormat::Interstitial, &MaxAds::onInterstitialEvent);
    LoadInterstitial();
}

// Does nothing, and logs nothing, when the switch is off or the device is offline.
void MaxAds::LoadInterstitial() {
    if (!switches().AdInter || !device().isOnline()) return;
    logInfo("Load Inters AppLovin");
    maxClient().load(AdFormat::Interstitial, manager_.MAX_ID.LovinInterstitial);
}

// Tells three results apart: `Refused` when ads or the switch forbid it, `Missed` when an ad was
// wanted but none was ready, and `Shown` once the client has been asked to show one. `Shown` does
// not promise that the ad appeared, since a ShowFailed event can still follow.
ShowOutcome MaxAds::showInterstitial() {
    if (!adsAllowed() || !switches().AdInter) return ShowOutcome::Refused;
    logInfo("Inters AppLovin Show Call");
    if (!maxClient().isReady(manager_.MAX_ID.LovinInterstitial)) {
        logInfo("Inters AppLovin Not Loaded");
        // A miss also asks for an ad, so that a later call has a chance of finding one.
        LoadInterstitial();
        return ShowOutcome::Missed;
    }
    skipNextAppOpen();
    logInfo("Inters AppLovin Will Display");
    maxClient().show(manager_.MAX_ID.LovinInterstitial);
    return ShowOutcome::Shown;
}

// Uses the ordinary interstitial unit but pays the player when the ad closes. It does not ask
// whether ads are allowed or switched on. Offline, or with no ad ready, `onReward` is dropped
// without being run.
void MaxAds::showRewardedInterstitial(Action onReward) {
    if (!device().isOnline()) return;
    logInfo("Rewarded Inters AppLovin Show Call");
    if (!maxClient().isReady(manager_.MAX_ID.LovinInterstitial)) {
        logInfo("Rewarded Inters AppLovin Not Loaded");
        LoadInterstitial();
        return;
    }
    logInfo("Rewarded Inters AppLovin Will Display");
    // Both are set before the ad is shown, because the Closed event reads the flag to tell a
    // paying interstitial from a plain one and then pays the stored action.
    adState().interReward = true;
    adState().NotifyReward = std::move(onReward);
    maxClient().show(manager_.MAX_ID.LovinInterstitial);
}

void MaxAds::onInterstitialEvent(const MaxAdEvent& event) {
    switch (event.kind) {
        case AdEventKind::Loaded:
            logInfo("Interstitial loaded");
            interstitialRetryAttempt = 0;
            break;
        case AdEventKind::LoadFailed:
            logInfo("Interstitial failed to load with error code: {}", event.errorName);
            retryLater("LoadInterstitial", interstitialRetryAttempt, &MaxAds::LoadInterstitial);
            break;
        case AdEventKind::ShowFailed:
            logInfo("Interstitial failed to display with error code: {}", event.errorName);
            adState().interReward = false;  // Or the next plain interstitial would pay someone else's reward.
            // The ad that failed to display is given up and another requested at once, without the
            // waiting that follows a failed load.
            LoadInterstitial();
            break;
        case AdEventKind::Closed:
            // Reads and clears the flag in one step, so the next plain interstitial to close pays
            // nothing.
            if (std::exchange(adState().interReward, false)) {
                logInfo("Give Reward On Inter Dismissed");
                payReward();
            }
            logInfo("Interstitial dismissed");
            // Game time goes back to normal speed whatever it was before the ad.
            setTimeScale(1);
            // The ad just closed is used up, so the next one is requested now to be ready in time.
            LoadInterstitial();
            skipNextAppOpen();
            manager_.ShowAoopenInterClose();
            break;
        case AdEventKind::Clicked:
            logInfo("Interstitial Ad is Clicked");
            skipNextAppOpen();
            break;
        case AdEventKind::Paid: OnAdRevenuePaidEvent(event.ad); break;
        default: break;
    }
}

// Rewarded ads

void MaxAds::InitializeRewardedAds() {
    logInfo("Initial Reward AppLovin");
    subscribe(AdFormat::Rewarded, &MaxAds::onRewardedEvent);
    LoadRewardedVideo();
}

void MaxAds::LoadRewardedVideo() {
    if (!device().isOnline()) return;
    logInfo("Load Reward AppLovin");
    maxClient().load(AdFormat::Rewarded, manager_.MAX_ID.LovinRewarded);
}

// Leaves out the check for allowed ads, so players who removed ads can still earn rewards. Both
// ways of failing tell the player through `EnableNoAdLoaded`, and neither keeps `onReward`.
ShowOutcome MaxAds::showRewarded(Action onReward) {
    if (!device().isOnline()) {
        manager_.EnableNoAdLoaded();
        return ShowOutcome::Refused;
    }
    logInfo("Reward AppLovin Show Call");
    if (!maxClient().isReady(manager_.MAX_ID.LovinRewarded)) {
        logInfo("Reward AppLovin Not Loaded");
        manager_.EnableNoAdLoaded();
        LoadRewardedVideo();
        return ShowOutcome::Missed;
    }
    skipNextAppOpen();
    logInfo("Reward AppLovin Will Display");
    // Stored before the show so that it is in place when the Rewarded event arrives. Rewarded
    // interstitials use the same field, so the latest show replaces an earlier action.
    adState().NotifyReward = std::move(onReward);
    maxClient().show(manager_.MAX_ID.LovinRewarded);
    return ShowOutcome::Shown;
}

void MaxAds::onRewardedEvent(const MaxAdEvent& event) {
    switch (event.kind) {
        case AdEventKind::Loaded:
            logInfo("Rewarded ad loaded");
            rewardedRetryAttempt = 0;
            break;
        case AdEventKind::LoadFailed:
            logInfo("Rewarded ad failed to load with error code: {}", event.errorName);
            retryLater("LoadRewardedVideo", rewardedRetryAttempt, &MaxAds::LoadRewardedVideo);
            break;
        case AdEventKind::ShowFailed:
            logInfo("Rewarded ad failed to display with error code: {}", event.errorName);
            LoadRewardedVideo();
            break;
        case AdEventKind::Clicked:
            logInfo("Rewarded ad clicked");
            skipNextAppOpen();
            break;
        // The reward is paid on this event and not on Closed, so an ad that closes without it pays
        // nothing.
        case AdEventKind::Rewarded:
            logInfo("Rewarded ad received reward");
            setTimeScale(1);
            payReward();
            break;
        case AdEventKind::Closed:
            logInfo("Rewarded ad dismissed");
            skipNextAppOpen();
            LoadRewardedVideo();
            manager_.ShowAoopenInterClose();
            break;
        case AdEventKind::Paid: OnAdRevenuePaidEvent(event.ad); break;
        default: break;
    }
}

// App-open ads

void MaxAds::InitializeAppOppen() {
    logInfo("Initial AppOpen AppLovin");
    subscribe(AdFormat::AppOpen, &MaxAds::onAppOpenEvent);
    LoadAppOpen();
}

void MaxAds::LoadAppOpen() {
    if (!switches().AdAppopen || !adsAllowed()) return;
    logInfo("Load AppOpen AppLovin");
    maxClient().load(AdFormat::AppOpen, manager_.MAX_ID.LovinAppOpen);
}

// With no ad ready it only requests one and returns; that ad is not shown when it arrives, unless
// it is the first load of the run.
void MaxAds::showAppOpen() {
    if (!switches().AdAppopen || !adsAllowed()) return;
    logInfo("AppOpen AppLovin Show Call");
    if (!maxClient().isReady(manager_.MAX_ID.LovinAppOpen)) {
        LoadAppOpen();
        return;
    }
    logInfo("Ready To Show AppOpen AppLovin");
    maxClient().show(manager_.MAX_ID.LovinAppOpen);
}

void MaxAds::onAppOpenEvent(const MaxAdEvent& event) {
    switch (event.kind) {
        case AdEventKind::Loaded:
            // Only the first load gets past this line. The flag is cleared even if `FirstAppOpen`
            // is off, so with that switch off the first ad simply waits for a later `showAppOpen`,
            // as do all the ads loaded after it.
            if (!std::exchange(adState().firstOpen, false)) break;
            logInfo("FirstOpen AppOpen Ad");
            if (switches().FirstAppOpen) showAppOpen();
            break;
        case AdEventKind::Closed: LoadAppOpen(); break;
        case AdEventKind::Clicked: logInfo("AppOpen AD is Clicked"); break;
        case AdEventKind::Paid: OnAdRevenuePaidEvent(event.ad); break;
        default: break;
    }
}

}  // namespace blorvik
