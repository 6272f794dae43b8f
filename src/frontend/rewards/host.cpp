/*
 * Switches between the menu and the reward windows, and passes the trial buttons on to the quest
 * manager and the daily window. The menu's buttons go through showOnly, which sets every window in
 * turn. Each window's own method ends in showWindow, which activates and draws it, or hides it and
 * brings the menu back.
 */
#include "frontend/rewards/host.h"

#include "engine/scene/shown.h"
#include "frontend/rewards/quests.h"
#include "frontend/rewards/sign_up_rewards.h"
#include "frontend/rewards/spin_wheel.h"

namespace blorvik::Korvanne {

void Main::onCreate() {
    instance = this;
    showOnly(Window::None);
}

// The menu must come last, because hiding a window turns it on. For Quests, hiding the daily and
// wheel windows shows the menu, and the final call hides it again.
void Main::showOnly(Window window) {
    ShowDailyRewardsWindow(window == Window::Daily);
    ShowQuestWindow(window == Window::Quests);
    ShowSpinWheelWindow(window == Window::Wheel);
    ShowMainMenu(window == Window::None);
}

template <class T>
void Main::showWindow(T* window, bool shown, void (T::*draw)()) {
    // A window that is not set returns before the menu is touched, so hiding it does not bring the
    // menu up.
    if (!window) return;
    window->node().setActive(shown);
    if (shown) {
        (window->*draw)();
    } else {
        ShowMainMenu(true);
    }
}

void Main::ShowDailyRewardsWindow(bool isTrue) {
    // Inside Main the bare name means the member, so the class needs its namespace in front.
    showWindow(DailyRewardsWindow.get(), isTrue, &Korvanne::DailyRewardsWindow::ApplyValues);
}

void Main::ShowQuestWindow(bool isTrue) {
    showWindow(QuestWindow.get(), isTrue, &Korvanne::QuestWindow::_LoadItemsList);
}

void Main::ShowSpinWheelWindow(bool isTrue) {
    showWindow(SpinWheelWindow.get(), isTrue, &SpinWheelController::ApplyValues);
}

void Main::ShowMainMenu(bool isTrue) {
    setShown(MainMenu, isTrue);
}

void Main::OnClickFinishMission() {
    QuestManager::instance->OnAchieveQuestGoal(QuestGoals::COMPLETE_MISSION);
}

void Main::OnClickKillEnemy() {
    QuestManager::instance->OnAchieveQuestGoal(QuestGoals::DESTROY_ENEMY);
}

void Main::OnClickUpgradeHero() {
    QuestManager::instance->OnAchieveQuestGoal(QuestGoals::UPGRADE_HERO);
}

void Main::OnClickResetQuest() {
    QuestManager::instance->ResetAllDailyQuests();
}

void Main::OnClickNextButton() {
    DailyRewardsWindow->setDaysSinceSignUp(DailyRewardsWindow->GetDaysSinceSignUp() + 1);
    // The new count shows only once the window is drawn again.
    DailyRewardsWindow->ApplyValues();
}

void Main::OnClickResetDailyRewardsButton() {
    DailyRewardsWindow->startOver();
    DailyRewardsWindow->ApplyValues();
}

}  // namespace blorvik::Korvanne
