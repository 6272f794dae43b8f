#pragma once

#include <chrono>

#include "engine/core/callback.h"

namespace blorvik {

struct RemoteSwitches;

enum class AdType { NoAds = 0, Ads = 1 };
enum class AdLoadingStatus { NotLoaded = 0, Loading = 1, Loaded = 2, NoInventory = 3 };

/// The three views that each network has.
enum class AdSlot { Banner, Banner2, MediumRectangle };

/// How a request to show a full-screen ad ended on one network. Only a miss may pass to the other.
enum class ShowOutcome { Refused, Shown, Missed };

/// What every copy of the ad manager, and both networks' sides, share for the run.
struct AdState {
    AdType adsStatus = AdType::NoAds;  ///< Whether the device has the memory for Admob.
    bool OppenApp_Not_Shown = false;   ///< The next return to the app comes from an ad, and gets no app-open ad.
    bool firstOpen = true;             ///< Neither Max nor Admob's first unit has loaded an app-open ad yet.
    bool firstOpen2 = true;
    std::chrono::sys_seconds TimeForAppOpenAds;  ///< When each pacing test last passed.
    std::chrono::sys_seconds TimeForInterAds;

    Action NotifyReward;       ///< Of the latest rewarded request.
    bool interReward = false;  ///< The Max interstitial on screen pays when it closes.

    AdLoadingStatus smallBannerStatus = AdLoadingStatus::NotLoaded;
    AdLoadingStatus smallBanner2Status = AdLoadingStatus::NotLoaded;
    AdLoadingStatus mediumBannerStatus = AdLoadingStatus::NotLoaded;
    AdLoadingStatus iAdStatus = AdLoadingStatus::NotLoaded;
    AdLoadingStatus rAdStatus = AdLoadingStatus::NotLoaded;
};

AdState& adState();

/// Online, and the player has not had the ads removed: the gate of everything but rewarded ads.
bool adsAllowed();
bool isSwitchedOn(AdSlot slot, const RemoteSwitches& switches);
void skipNextAppOpen();
void payReward();

}  // namespace blorvik
