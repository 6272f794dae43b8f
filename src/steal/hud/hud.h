#pragma once

#include "engine/scene/shown.h"
#include "engine/ui/controls.h"

namespace blorvik {

class Image;
class INGAMEADTIMER;
class REMOVEADSpANNEL;
namespace Korvanne {
class SpinWheelController;
}

/// The steal mode's heads-up panel: its windows, and the buttons and popups that the world's objects share.
class GamePlayPannel : public Component {
public:
    Ref<Node> SPEEDUPGRADEShope;
    Ref<Button> RewardAdButton;
    Ref<Button> PadUnlockBtn;
    Ref<Button> MybaseLocked;
    Ref<Button> Buy;  ///< Stays hidden.
    Ref<Button> Steal;
    Ref<Button> Sell;
    Ref<Button> Collect;  ///< Stays hidden: money is collected on contact.
    Ref<Button> Shope;
    Ref<Button> bag;
    Ref<Button> setting;
    Ref<Button> DoubleRewardbtn;  ///< Its image's fill shows the cooldown.
    Ref<Node> settingpannel;
    Ref<Node> basicControlls;
    Ref<INGAMEADTIMER> iNGAMEADTIMER;
    Ref<Node> NOTENOUGHMONEY;
    Ref<Node> backtohome;
    Ref<Node> StealingWarning;
    Ref<Node> jump;
    Ref<Node> howtoplaypannel;
    Ref<Node> RewardBaseUnlockPopup;             ///< Holds the two buttons below.
    Ref<Button> unlockButton;                    ///< Opens a rival's base.
    Ref<Button> UnlockallstoriesonRewardButton;  ///< Opens the player's upper storey.
    Ref<Node> AllslotsfullPleaseselllowcostBlorvikbeforebuyingtext;
    Ref<Image> adloading;  ///< The gate pad's wait.

    // The scene's wiring shows and hides the shop and the bag themselves.
    void OnShopeButtonClicked();
    void OnCloaseShopeButtonClicked();
    void OnBAgButtonClicked();
    void OnCloaseBagButtonClicked();
    void OnSettingButtonClicked();
    void OnSettingCloseButtonClicked();
    void DoubleReward();
    void playbuttonSOunds();

    void closeSpeedShop();
    void offerUpperStorey() const;
    void showAllSlotsFull();

private:
    void onEnable() override;
    Routine Auctivedisable();
    Routine Resetrewardbtn();
    /// While a window is open the controls are away and the ad countdown waits.
    void setWindowOpen(bool open) const;
    void askToUnlockUpperStorey();
    void unlockUpperStorey() const;
    void payReward();
};

/// The steal scene's way to its UI.
class GamePlayUIManager : public Component {
public:
    static inline Ref<GamePlayUIManager> Instance;

    Ref<GamePlayPannel> GamePlayPanel;
    Ref<blorvik::REMOVEADSpANNEL> REMOVEADSpANNEL;
    Ref<Korvanne::SpinWheelController> SpinWheelController;

private:
    void onCreate() override { claimInstance(Instance); }
};

/// The steal scene's panel. Throws SceneError in any other scene.
inline GamePlayPannel& hud() {
    return *GamePlayUIManager::Instance->GamePlayPanel;
}

inline GamePlayPannel* hudIfPresent() {
    return GamePlayUIManager::Instance ? GamePlayUIManager::Instance->GamePlayPanel.get() : nullptr;
}

/// Shows a shared button and takes it over from whoever offered it last.
void offerButton(Button& button, Action handler);
/// Unbinds and hides it.
void withdrawButton(Button& button);

}  // namespace blorvik
