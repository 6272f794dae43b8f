#pragma once

#include "engine/scene/component.h"

namespace blorvik {

class CharacterCustumizationPannel;
class CharacterSelection;
class DailyRewardsPanel;
class DummyLoading;
class ExitPannel;
class LevelSelectionPannel;
class LoadingPanel;
class MainMenuPannel;
class ModeSelection;
class NoInternetPanel;
class NotEnoughCash;
class RateusPannel;
class SettingPannel;
class Shope;
namespace Korvanne {
class SpinWheelController;
}

/// The hub of the menu scene, through which its panels reach one another.
class MainMenuUIManager : public Component {
public:
    static inline Ref<MainMenuUIManager> Instance;

    Ref<MainMenuPannel> mainMenuPanel;
    Ref<SettingPannel> settingsPanel;
    Ref<ExitPannel> exitPannel;
    Ref<blorvik::CharacterSelection> CharacterSelection;  ///< The three-skin screen.
    Ref<LevelSelectionPannel> levelSelectionPannel;
    Ref<LoadingPanel> loadingPannel;
    Ref<NoInternetPanel> noInternetPanel;
    Ref<RateusPannel> rateusPannel;
    Ref<ModeSelection> modeSelectionPannel;
    Ref<CharacterCustumizationPannel> characterCustumizationPannel;
    Ref<blorvik::NotEnoughCash> NotEnoughCash;
    Ref<Shope> shopPannel;
    Ref<DailyRewardsPanel> dailyRewardsPanel;
    Ref<Korvanne::SpinWheelController> SpinWheelController;
    Ref<DummyLoading> dummyLoading;
    Ref<Node> DayNight;  ///< The choice between the two kinds of play.

    void ShowDailyRewards();
    void HideDailyRewards();
    void ShowFirstAd();

private:
    void onCreate() override;
};

/// One of the hub's panels; null without a hub.
template <class Panel>
Panel* menuPanel(Ref<Panel> MainMenuUIManager::*panel) {
    return MainMenuUIManager::Instance ? (*MainMenuUIManager::Instance.*panel).get() : nullptr;
}

/// Moves from one screen to the next, or warns that the hub lacks the panel called `name` and stays.
void switchPanelOrWarn(Component& from, Component* to, std::string_view name);

/// Marks what only exists while the menu's first interstitial is switched on.
class CheckAd : public Component {
    void onEnable() override;
};

}  // namespace blorvik
