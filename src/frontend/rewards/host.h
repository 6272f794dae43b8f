#pragma once

#include "engine/scene/component.h"

namespace blorvik::Korvanne {

class DailyRewardsWindow;
class QuestWindow;
class SpinWheelController;

/// Switches between a small menu and the three reward windows, and has the buttons for trying them out.
/// A window or menu that the scene leaves out is skipped.
class Main : public Component {
public:
    static inline Ref<Main> instance;

    Ref<Node> MainMenu;
    Ref<Korvanne::DailyRewardsWindow> DailyRewardsWindow;
    Ref<Korvanne::QuestWindow> QuestWindow;
    Ref<SpinWheelController> SpinWheelWindow;

    /// Hiding a window shows the menu.
    void ShowDailyRewardsWindow(bool isTrue);
    void ShowQuestWindow(bool isTrue);
    void ShowSpinWheelWindow(bool isTrue);
    void ShowMainMenu(bool isTrue);

    void OnClickDailyRewardsButton() { showOnly(Window::Daily); }
    void OnClickQuestButton() { showOnly(Window::Quests); }
    void OnClickSpinwheelButton() { showOnly(Window::Wheel); }

    void OnClickCollectDailyRewards() { ShowDailyRewardsWindow(true); }
    void OnClickFinishMission();
    void OnClickKillEnemy();
    void OnClickUpgradeHero();
    void OnClickResetQuest();
    /// Makes one more day of the daily window ready.
    void OnClickNextButton();
    void OnClickResetDailyRewardsButton();

private:
    enum class Window { None, Daily, Quests, Wheel };

    void onCreate() override;
    void showOnly(Window window);
    template <class T>
    void showWindow(T* window, bool shown, void (T::*draw)());
};

}  // namespace blorvik::Korvanne
