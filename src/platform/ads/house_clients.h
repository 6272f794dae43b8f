/*
 * Declares two clients that put the Max and Admob interfaces on top of one HouseAds. The Max
 * client owns its units and views in maps by unit id, while the Admob client hands its views and
 * ads to the caller. Both hold references to the house ads and the event queue, which must outlive
 * them.
 */
#pragma once

#include <map>

#include "platform/ads/admob_client.h"
#include "platform/ads/house_ads.h"
#include "platform/ads/max_client.h"

namespace blorvik {

/// The Max network, served by the house ads.
class HouseMaxClient final : public MaxClient {
public:
    HouseMaxClient(HouseAds& ads, EventQueue& events) : ads_(ads), events_(events) {}

    /// House ads learn nothing about the player, so there is nothing to consent to.
    void setUserConsent(bool /*given*/) override {}
    void start(std::string_view sdkKey, Action ready) override;
    void subscribe(AdFormat format, Handler handler) override;

    void load(AdFormat format, const std::string& unit) override;
    bool isReady(const std::string& unit) const override;
    void show(const std::string& unit) override;

    void createView(AdFormat format, const std::string& unit, AdPosition position) override;
    void showView(const std::string& unit) override;
    void hideView(const std::string& unit) override;
    void moveView(const std::string& unit, AdPosition position) override;
    void setViewParameter(const std::string& unit, std::string_view name, std::string_view value) override;
    void setViewBackground(const std::string& unit, Color color) override;
    void setViewWidth(const std::string& unit, float width) override;

private:
    struct Unit {
        AdFormat format = AdFormat::Interstitial;
        // Set from the request until its answer; further loads of the unit are ignored meanwhile.
        bool loading = false;
        // Set by a fill and spent by show, so one load is good for one showing.
        bool ready = false;
    };

    HouseAds::View* findView(const std::string& unit);
    HouseAds::Report reporter(AdFormat format, const std::string& unit);

    HouseAds& ads_;
    EventQueue& events_;
    // Turns true when the event posted by start is delivered. Until then load and createView do
    // nothing.
    bool started_ = false;
    // Reporters keep references to these entries. A std::map leaves its elements in place as it
    // grows; a container that moves them would break the references.
    std::map<AdFormat, Event<const MaxAdEvent&>> handlers_;
    // A load under way holds a reference to its unit, so entries must not be erased or moved.
    std::map<std::string, Unit> units_;
    // The house ads refer to these views without owning them. No entry is erased, so a view lasts
    // as long as the client.
    std::map<std::string, HouseAds::View> views_;
};

/// The Admob network, served by the house ads.
class HouseAdmobClient final : public AdmobClient {
public:
    HouseAdmobClient(HouseAds& ads, EventQueue& events) : ads_(ads), events_(events) {}

    /// What the start reports.
    std::vector<AdmobAdapter> adapters{{.name = "house.MobileAds", .description = "House ads", .ready = true}};

    void start(Callback<const std::vector<AdmobAdapter>&> started) override;
    std::unique_ptr<AdmobView> createView(const std::string& unit, AdmobSize size, AdmobPosition position) override;
    void load(AdFormat format, const std::string& unit, const AdmobRequest& request,
              Callback<AdmobLoadResult&> answer) override;

private:
    HouseAds& ads_;
    EventQueue& events_;
};

}  // namespace blorvik
