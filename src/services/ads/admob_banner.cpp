/*
 * Loads, shows, hides and destroys one banner view per keeper. A load replaces the view, and the
 * network's events then write the outcome into the shared AdState, where the next load looks
 * before it asks again. The slot chosen at construction selects a table row that says which unit
 * id, status field and log wording the common code uses. A show without a view turns into a load.
 */
#include "services/ads/admob_banner.h"

#include "engine/core/log.h"
#include "services/ads/admob_ads.h"

namespace blorvik {

// The two pointers to members let one body of code serve every slot: applied to ADMOB_ID and
// adState(), they pick out the fields of this slot.
struct AdmobBanner::Kind {
    std::string AdmobId::*unit;
    AdLoadingStatus AdState::*status;

    // What the log calls it, which differs from line to line.
    const char* name;
    const char* nameWhenShown;
    const char* nameWhenHidden;
    const char* nameWhenPaid;
    const char* destroyedLine;
    const char* missingLine;

    static const Kind& of(AdSlot slot) {
        // Rows are found by the slot's numeric value, so their order must follow AdSlot, and a new
        // slot needs its row here.
        static constexpr Kind kBySlot[] = {
            {&AdmobId::ADMOB_BANNER_AD_ID, &AdState::smallBannerStatus, "smallBanner", "smallBanner", "smallBanner",
             "Banner ad", "QX >> Admob:smallBanner : Destroyed", "QX >> Admob:smallBanner: No Ad Loaded"},
            {&AdmobId::ADMOB_BANNER_AD_ID_2, &AdState::smallBanner2Status, "smallBanner2", "smallBanner2",
             "smallBanner2", "Banner2 ad", "QX >> Admob:smallBanner2 : Destroyed",
             "QX >> Admob:smallBanner2: No Ad Loaded"},
            {&AdmobId::ADMOB_MEDIUMBANNER_AD_ID, &AdState::mediumBannerStatus, "mediumBanner", "MediumBanner",
             "mediumbanner", "mediumBanner", "QX >> Admob: Medium Banner Ad Destroyed.",
             "QX >> Admob: MediumBanner: No Ad Loaded"},
        };
        return kBySlot[static_cast<int>(slot)];
    }
};

// isBanner() reads slot_, so slot_ has to stay declared ahead of bannerSize in the class.
AdmobBanner::AdmobBanner(AdmobAds& admob, AdSlot slot)
    : admob_(admob),
      slot_(slot),
      kind_(Kind::of(slot)),
      bannerSize(isBanner() ? AdmobSize::Standard : AdmobSize::MediumRectangle) {}

void AdmobBanner::setSize(BannerSize size) {
    switch (size) {
        case BannerSize::Small: bannerSize = AdmobSize::Standard; break;
        case BannerSize::Smart: bannerSize = AdmobSize::Smart; break;
        case BannerSize::LeaderBoard: bannerSize = AdmobSize::Leaderboard; break;
        case BannerSize::Adaptive: bannerSize = AdmobSize::FullWidthAdaptive; break;
    }
}

void AdmobBanner::setPosition(BannerPos position) {
    switch (position) {
        case BannerPos::Top: AdmobBannerPos = AdmobPosition::Top; break;
        case BannerPos::TopLeft: AdmobBannerPos = AdmobPosition::TopLeft; break;
        case BannerPos::TopRight: AdmobBannerPos = AdmobPosition::TopRight; break;
        case BannerPos::Bottom: AdmobBannerPos = AdmobPosition::Bottom; break;
        case BannerPos::BottomLeft: AdmobBannerPos = AdmobPosition::BottomLeft; break;
        case BannerPos::BottomRight: AdmobBannerPos = AdmobPosition::BottomRight; break;
    }
}

void AdmobBanner::load() {
    // NoInventory is not among the refusals, so calling load() again after a failure makes a fresh
    // request.
    if (!admob_.isUsable() || isLoaded() || status() == AdLoadingStatus::Loading) {
        if (isBanner()) logInfo("QX >> Admob:{}: No Request Generated", kind_.name);
        return;
    }
    if (!isAllowed()) return;
    logInfo("QX >> Admob:{}:LoadRequest", kind_.name);
    status() = AdLoadingStatus::Loading;

    // A view left by a failed load is still held at this point and has to go before its successor
    // is created.
    destroyView();
    Ads_Manager& manager = admob_.manager;
    view_ = admobClient().createView(manager.ADMOB_ID.*kind_.unit, bannerSize, position());
    // Subscribed before the load starts, so that no answer can arrive without a handler.
    view_->subscribe({manager, [this](const AdmobEvent& event) { onEvent(event); }});
    view_->load(AdmobAds::CreateAdRequest());
    // A medium rectangle stays hidden until show() is called; a banner does so unless isShowBanner
    // is set.
    if (!isBanner() || !manager.isShowBanner) view_->hide();
}

void AdmobBanner::show(std::optional<BannerPos> newPosition) {
    if (!admob_.isUsable() || !isAllowed()) return;
    // Stored before the view is looked for, so a load started below already creates the view at
    // the new place.
    if (newPosition) setPosition(*newPosition);
    logInfo("QX >> Admob:{}:ShowCall", kind_.nameWhenShown);
    if (!view_) {
        logInfo("{}", kind_.missingLine);
        load();
        return;
    }
    if (isBanner()) {
        logInfo("QX >> Admob:{}:Hide Previous", kind_.nameWhenShown);
        view_->hide();
    }
    logInfo("QX >> Admob:{}:WillDisplay", kind_.nameWhenShown);
    view_->show();
    // This is where a position set while the view existed takes effect.
    view_->setPosition(position());
}

void AdmobBanner::hide() {
    if (!view_) return;
    logInfo("QX >> Admob:{}:Hide", kind_.nameWhenHidden);
    view_->hide();
}

void AdmobBanner::reset() {
    destroyView();
    // Without this a Loaded status would outlive its view, and load() would refuse to make
    // another.
    status() = AdLoadingStatus::NotLoaded;
}

bool AdmobBanner::isAllowed() const {
    return adsAllowed() && isSwitchedOn(slot_, admob_.switches());
}

AdLoadingStatus& AdmobBanner::status() const {
    return adState().*kind_.status;
}

AdmobPosition AdmobBanner::position() const {
    // The medium rectangle takes its place from the manager at each use, so setPosition() has no
    // effect on it.
    return isBanner() ? AdmobBannerPos : admob_.manager._AdmobMediumBannerPos;
}

void AdmobBanner::destroyView() {
    if (!view_) return;
    logInfo("{}", kind_.destroyedLine);
    view_.reset();
}

void AdmobBanner::onEvent(const AdmobEvent& event) {
    switch (event.kind) {
        case AdEventKind::Loaded:
            logInfo("QX >> Admob:{}:Loaded.", kind_.name);
            status() = AdLoadingStatus::Loaded;
            break;
        case AdEventKind::LoadFailed:
            logInfo("QX >> Admob:{}:NoInventory :: {}", kind_.name, event.message);
            // The view is kept after a failure; the next load() or reset() destroys it.
            status() = AdLoadingStatus::NoInventory;
            break;
        case AdEventKind::Impression:
            logInfo("QX >> Admob:{}:Displayed", kind_.name);
            logInfo("QX >> Admob:{}:Displayed recorded an impression", kind_.name);
            break;
        case AdEventKind::Clicked: logInfo("QX >> Admob:{} : Click.", kind_.name); break;
        case AdEventKind::Opened: logInfo("QX >> Admob:{} : Opening.", kind_.name); break;
        case AdEventKind::Closed: logInfo("QX >> Admob:{} : Closed.", kind_.name); break;
        case AdEventKind::Paid: AdmobAds::logPaid(kind_.nameWhenPaid, event); break;
        default: break;
    }
}

}  // namespace blorvik
