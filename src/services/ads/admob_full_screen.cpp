/*
 * Requests, holds and shows the Admob interstitial, rewarded and app-open ads. The base class
 * sends the request, takes ownership of the ad that comes back and logs its events, then passes
 * each answer and event to the derived class, which decides what follows. Interstitial and
 * rewarded ads keep a load status in the shared AdState and reload on closing; app-open ads go by
 * an expiry time instead. The outcome returned by a show tells the manager whether the other
 * network may be tried.
 */
#include "services/ads/admob_full_screen.h"

#include "engine/core/log.h"
#include "platform/device/device.h"
#include "services/ads/admob_ads.h"
#include "services/ads/remove_ads.h"
#include "services/remote_switches.h"

namespace blorvik {

struct AdmobFullScreen::Kind {
    AdFormat format;
    std::string AdmobId::*unit;

    const char* requested;
    // Stays null for the app-open kinds, whose old ad is then dropped without a line in the log.
    const char* destroyed = nullptr;
    const char* loaded;
    const char* loadError;  ///< Followed by the network's message.
    const char* loadEmpty;
    const char* opened;
    const char* closed;
    const char* impression;
    const char* clicked;
    const char* showError;  ///< Followed by the network's message.
    const char* nameWhenPaid;
};

namespace {

constexpr AdmobFullScreen::Kind kInterstitial{
    .format = AdFormat::Interstitial,
    .unit = &AdmobId::ADMOB_INTERTITIAL_AD_ID,
    .requested = "QX >> Admob: inter ad :LoadRequest",
    .destroyed = "QX >> Admob:Interstitial Ad Destroyed.",
    .loaded = "QX >> Admob:Interstitial Ad loaded.",
    .loadError = "QX >> Admob:Interstitial Ad failed to load with error: ",
    .loadEmpty = "QX >> Admob:Interstitial Ad failed to load.",
    .opened = "QX >> Admob:Interstitial Ad open.",
    .closed = "QX >> Admob: Interstitial Ad closed.",
    .impression = "QX >> Admob:Interstitial Ad recorded an impression.",
    .clicked = "QX >> Admob:Interstitial Ad recorded a click.",
    .showError = "QX >> Admob:Interstitial Ad failed to show with error: ",
    .nameWhenPaid = "Interstitial ad",
};

constexpr AdmobFullScreen::Kind kRewarded{
    .format = AdFormat::Rewarded,
    .unit = &AdmobId::ADMOB_REWARDED_AD_ID,
    .requested = "QX >> Admob:rad:LoadRequest",
    .destroyed = "QX >> Admob: Rewarded Ad Destroyed.",
    .loaded = "QX >> Admob: Rewarded Ad loaded.",
    .loadError = "QX >> Admob: Rewarded Ad failed to load with error: ",
    .loadEmpty = "QX >> Admob: Rewarded Ad failed to load.",
    .opened = "QX >> Admob: Rewarded Ad opening.",
    .closed = "QX >> Admob: Rewarded Ad closed.",
    .impression = "QX >> Admob: Rewarded Ad recorded an impression.",
    .clicked = "QX >> Admob: Rewarded Ad recorded a click.",
    .showError = "QX >> Admob: Rewarded Ad failed to show with error: ",
    .nameWhenPaid = "Rewarded ad",
};

constexpr AdmobFullScreen::Kind kAppOpen{
    .format = AdFormat::AppOpen,
    .unit = &AdmobId::ADMOB_AppOpen_AD_ID,
    .requested = "QX >> Admob: AppOpen Ad : LoadRequest",
    .loaded = "QX >> Admob: AppOpen Ad : loaded. Please background the app and return.",
    .loadError = "QX >> Admob: AppOpen Ad : failed to load with error: ",
    .loadEmpty = "QX >> Admob: AppOpen Ad : failed to load : ",
    .opened = "QX >> Admob: AppOpen Ad : opened : ",
    .closed = "QX >> Admob: AppOpen Ad : closed : ",
    .impression = "QX >> Admob: App open ad recorded an impression : ",
    .clicked = "QX >> Admob: App open ad recorded a click : ",
    .showError = "QX >> Admob: App open ad failed to show with error: ",
    .nameWhenPaid = "App open ad",
};

constexpr AdmobFullScreen::Kind kAppOpen2{
    .format = AdFormat::AppOpen,
    .unit = &AdmobId::ADMOB_AppOpen_AD_ID_2,
    .requested = "QX >> Admob: AppOpen Ad2 : LoadRequest",
    .loaded = "QX >> Admob: AppOpen Ad2 : loaded. Please background the app and return.",
    .loadError = "QX >> Admob: AppOpen Ad2 : failed to load with error: ",
    .loadEmpty = "QX >> Admob: AppOpen Ad2 : failed to load : ",
    .opened = "QX >> Admob: AppOpen Ad2 : opened : ",
    .closed = "QX >> Admob: AppOpen Ad2 : closed : ",
    .impression = "QX >> Admob: App open ad2 recorded an impression : ",
    .clicked = "QX >> Admob: App open ad2 recorded a click : ",
    .showError = "QX >> Admob: App open ad2 failed to show with error: ",
    .nameWhenPaid = "App open ad2",
};

}  // namespace

// Every kind

void AdmobFullScreen::request() {
    logInfo("{}", kind_.requested);
    if (ad_ && kind_.destroyed) logInfo("{}", kind_.destroyed);
    // The old ad goes before the new one is asked for, so canShow() is false until the answer
    // arrives.
    ad_.reset();
    admobClient().load(kind_.format, admob_.manager.ADMOB_ID.*kind_.unit, AdmobAds::CreateAdRequest(),
                       {admob_.manager, [this](AdmobLoadResult& result) { receive(result); }});
}

void AdmobFullScreen::receive(AdmobLoadResult& result) {
    // An answer can fail in two ways: with an error, whose message is logged, or with neither
    // error nor ad, where the message part stays empty.
    if (result.error || !result.ad) {
        logInfo("{}{}", result.error ? kind_.loadError : kind_.loadEmpty, result.error.value_or(""));
        onAnswer(false);
        return;
    }
    logInfo("{}", kind_.loaded);
    const auto handler = [this](const AdmobEvent& event) {
        // Logged before it is acted on, because a close can start a new load whose own lines would
        // otherwise come first.
        log(event);
        onEvent(event.kind);
    };
    // The ad must be held and subscribed before onAnswer(), since an app-open unit may show it
    // from inside that call.
    ad_ = std::move(result.ad);
    ad_->subscribe({admob_.manager, handler});
    onAnswer(true);
}

void AdmobFullScreen::log(const AdmobEvent& event) const {
    switch (event.kind) {
        case AdEventKind::Opened: logInfo("{}", kind_.opened); break;
        case AdEventKind::Closed: logInfo("{}", kind_.closed); break;
        case AdEventKind::Impression: logInfo("{}", kind_.impression); break;
        case AdEventKind::Clicked: logInfo("{}", kind_.clicked); break;
        case AdEventKind::ShowFailed: logInfo("{}{}", kind_.showError, event.message); break;
        case AdEventKind::Rewarded: logInfo("QX >> give reward to user after watching Rewarded Ad"); break;
        case AdEventKind::Paid: AdmobAds::logPaid(kind_.nameWhenPaid, event); break;
        default: break;
    }
}

// Interstitial and rewarded

void AdmobBreak::load() {
    AdLoadingStatus& status = adState().*status_;
    // A rewarded ad needs only a connection here, whereas an interstitial depends on adsAllowed().
    const bool allowed = kind_.format == AdFormat::Rewarded ? device().isOnline() : adsAllowed();
    // The held ad itself is asked, not a Loaded status, so a status of Loaded does not block a new
    // request once the ad can no longer be shown.
    if (!admob_.isUsable() || !allowed || canShow() || status == AdLoadingStatus::Loading) return;
    // Set before the request, so that a second load() made while the answer is pending is turned
    // away.
    status = AdLoadingStatus::Loading;
    request();
}

void AdmobBreak::onAnswer(bool loaded) {
    adState().*status_ = loaded ? AdLoadingStatus::Loaded : AdLoadingStatus::NoInventory;
}

void AdmobBreak::onEvent(AdEventKind kind) {
    AdLoadingStatus& status = adState().*status_;
    switch (kind) {
        // An opened ad is spent, so its status falls back at once instead of waiting for the
        // close.
        case AdEventKind::Opened: status = AdLoadingStatus::NotLoaded; break;
        case AdEventKind::Impression:
            if (kind_.format == AdFormat::Rewarded) status = AdLoadingStatus::NotLoaded;
            break;
        case AdEventKind::Clicked: skipNextAppOpen(); break;
        case AdEventKind::Rewarded: payReward(); break;
        case AdEventKind::Closed:
            // Has to precede load(), which refuses to ask while the status is Loading.
            status = AdLoadingStatus::NotLoaded;
            load();
            skipNextAppOpen();
            // Reached for a closed rewarded ad as well as for an interstitial; the manager's
            // switches decide whether an app-open ad follows.
            admob_.manager.ShowAppOpenInterAdmobClose();
            break;
        default: break;
    }
}

AdmobInterstitial::AdmobInterstitial(AdmobAds& admob) : AdmobBreak(admob, kInterstitial, &AdState::iAdStatus) {}

ShowOutcome AdmobInterstitial::show() {
    // Refused and Missed differ for the caller: the manager turns to Max only after Missed, so a
    // closed gate or a lost connection ends the request here.
    if (!admob_.isUsable() || adsRemoved() || !admob_.switches().AdmobIntertital) return ShowOutcome::Refused;
    if (!device().isOnline()) {
        logInfo("QX >> Admob:iad:ShowCall:Offline");
        return ShowOutcome::Refused;
    }
    logInfo("QX >> Admob:iad:ShowCall");
    if (!canShow()) {
        logInfo("QX >> Admob:Interstitial Ad No Inventory.");
        // The load serves a later show; this request is over and is reported as missed.
        load();
        return ShowOutcome::Missed;
    }
    skipNextAppOpen();
    logInfo("QX >> Admob:iad:WillDisplay");
    ad_->show();
    return ShowOutcome::Shown;
}

AdmobRewarded::AdmobRewarded(AdmobAds& admob) : AdmobBreak(admob, kRewarded, &AdState::rAdStatus) {}

ShowOutcome AdmobRewarded::show(Action onReward) {
    // Neither adsRemoved() nor a remote switch is asked here, unlike for the interstitial.
    if (!admob_.isUsable()) return ShowOutcome::Refused;
    if (!device().isOnline()) {
        // Being offline raises the no-ad notice too, and returns before the new reward action is
        // stored.
        admob_.manager.EnableNoAdLoaded();
        return ShowOutcome::Refused;
    }
    logInfo("QX >> Admob:rad:ShowCall");
    // Stored before the ad is shown, because the reward is paid from an event and not from this
    // call.
    adState().NotifyReward = std::move(onReward);
    if (!canShow()) {
        logInfo("QX >> Admob: Rewarded Ad No Inventory.");
        admob_.manager.EnableNoAdLoaded();
        load();
        return ShowOutcome::Missed;
    }
    logInfo("QX >> Admob: Rewarded Ad WillDisplay.");
    skipNextAppOpen();
    ad_->show();
    return ShowOutcome::Shown;
}

// App-open

AdmobAppOpen::AdmobAppOpen(AdmobAds& admob, Unit unit)
    : AdmobFullScreen(admob, unit == Unit::First ? kAppOpen : kAppOpen2), first_(unit == Unit::First) {}

bool AdmobAppOpen::isAvailable() const {
    // canShow() is asked first, so the expiry time is not read before an ad has been received. An
    // ad received at 10:00:00 is available through 13:59:59 and stale from 14:00:00.
    return canShow() && localNow() < appOpenExpireTime;
}

bool AdmobAppOpen::isAllowed() const {
    return admob_.isUsable() && adsAllowed() && (first_ ? admob_.switches().AdAppopen : admob_.switches().AdAppopen2);
}

void AdmobAppOpen::load() {
    // A stale ad counts as absent here, so request() destroys and replaces it.
    if (isAllowed() && !isAvailable()) request();
}

void AdmobAppOpen::show() {
    if (!isAllowed()) return;
    logInfo("QX >> Admob: {}:ShowCall", name());
    if (isAvailable()) {
        logInfo("QX >> Admob: {}:WillDisplay", name());
        ad_->show();
    } else {
        logInfo("QX >> Admob: {}: No Ad Loaded", name());
        // The ad asked for here is not shown on arrival, except by the first-open rule in
        // onAnswer(); otherwise it waits for the next show().
        load();
    }
}

void AdmobAppOpen::onAnswer(bool loaded) {
    if (!loaded) return;
    // Set before the show() below, which would otherwise take the new ad for a stale one.
    appOpenExpireTime = localNow() + APPOPEN_TIMEOUT;
    // Only the first successful load of this unit gets past this line: the exchange returns true
    // once and leaves false behind. A failed load has already returned above and does not use up
    // the flag.
    if (!std::exchange(first_ ? adState().firstOpen : adState().firstOpen2, false)) return;
    logInfo("FirstOpen {}", name());
    // The flag is spent even when this switch is off, so turning the switch on later does not
    // bring the first-open show back.
    if (first_ ? admob_.switches().FirstAppOpen : admob_.switches().FirstAppOpen2) show();
}

void AdmobAppOpen::onEvent(AdEventKind kind) {
    if (kind == AdEventKind::Closed) load();
}

}  // namespace blorvik
