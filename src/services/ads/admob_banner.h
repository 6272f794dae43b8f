#pragma once

#include <optional>

#include "platform/ads/admob_client.h"
#include "services/ads/ad_state.h"
#include "services/ads/ads_manager.h"

namespace blorvik {

class AdmobAds;

/// Keeps one of the Admob network's two banners, or its medium rectangle.
class AdmobBanner {
public:
    AdmobBanner(AdmobAds& admob, AdSlot slot);

    /// A choice that is none of the enumeration's changes nothing.
    void setSize(BannerSize size);
    void setPosition(BannerPos position);

    void load();
    /// Shows the view even if its load has failed, and loads one only if there is none.
    void show(std::optional<BannerPos> position = std::nullopt);
    void hide();
    /// Destroys the view, so that the next show loads another.
    void reset();

    bool exists() const { return view_ != nullptr; }
    bool isLoaded() const { return status() == AdLoadingStatus::Loaded; }

private:
    struct Kind;

    bool isBanner() const { return slot_ != AdSlot::MediumRectangle; }
    bool isAllowed() const;
    AdLoadingStatus& status() const;
    AdmobPosition position() const;
    void destroyView();
    void onEvent(const AdmobEvent& event);

    AdmobAds& admob_;
    AdSlot slot_;
    const Kind& kind_;
    AdmobSize bannerSize;
    AdmobPosition AdmobBannerPos = AdmobPosition::Top;
    std::unique_ptr<AdmobView> view_;
};

}  // namespace blorvik
