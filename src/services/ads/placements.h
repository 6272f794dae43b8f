#pragma once

#include "engine/core/callback.h"
#include "engine/scene/component.h"
#include "services/remote_switches.h"

// The rules by which the game asks for ads. Each does nothing while there is no ad manager.

namespace blorvik {

/// `onReward` runs once if the player watches the ad to its end. With no ad to show, a short notice says so.
void showRewardedAd(Action onReward);

void showInterstitial();

/// A place with two remote switches of its own: whether it shows an interstitial, and which network is asked first.
struct InterstitialPlacement {
    bool RemoteSwitches::*isOn;
    bool RemoteSwitches::*admobFirst;
};

namespace placement {
using Switches = RemoteSwitches;
inline constexpr InterstitialPlacement kFirst{&Switches::IsShowFirstIntertital, &Switches::AdmobIntertitalFirst};
inline constexpr InterstitialPlacement kSecond{&Switches::IsShowSecondIntertital, &Switches::AdmobIntertitalSecond};
inline constexpr InterstitialPlacement kThird{&Switches::IsShowThirdIntertital, &Switches::AdmobIntertitalThird};
inline constexpr InterstitialPlacement kEscapeBreak{&Switches::IsShowInGameIntertitalad,
                                                    &Switches::IsAdmobInGameIntertitalad};
inline constexpr InterstitialPlacement kEscapeFail{&Switches::IsShowFailIntertital, &Switches::ShowFailadmobIntertital};
}  // namespace placement

void showInterstitial(const InterstitialPlacement& placement);

/// On the network that the remote switches choose.
void showMediumRectangle();
/// On both networks.
void hideMediumRectangles();

/// Whether the device is online. If it is not, a toast tells the player.
[[nodiscard]] bool requireNetwork();

/// For what an interstitial pays for at once, whatever the ad does: asks for one, and says whether to go ahead. It
/// refuses without an ad manager, and offline with a toast.
[[nodiscard]] bool tradeInterstitial();

/// Shows the banners while it is enabled.
class Banner2Ads : public Component {
private:
    void onEnable() override;
    void onDisable() override;
};

/// Shows the medium rectangle while it is enabled.
class CustomMediumBanner : public Component {
private:
    void onEnable() override;
    void onDisable() override;
};

using BannerAdz = Banner2Ads;
using ShowMediumRectangle = CustomMediumBanner;

}  // namespace blorvik
