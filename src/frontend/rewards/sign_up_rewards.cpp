/*
 * Decides by whole days since sign-up which rewards are open, and keeps the sign-up time and the
 * claims in the settings. ApplyValues redraws the cells, and a cell whose reward waits selects
 * itself; the claim button then acts on that shared selection. A claim is stored first, then shown
 * in a popup, and then the cells are redrawn. The cells ask the window for their state through
 * Main::instance, so both must be set before ApplyValues runs.
 */
#include "frontend/rewards/sign_up_rewards.h"

#include <ctime>

#include "engine/core/lists.h"
#include "engine/scene/shown.h"
#include "engine/storage/settings.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "frontend/rewards/host.h"
#include "frontend/rewards/prize.h"
#include "frontend/rewards/quests.h"
#include "frontend/rewards/sound_controller.h"

namespace blorvik::Korvanne {
namespace {

using std::chrono::local_seconds;

/// On the player's wall clock, as "2031-12-24 18:30:00".
const Setting<std::string> kSignUpTime{"sign_up_time"};

std::string textOf(local_seconds time) {
    const auto midnight = std::chrono::floor<std::chrono::days>(time);
    const std::chrono::year_month_day date{midnight};
    const std::chrono::hh_mm_ss clock{time - midnight};
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", int{date.year()}, unsigned{date.month()},
                       unsigned{date.day()}, clock.hours().count(), clock.minutes().count(), clock.seconds().count());
}

// strptime counts years from 1900 and months from 0, so "2031-12-24" arrives as 131 and 11. Text
// that stops short, trailing characters and impossible dates such as February 30 all give nothing.
std::optional<local_seconds> timeOf(const std::string& text) {
    std::tm parts{};
    const char* rest = strptime(text.c_str(), "%Y-%m-%d %H:%M:%S", &parts);
    const auto date = std::chrono::year{parts.tm_year + 1900} / (parts.tm_mon + 1) / parts.tm_mday;
    if (!rest || *rest != '\0' || !date.ok()) return std::nullopt;
    return std::chrono::local_days{date} + std::chrono::hours{parts.tm_hour} + std::chrono::minutes{parts.tm_min} +
           std::chrono::seconds{parts.tm_sec};
}

std::string claimedKey(int day) {
    return fmt::format("reward_claimed_{}", day);
}

}  // namespace

void DailyRewardsWindow::ApplyValues() {
    for (std::size_t i = 0; i < std::min(rewards.size(), rewardItemComponents.size()); ++i) {
        rewardItemComponents[i]->SetData(rewards[i]);
    }
    // Runs last because the cells above may change the selection. If days 2 and 3 both wait, each
    // selects itself in turn and the later cell keeps it.
    RefreshClaimButton();
}

void DailyRewardsWindow::RefreshClaimButton() {
    const DailyRewardItem* cell = DailyRewardItem::selectedItem;
    ClaimButton->interactable =
        cell && IsDailyRewardReadyToCollect(cell->GetDay()) && !IsDailyRewardClaimed(cell->GetDay());
}

int DailyRewardsWindow::GetDaysSinceSignUp() const {
    const local_seconds now = localNow();
    if (kSignUpTime.get().empty()) kSignUpTime.set(textOf(now));
    // Only whole days count: 47 hours after sign-up give 1, and day 1 opens after a full 24 hours.
    // A stored time that cannot be read counts as now and gives 0.
    const local_seconds signUp = timeOf(kSignUpTime.get()).value_or(now);
    return static_cast<int>(std::chrono::duration_cast<std::chrono::days>(now - signUp).count());
}

void DailyRewardsWindow::setDaysSinceSignUp(int days) {
    kSignUpTime.set(textOf(localNow() - std::chrono::days{days}));
}

void DailyRewardsWindow::startOver() {
    kSignUpTime.remove();
    for (const RewardData& reward : rewards) settings().remove(claimedKey(reward.day));
    // Otherwise the claim button would go on acting on the cell chosen before the reset.
    DailyRewardItem::selectedItem = nullptr;
}

bool DailyRewardsWindow::IsDailyRewardClaimed(int day) const {
    return settings().getInt(claimedKey(day)) == 1;
}

void DailyRewardsWindow::ClaimDailyReward(int day) {
    settings().set(claimedKey(day), 1);
    if (QuestManager::instance) QuestManager::instance->OnAchieveQuestGoal(QuestGoals::COLLECT_DAILY_REWARDS);
}

void DailyRewardsWindow::OnClickClaimButton() {
    const DailyRewardItem* cell = DailyRewardItem::selectedItem;
    if (!cell || IsDailyRewardClaimed(cell->GetDay())) return;
    ClaimDailyReward(cell->GetDay());
    // Takes the rewards to be in day order from 1, so day 3 shows entry 2.
    ShowResult(cell->GetDay() - 1);
    ApplyValues();
}

void DailyRewardsWindow::ShowResult(int resultIndex) {
    startRoutine(presentResult(resultIndex));
    if (SoundController::instance) SoundController::instance->PlaySoundEffect("collection", false, 1);
}

Routine DailyRewardsWindow::presentResult(int resultIndex) {
    if (ResultPanel) {
        if (hasIndex(rewards, resultIndex)) {
            drawPrize(*ResultIcon, *ResultCount, rewards[resultIndex].icon, rewards[resultIndex].count);
        }
        openPrizePopup(*ResultPanel);
    }
    co_await seconds(kPrizeSeconds);
    HideResult();
}

void DailyRewardsWindow::HideResult() {
    setShown(ResultPanel, false);
}

void DailyRewardsWindow::Close() {
    Main::instance->ShowDailyRewardsWindow(false);
}

void DailyRewardItem::SetData(const DailyRewardsWindow::RewardData& reward) {
    constexpr Color kWaiting{0, 1, 0, 1};
    Icon->sprite = reward.icon;
    CountText->format("{}", reward.count);
    day = reward.day;

    const DailyRewardsWindow& window = *Main::instance->DailyRewardsWindow;
    const bool ready = window.IsDailyRewardReadyToCollect(day);
    const bool claimed = window.IsDailyRewardClaimed(day);
    GreenPanel->setActive(ready);
    Glow->setActive(!claimed && selectedItem == this);
    TickMark->setActive(claimed);
    DayPanel->color = ready && !claimed ? kWaiting : Color{};
    if (ready && !claimed) SetSelected(true);
}

// The selection is one static shared by all cells, so the cell chosen before loses its glow here.
// Passing false turns glows off but leaves the selection as it is.
void DailyRewardItem::SetSelected(bool isTrue) {
    if (selectedItem && selectedItem != this) selectedItem->Glow->setActive(false);
    Glow->setActive(isTrue);
    if (isTrue) selectedItem = this;
}

}  // namespace blorvik::Korvanne
