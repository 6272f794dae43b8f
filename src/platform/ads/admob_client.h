#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/service.h"
#include "platform/ads/ad_types.h"

namespace blorvik {

/// How one of the Admob network's ad sources came through the start.
struct AdmobAdapter {
    std::string name;
    std::string description;
    bool ready = false;
};

/// What a load asks for beyond its unit: no keywords or extras so far.
struct AdmobRequest {};

struct AdmobEvent {
    AdEventKind kind;
    std::string message;  ///< Of a failed load or show.
    std::string currency;
    std::int64_t value = 0;  ///< Paid, in millionths of the currency.
};

using AdmobHandler = Callback<const AdmobEvent&>;

/// A banner or medium rectangle. It is visible from the start, and leaves the screen when it is destroyed.
class AdmobView {
public:
    virtual ~AdmobView() = default;

    virtual void subscribe(AdmobHandler handler) = 0;
    virtual void load(const AdmobRequest& request) = 0;
    virtual void show() = 0;
    virtual void hide() = 0;
    virtual void setPosition(AdmobPosition position) = 0;
};

/// A loaded full-screen ad, good for one showing. That showing runs to its end even if the object is destroyed.
class AdmobAd {
public:
    virtual ~AdmobAd() = default;

    virtual void subscribe(AdmobHandler handler) = 0;
    virtual bool canShow() const = 0;
    virtual void show() = 0;
};

/// The answer to a load: an ad, an error, or neither.
struct AdmobLoadResult {
    std::unique_ptr<AdmobAd> ad;
    std::optional<std::string> error;
};

/// The Admob ad network. The caller owns its ads; it reports on a later frame, on the main thread.
class AdmobClient : public Service<AdmobClient> {
public:
    virtual ~AdmobClient() = default;

    virtual void start(Callback<const std::vector<AdmobAdapter>&> started) = 0;
    virtual std::unique_ptr<AdmobView> createView(const std::string& unit, AdmobSize size, AdmobPosition position) = 0;
    virtual void load(AdFormat format, const std::string& unit, const AdmobRequest& request,
                      Callback<AdmobLoadResult&> answer) = 0;
};

inline AdmobClient& admobClient() {
    return AdmobClient::get();
}

}  // namespace blorvik
