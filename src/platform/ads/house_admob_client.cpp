/*
 * Serves the Admob interface from the shared house ads. A view registers itself with them when it
 * is built, while a full-screen load answers with an ad object, an error or neither. Views and ads
 * keep their handlers behind a shared pointer that the reporter copies, so a showing goes on
 * reporting after its ad object is gone. Positions and sizes are translated on the way in; unit
 * ids and requests play no part.
 */
#include "platform/ads/house_clients.h"
#include "platform/event_queue.h"

namespace blorvik {
namespace {

constexpr const char* kNoFill = "No ad to show.";

using Handlers = Event<const AdmobEvent&>;

/// The handlers are shared, because one of them may destroy the ad whose event it is hearing.
HouseAds::Report reporter(std::shared_ptr<Handlers> handlers) {
    return [handlers = std::move(handlers)](AdEventKind kind) {
        AdmobEvent event{.kind = kind};
        if (kind == AdEventKind::LoadFailed) event.message = kNoFill;
        if (kind == AdEventKind::ShowFailed) event.message = "The ad could not be opened.";
        // The value is in millionths, so 2500 is 0.0025 US dollars.
        if (kind == AdEventKind::Paid) event = {.kind = kind, .currency = "USD", .value = 2500};
        // A view's reporter is stored in the view itself, so a handler that destroys the view
        // destroys this closure and its captured pointer too. The local copy keeps the list alive
        // until the last handler has returned.
        const std::shared_ptr<Handlers> alive = handlers;
        (*alive)(event);
    };
}

AdPosition onScreen(AdmobPosition position) {
    using enum AdPosition;
    // Indexed by the number of the AdmobPosition: code 1 gives BottomCenter. The order must match
    // that enum, and a code outside 0 to 5 would read past the table.
    static constexpr AdPosition kByCode[] = {TopCenter, BottomCenter, TopLeft, TopRight, BottomLeft, BottomRight};
    return kByCode[static_cast<int>(position)];
}

Vec2 onScreen(AdmobSize size) {
    if (size == AdmobSize::MediumRectangle) return HouseAds::kMediumRectangle;
    return size == AdmobSize::Standard ? HouseAds::kSmallBanner : HouseAds::kLargestBanner;
}

/// A banner or a medium rectangle, served by the house ads.
class HouseView final : public AdmobView {
public:
    HouseView(HouseAds& ads, AdmobSize size, AdmobPosition position) : ads_(ads) {
        view_.network = AdNetwork::Admob;
        view_.format = size == AdmobSize::MediumRectangle ? AdFormat::MediumRectangle : AdFormat::Banner;
        view_.position = onScreen(position);
        view_.size = onScreen(size);
        view_.visible = true;
        // Members are initialised before this body runs, so handlers_ exists here although it is
        // declared after view_.
        view_.report = reporter(handlers_);
        ads_.add(view_);
    }

    void subscribe(AdmobHandler handler) override { handlers_->add(std::move(handler)); }
    void load(const AdmobRequest& /*request*/) override { ads_.load(view_); }
    void show() override { view_.visible = true; }
    void hide() override { view_.visible = false; }
    void setPosition(AdmobPosition position) override { view_.position = onScreen(position); }

private:
    HouseAds& ads_;
    HouseAds::View view_;
    std::shared_ptr<Handlers> handlers_ = std::make_shared<Handlers>();
};

/// A full-screen house ad, which can be shown once.
class HouseAd final : public AdmobAd {
public:
    HouseAd(HouseAds& ads, AdFormat format) : ads_(ads), format_(format) {}

    void subscribe(AdmobHandler handler) override { handlers_->add(std::move(handler)); }
    bool canShow() const override { return !used_; }
    void show() override {
        // The ad counts as used before the outcome is known, so a showing that fails spends it as
        // well.
        if (!std::exchange(used_, true)) ads_.show(AdNetwork::Admob, format_, reporter(handlers_));
    }

private:
    HouseAds& ads_;
    AdFormat format_;
    bool used_ = false;
    std::shared_ptr<Handlers> handlers_ = std::make_shared<Handlers>();
};

}  // namespace

void HouseAdmobClient::start(Callback<const std::vector<AdmobAdapter>&> started) {
    // The list is read on delivery, so a change to adapters made after this call is still
    // reported.
    events_.post([this, started = std::move(started)] { started(adapters); });
}

std::unique_ptr<AdmobView> HouseAdmobClient::createView(const std::string& /*unit*/, AdmobSize size,
                                                        AdmobPosition position) {
    return std::make_unique<HouseView>(ads_, size, position);
}

void HouseAdmobClient::load(AdFormat format, const std::string& /*unit*/, const AdmobRequest& /*request*/,
                            Callback<AdmobLoadResult&> answer) {
    ads_.load(AdNetwork::Admob, format, [this, format, answer = std::move(answer)](HouseAds::Answer stocked) {
        // With Answer::Empty neither branch applies, and the caller gets a result without ad or
        // error. Answer::Silence never calls back.
        AdmobLoadResult result;
        if (stocked == HouseAds::Answer::Fill) result.ad = std::make_unique<HouseAd>(ads_, format);
        if (stocked == HouseAds::Answer::NoFill) result.error = kNoFill;
        answer(result);
    });
}

}  // namespace blorvik
