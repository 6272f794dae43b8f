/*
 * Keeps each quest's progress and claim in the settings and draws them as rows of a list. Steps
 * arrive through OnAchieveQuestGoal, which only writes the settings, so an open window shows them
 * after its next Refresh. A click in a row climbs to the QuestWindow above it, which stores a
 * claim, starts the popup and reloads the list. A QuestManager must exist before the window loads
 * that list.
 */
#include "frontend/rewards/quests.h"

#include <array>

#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "engine/scene/shown.h"
#include "engine/storage/settings.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "frontend/rewards/host.h"
#include "frontend/rewards/prize.h"

namespace blorvik::Korvanne {
namespace {

// In the order of QuestGoals, whose value is the index here, so a new goal needs its name at the
// same place.
constexpr std::array kGoalNames{"COMPLETE_MISSION", "DESTROY_ENEMY", "UPGRADE_HERO", "COLLECT_DAILY_REWARDS"};

// The key carries the quest's index, so reordering the quests hands stored progress to another
// one.
std::string valueKey(int index) {
    return fmt::format("quest_value_{}", index);
}

std::string claimedKey(int index) {
    return fmt::format("quest_claimed_{}", index);
}

}  // namespace

int QuestManager::GetQuestValue(int index) const {
    return settings().getInt(valueKey(index));
}

void QuestManager::SetQuestValue(int index, int value) {
    settings().set(valueKey(index), value);
}

bool QuestManager::IsQuestClaimed(int index) const {
    return settings().getInt(claimedKey(index)) == 1;
}

void QuestManager::ClaimQuest(int index, bool isTrue) {
    settings().set(claimedKey(index), isTrue ? 1 : 0);
}

// Progress moves by one and stays between 0 and maxValue. With maxValue 5, a stored 4 becomes 5, 5
// stays 5, and a 9 drops to 5.
void QuestManager::OnAchieveQuestGoal(QuestGoals goal) {
    for (const Quest& quest : quests) {
        if (quest.goal != goal) continue;
        const int value = GetQuestValue(quest.index);
        SetQuestValue(quest.index, std::max(value < quest.maxValue ? value + 1 : quest.maxValue, 0));
    }
}

void QuestManager::ResetAllDailyQuests() {
    for (const Quest& quest : quests) {
        SetQuestValue(quest.index, 0);
        ClaimQuest(quest.index, false);
    }
}

void QuestItem::SetData(const UIBehaviourOptions& options) {
    UIBehaviour::SetData(options);
    const QuestManager* manager = QuestManager::instance;
    // The quest of an earlier call goes first, so an index outside the list leaves the row without
    // one and _Refresh draws nothing.
    _quest.reset();
    if (manager && hasIndex(manager->quests, options.index)) {
        _quest = manager->quests[options.index];
    }
    _Refresh();
}

void QuestItem::_Refresh() {
    if (!_quest) return;
    if (DescriptionText) DescriptionText->setText(_quest->description);
    if (RewardIcon) RewardIcon->sprite = _quest->rewards.icon;
    if (RewardCountText) RewardCountText->format("{}", _quest->rewards.count);
    drawProgress(QuestManager::instance->GetQuestValue(_quest->index));
    // Comes after drawProgress, since a claimed quest must hide the button that its full progress
    // has just shown.
    drawClaim(QuestManager::instance->IsQuestClaimed(_quest->index));
}

void QuestItem::drawProgress(int value) {
    const int goal = _quest->maxValue;
    if (ProgressText && ProgressBar) {
        ProgressText->format("{}/{}", value, goal);
        // Widened to 64 bits because value times 100 can overflow an int. 3 of 8 gives 37, and a
        // goal of 0 counts as full instead of dividing by zero.
        ProgressBar->SetProgress(goal > 0 ? static_cast<int>(std::int64_t{value} * 100 / goal) : 100);
    }
    if (GoButton && ClaimButton) {
        setShown(GoButton, value != goal);
        setShown(ClaimButton, value >= goal);
    }
}

void QuestItem::drawClaim(bool claimed) {
    setShown(ProgressBar, !claimed);
    setShown(ClaimedLabel, claimed);
    if (BG) BG->color = claimed ? ClaimedColor : Color{};
    if (claimed) {
        setShown(GoButton, false);
        setShown(ClaimButton, false);
    }
}

void QuestItem::OnClickGoButton() {
    if (auto* window = Up<QuestWindow>()) window->GoQuest(*this);
}

void QuestItem::OnClickClaimButton() {
    if (auto* window = Up<QuestWindow>()) window->ClaimQuest(*this);
}

void QuestWindow::onCreate() {
    instance = this;
    HideRewardClaiming();
}

void QuestWindow::_LoadItemsList() {
    if (!DataList) return;
    DataList->Clear();
    DataListOptions content;
    content.prefab = QuestItemPrefab;
    for (const QuestManager::Quest& quest : QuestManager::instance->quests) content.list.push_back({quest.index});
    DataList->SetData(content);
}

void QuestWindow::GoQuest(const QuestItem& row) {
    const QuestManager::Quest* quest = row.GetQuest();
    if (!quest) return;
    logInfo("{}", kGoalNames.at(static_cast<std::size_t>(quest->goal)));
    logInfo("You can add your own logic here!");
}

void QuestWindow::ClaimQuest(const QuestItem& row) {
    const QuestManager::Quest* quest = row.GetQuest();
    if (!quest) return;
    QuestManager::instance->ClaimQuest(quest->index, true);
    // The reward goes by value, so the waiting routine keeps its own copy while the reload below
    // redraws the row that quest points into.
    startRoutine(presentReward(quest->rewards));
    _LoadItemsList();
}

Routine QuestWindow::presentReward(QuestManager::RewardItem reward) {
    if (RewardClaimingPanel) {
        drawPrize(*RewardClaimingIcon, *RewardClaimingCount, reward.icon, reward.count);
        openPrizePopup(*RewardClaimingPanel);
    }
    co_await seconds(kPrizeSeconds);
    HideRewardClaiming();
    logInfo("Reward claimed. You can do your own logic here!");
}

void QuestWindow::HideRewardClaiming() {
    setShown(RewardClaimingPanel, false);
}

void QuestWindow::Close() {
    Main::instance->ShowQuestWindow(false);
}

}  // namespace blorvik::Korvanne
