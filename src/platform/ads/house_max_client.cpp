/*
 * Serves the Max interface from the house ads, with all state kept by unit id. A full-screen unit
 * goes from loading to ready to shown, and then needs a new load; a view loads on creation and
 * appears once it is both filled and made visible. Events pass through a reporter to the handlers
 * of their format, whichever unit they concern.
 */
#include "platform/ads/house_clients.h"
#include "platform/event_queue.h"

namespace blorvik {
namespace {

/// Made-up takings, so that the revenue report has something to carry.
MaxAdInfo describe(AdFormat format, const std::string& unit) {
    struct Tariff {
        const char* format;
        double revenue;
    };
    // Indexed by the number of the AdFormat, so the rows must keep the order of that enum, and a
    // new format needs a row.
    static constexpr Tariff kByFormat[] = {
        {"BANNER", 0.0002}, {"MREC", 0.0005}, {"INTER", 0.004}, {"REWARDED", 0.01}, {"APPOPEN", 0.003},
    };
    const Tariff& tariff = kByFormat[static_cast<int>(format)];
    return {.unitId = unit, .networkName = "House", .format = tariff.format, .revenue = tariff.revenue};
}

const char* errorName(AdEventKind kind) {
    if (kind == AdEventKind::LoadFailed) return "NoFill";
    return kind == AdEventKind::ShowFailed ? "DisplayFailed" : "";
}

}  // namespace

void HouseMaxClient::start(std::string_view /*sdkKey*/, Action ready) {
    events_.post([this, ready = std::move(ready)] {
        // Set before the call, so that ready can load ads and create views straight away.
        started_ = true;
        ready();
    });
}

void HouseMaxClient::subscribe(AdFormat format, Handler handler) {
    handlers_[format].add(std::move(handler));
}

void HouseMaxClient::load(AdFormat format, const std::string& unit) {
    Unit& state = units_[unit];
    if (!started_ || state.loading) return;
    state.format = format;
    state.loading = true;
    ads_.load(AdNetwork::Max, format, [&state, report = reporter(format, unit)](HouseAds::Answer answer) {
        // Both flags are settled before the report, so a handler may call load again or show the
        // ad from within the event.
        state.loading = false;
        state.ready = answer == HouseAds::Answer::Fill;
        report(state.ready ? AdEventKind::Loaded : AdEventKind::LoadFailed);
    });
}

bool HouseMaxClient::isReady(const std::string& unit) const {
    const auto found = units_.find(unit);
    // An unknown unit is simply not ready, and asking about it adds no entry.
    return found != units_.end() && found->second.ready;
}

void HouseMaxClient::show(const std::string& unit) {
    Unit& state = units_[unit];
    // The ad is spent even if the showing fails. A second call, or one for a unit that never
    // loaded, does nothing.
    if (std::exchange(state.ready, false)) ads_.show(AdNetwork::Max, state.format, reporter(state.format, unit));
}

void HouseMaxClient::createView(AdFormat format, const std::string& unit, AdPosition position) {
    // A second call for the same unit keeps the existing view, with its old format and position.
    if (!started_ || findView(unit)) return;
    HouseAds::View& view = views_[unit];
    view.network = AdNetwork::Max;
    view.format = format;
    view.position = position;
    view.size = format == AdFormat::Banner ? HouseAds::kSmallBanner : HouseAds::kMediumRectangle;
    view.report = reporter(format, unit);
    // The view is filled in before this call, because add announces it to the listeners of
    // onViewAdded.
    ads_.add(view);
    ads_.load(view);
}

void HouseMaxClient::showView(const std::string& unit) {
    if (auto* view = findView(unit)) view->visible = true;
}

void HouseMaxClient::hideView(const std::string& unit) {
    if (auto* view = findView(unit)) view->visible = false;
}

void HouseMaxClient::moveView(const std::string& unit, AdPosition position) {
    if (auto* view = findView(unit)) view->position = position;
}

void HouseMaxClient::setViewParameter(const std::string& unit, std::string_view name, std::string_view value) {
    auto* view = findView(unit);
    if (!view || name != "adaptive_banner") return;
    // Any value but "true" selects the small banner. This replaces a width set earlier: 360 set
    // before "true" ends as 400 by 56, set after it as 360 by 56.
    view->size = value == "true" ? HouseAds::kLargestBanner : HouseAds::kSmallBanner;
}

void HouseMaxClient::setViewBackground(const std::string& unit, Color color) {
    if (auto* view = findView(unit)) view->background = color;
}

void HouseMaxClient::setViewWidth(const std::string& unit, float width) {
    if (auto* view = findView(unit)) view->size.x = width;
}

HouseAds::View* HouseMaxClient::findView(const std::string& unit) {
    const auto found = views_.find(unit);
    return found == views_.end() ? nullptr : &found->second;
}

HouseAds::Report HouseMaxClient::reporter(AdFormat format, const std::string& unit) {
    // The handler list is held by reference and created here if need be, so handlers that
    // subscribe later hear this unit too. The ad's description is fixed now and repeated in each
    // event.
    return [&handlers = handlers_[format], ad = describe(format, unit)](AdEventKind kind) {
        handlers({.kind = kind, .ad = ad, .errorName = errorName(kind)});
    };
}

}  // namespace blorvik
