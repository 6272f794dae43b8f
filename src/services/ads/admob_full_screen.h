#pragma once

#include <chrono>

#include "platform/ads/admob_client.h"
#include "platform/app_config.h"
#include "services/ads/ad_state.h"

namespace blorvik {

class AdmobAds;

/// Keeps one full-screen ad of the Admob network: asks for it, holds it and logs what becomes of it.
class AdmobFullScreen {
public:
    /// Which unit it is, and its lines in the log.
    struct Kind;

    bool canShow() const { return ad_ && ad_->canShow(); }

protected:
    AdmobFullScreen(AdmobAds& admob, const Kind& kind) : admob_(admob), kind_(kind) {}
    ~AdmobFullScreen() = default;

    /// Destroys the held ad and asks for another.
    void request();
    virtual void onAnswer(bool loaded) = 0;
    virtual void onEvent(AdEventKind kind) = 0;

    AdmobAds& admob_;
    const Kind& kind_;
    std::unique_ptr<AdmobAd> ad_;

private:
    void receive(AdmobLoadResult& result);
    void log(const AdmobEvent& event) const;
};

/// What the interstitial and the rewarded ad share: a load state, and what follows a click or a close.
class AdmobBreak : public AdmobFullScreen {
public:
    void load();

protected:
    AdmobBreak(AdmobAds& admob, const Kind& kind, AdLoadingStatus AdState::*status)
        : AdmobFullScreen(admob, kind), status_(status) {}
    ~AdmobBreak() = default;

private:
    void onAnswer(bool loaded) override;
    void onEvent(AdEventKind kind) override;

    AdLoadingStatus AdState::*status_;
};

/// The Admob interstitial.
class AdmobInterstitial final : public AdmobBreak {
public:
    explicit AdmobInterstitial(AdmobAds& admob);
    ShowOutcome show();
};

/// The Admob rewarded ad.
class AdmobRewarded final : public AdmobBreak {
public:
    explicit AdmobRewarded(AdmobAds& admob);
    ShowOutcome show(Action onReward);
};

/// One of the two Admob app-open units. It has no load state, and its ad goes stale.
class AdmobAppOpen final : public AdmobFullScreen {
public:
    enum class Unit { First, Second };
    static constexpr std::chrono::hours APPOPEN_TIMEOUT{4};

    AdmobAppOpen(AdmobAds& admob, Unit unit);

    bool isAvailable() const;
    void load();
    void show();
    void destroy() { ad_.reset(); }

private:
    bool isAllowed() const;
    const char* name() const { return first_ ? "AppOpen Ad" : "AppOpen Ad2"; }
    void onAnswer(bool loaded) override;
    void onEvent(AdEventKind kind) override;

    bool first_;
    std::chrono::local_seconds appOpenExpireTime;
};

}  // namespace blorvik
