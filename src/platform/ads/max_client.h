#pragma once

#include <string>
#include <string_view>

#include "engine/core/callback.h"
#include "engine/core/math.h"
#include "engine/core/service.h"
#include "platform/ads/ad_types.h"

namespace blorvik {

/// Which ad an event of the Max network is about, and what it earned.
struct MaxAdInfo {
    std::string unitId;
    std::string networkName;
    std::string format;
    double revenue = 0;  ///< US dollars.
};

struct MaxAdEvent {
    AdEventKind kind;
    MaxAdInfo ad;
    std::string errorName;  ///< Of a failed load or show.
};

/// The Max ad network. It owns its ads, which go by unit id, and reports on a later frame, on the main thread.
class MaxClient : public Service<MaxClient> {
public:
    using Handler = Callback<const MaxAdEvent&>;

    virtual ~MaxClient() = default;

    virtual void setUserConsent(bool given) = 0;
    virtual void start(std::string_view sdkKey, Action ready) = 0;

    /// The handler hears the events of every unit of that format.
    virtual void subscribe(AdFormat format, Handler handler) = 0;

    // Interstitial, rewarded and app-open ads.
    virtual void load(AdFormat format, const std::string& unit) = 0;
    virtual bool isReady(const std::string& unit) const = 0;
    virtual void show(const std::string& unit) = 0;

    // Banners and medium rectangles. A view loads by itself and starts hidden; calls on an unknown unit do nothing.
    virtual void createView(AdFormat format, const std::string& unit, AdPosition position) = 0;
    virtual void showView(const std::string& unit) = 0;
    virtual void hideView(const std::string& unit) = 0;
    virtual void moveView(const std::string& unit, AdPosition position) = 0;
    virtual void setViewParameter(const std::string& unit, std::string_view name, std::string_view value) = 0;
    virtual void setViewBackground(const std::string& unit, Color color) = 0;
    virtual void setViewWidth(const std::string& unit, float width) = 0;
};

inline MaxClient& maxClient() {
    return MaxClient::get();
}

}  // namespace blorvik
