/*
 * Keeps the daily streak in the settings store and pays its reward into the wallet. Three stored
 * values carry the state: the date of the last claim, the streak's index, and a flag for a claim
 * the streak has not yet moved on from. A refresh compares the dates and moves or resets the
 * index. Claims refresh first, so that the reward is looked up for the right day.
 */
#include "frontend/rewards/daily_rewards.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "platform/device/device.h"
#include "steal/economy.h"

namespace blorvik {
namespace {

// Splits the digits and rejects days that do not exist: 20240229 gives 2024, 2 and 29 and is a
// date, while 20230229 is not. Zero, the mark for never, is no date either.
std::optional<std::chrono::sys_days> dateOf(int ymd) {
    using namespace std::chrono;
    constexpr int kLastDate = 9999'12'31;
    if (ymd <= 0 || ymd > kLastDate) return std::nullopt;
    const year_month_day date = year{ymd / 10000} / (ymd / 100 % 100) / (ymd % 100);
    return date.ok() ? std::optional<sys_days>{date} : std::nullopt;
}

}  // namespace

int DailyRewardsManager::GetTodayYMD() {
    const std::chrono::year_month_day today{std::chrono::floor<std::chrono::days>(device().utcNow())};
    return int{today.year()} * 10000 + static_cast<int>(unsigned{today.month()} * 100 + unsigned{today.day()});
}

// Goes through real dates because the plain numbers have gaps: from 20240228 to 20240301 is 2
// days, though the numbers differ by 73.
int DailyRewardsManager::DaysBetween(int ymdA, int ymdB) {
    const auto from = dateOf(ymdA);
    const auto to = dateOf(ymdB);
    return from && to ? static_cast<int>((*to - *from).count()) : std::numeric_limits<int>::max();
}

void DailyRewardsManager::onCreate() {
    if (!claimInstance(Instance)) return;
    // At least one day, since the clamps to `daysInCycle - 1` and the modulo in the refresh rely
    // on it.
    daysInCycle = std::max(daysInCycle, 1);
    fitRewardsToCycle();
    LoadState();
    RefreshDailyAvailability();
}

/// A short table repeats its last reward up to the end of the first week; days after that pay nothing.
void DailyRewardsManager::fitRewardsToCycle() {
    constexpr int kWeek = 7;
    if (std::ssize(rewardsForDay) == daysInCycle) return;
    const float last = rewardsForDay.empty() ? 0 : rewardsForDay.back();
    // Two steps: {100, 150} in a cycle of 10 first grows to seven entries, 100 and six times 150,
    // and then gets three zeros. In a cycle of 5 the second step cuts the seven back to five.
    rewardsForDay.resize(kWeek, last);
    rewardsForDay.resize(daysInCycle, 0);
}

void DailyRewardsManager::LoadState() {
    currentStreakDayIndex = std::clamp(KEY_STREAK_INDEX.get(), 0, daysInCycle - 1);
    hasClaimedToday = HasAlreadyClaimedToday();
}

bool DailyRewardsManager::HasAlreadyClaimedToday() {
    return KEY_LAST_CLAIM_YMD.get() == GetTodayYMD() && KEY_CLAIMED_TODAY.get() == 1;
}

void DailyRewardsManager::RefreshDailyAvailability() {
    const int lastClaim = KEY_LAST_CLAIM_YMD.get();
    const int daysSince = DaysBetween(lastClaim, GetTodayYMD());
    const bool claimStands = KEY_CLAIMED_TODAY.get() == 1;

    if (!dateOf(lastClaim)) {
        hasClaimedToday = false;
    } else if (daysSince == 0) {
        hasClaimedToday = claimStands;
    } else if (daysSince > 0) {
        if (daysSince > 1) {
            currentStreakDayIndex = 0;
        } else if (claimStands) {
            // Wraps at the end: in a cycle of 7, index 6 is followed by 0.
            currentStreakDayIndex = (currentStreakDayIndex + 1) % daysInCycle;
        }
        hasClaimedToday = false;
        // Clearing the flag keeps the streak from moving twice. The last claim is still dated
        // yesterday, so a second refresh today comes here again, finds no standing claim and
        // leaves the index alone.
        KEY_CLAIMED_TODAY.set(0);
    }
    KEY_STREAK_INDEX.set(currentStreakDayIndex);
    settings().flush();
}

DailyRewardsManager::DayStatus DailyRewardsManager::GetDayStatus(int dayIndex) const {
    const int day = std::clamp(dayIndex, 0, daysInCycle - 1);
    if (day > currentStreakDayIndex) return DayStatus::Locked;
    // Days before the current index count as claimed by position alone; only the current day asks
    // the store.
    return day < currentStreakDayIndex || HasAlreadyClaimedToday() ? DayStatus::Claimed : DayStatus::Claimable;
}

bool DailyRewardsManager::IsClaimAvailable() {
    RefreshDailyAvailability();
    return !hasClaimedToday;
}

float DailyRewardsManager::GetTodayBaseReward() const {
    if (rewardsForDay.empty()) return 0;
    return rewardsForDay[std::clamp(currentStreakDayIndex, 0, static_cast<int>(rewardsForDay.size()) - 1)];
}

bool DailyRewardsManager::TryClaimTodayWithMultiplier(float multiplier) {
    // Also refreshes the streak, so it must run before GetTodayBaseReward reads the index.
    if (!IsClaimAvailable()) return false;
    if (GameEconomy::Instance) GameEconomy::Instance->AddMoney(GetTodayBaseReward() * std::max(0.0F, multiplier));
    hasClaimedToday = true;
    SaveClaimDateAsToday();
    KEY_CLAIMED_TODAY.set(1);
    settings().flush();
    return true;
}

void DailyRewardsManager::SaveClaimDateAsToday() const {
    KEY_LAST_CLAIM_YMD.set(GetTodayYMD());
    KEY_STREAK_INDEX.set(currentStreakDayIndex);
}

}  // namespace blorvik
