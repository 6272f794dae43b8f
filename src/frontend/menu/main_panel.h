#pragma once

#include "engine/scene/component.h"
#include "engine/storage/settings.h"

namespace blorvik {

class Button;

/// How often the main panel has been shown.
inline const Setting<int> kSpinWheelOpenCount{"SpinWheelOpenCount", 0};

/// The first screen of the menu.
class MainMenuPannel : public Component {
public:
    static constexpr float kVideoReward = 1000;

    Ref<Button> Privac;
    Ref<Button> Rateus;
    Ref<Button> Moregames;
    Ref<Button> settings;
    Ref<Button> Exit;
    Ref<Button> Get100cointswatchvideo;
    Ref<Button> Playbutton;
    Ref<Button> DailyReward;
    Ref<Node> coinsParticals;  ///< Shown while a reward lands.

    void OnPrivacyClick();
    void OnRateUsClick();
    void OnMoreGamesClick();
    void OnSettingsClick();
    void OnExitClick();
    void OnWatchVideoClick();
    void Give100coinsReward();
    void OnPlayClick();
    void NextFFRomntLoading();
    /// Counts this showing, and opens the wheel on the 2nd and on every 5th.
    void showSpinWheel();

private:
    void onEnable() override;
    void onStart() override;
};

}  // namespace blorvik
