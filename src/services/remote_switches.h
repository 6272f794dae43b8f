#pragma once

#include "engine/core/ref.h"

namespace blorvik {

struct ConfigResponse;

/// The remote switches, each named like its key. They last for the whole run.
struct RemoteSwitches : Object {
    // Which network serves each kind of ad: Admob when on, else Max.
    bool AdmobBanner = false;
    bool AdmobMediumBanner = false;
    bool AdmobIntertital = false;
    bool AdmobRewarded = false;
    bool AdmobAppOpen = false;

    // Which ads may load and show at all. Rewarded ads need no switch.
    bool AdBanner = false;
    bool AdBannerAdaptive = false;
    bool AdBanner2 = false;
    bool AdMrec = false;
    bool AdInter = false;
    bool AdAppopen = false;

    // When app-open ads appear; those ending in 2 are for the second Admob unit.
    bool FirstAppOpen = false;
    bool InGameAppOpen = false;
    bool AdAppopen2 = false;
    bool FirstAppOpen2 = false;
    bool InGameAppOpen2 = false;
    bool InterMaxCloseAppOpen = false;
    bool InterAdmobCloseAppOpen = false;

    // The front end's interstitial placements, in pairs: show one here; ask Admob first.
    bool IsShowFirstIntertital = false;
    bool AdmobIntertitalFirst = false;
    bool IsShowSecondIntertital = false;
    bool AdmobIntertitalSecond = false;
    bool IsShowThirdIntertital = false;
    bool AdmobIntertitalThird = false;

    // The store.
    bool Force_update = false;
    bool ShowPrice = false;

    // Whether a request that finds no ad passes to the other network.
    bool InterMaxMissAdmob = false;
    bool InterAdmobMissMax = false;
    bool RewardedMaxMissAdmob = false;
    bool RewardedAdmobMissMax = false;

    // The escape mode's interstitial placements, in the same pairs.
    bool IsShowInGameIntertitalad = false;
    bool IsAdmobInGameIntertitalad = false;
    bool IsShowFailIntertital = false;
    bool ShowFailadmobIntertital = false;
    bool IsShowSuccessIntertital = false;
    bool ShowSuccessadmobIntertital = false;

    static constexpr float kDefaultInGameDelay = 80;
    float InGameIntertitalDealy = kDefaultInGameDelay;  ///< Seconds of the steal mode's ad countdown.

    /// Overwrites every value; a key that the response lacks reads as false or 0.
    void read(const ConfigResponse& response);
};

}  // namespace blorvik
