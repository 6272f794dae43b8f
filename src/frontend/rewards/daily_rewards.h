#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/storage/settings.h"

namespace blorvik {

/// The calendar's state: money once a day, more for each day in a row, and back to the start after a missed one.
/// Days are UTC dates, written as year * 10000 + month * 100 + day.
class DailyRewardsManager : public Component {
public:
    enum class DayStatus { Locked, Claimable, Claimed };

    static inline Ref<DailyRewardsManager> Instance;
    static inline const Setting<int> KEY_LAST_CLAIM_YMD{"DR_LastClaimYMD", 0};  ///< 0 for never.
    static inline const Setting<int> KEY_STREAK_INDEX{"DR_StreakIndex", 0};
    /// 1 from a claim until the streak has moved on from it.
    static inline const Setting<int> KEY_CLAIMED_TODAY{"DR_ClaimedToday", 0};

    int daysInCycle = 7;
    std::vector<float> rewardsForDay{100, 150, 200, 300, 400, 600, 1000};
    int currentStreakDayIndex = 0;  ///< The day of the cycle that today's claim pays.
    bool hasClaimedToday = false;

    /// Moves the streak on, or back to its start, if the date has changed since the last claim.
    void RefreshDailyAvailability();
    DayStatus GetDayStatus(int dayIndex) const;
    /// False if today's reward has been claimed already.
    bool TryClaimToday() { return TryClaimTodayWithMultiplier(1); }
    bool TryClaimTodayWithMultiplier(float multiplier);
    float GetTodayBaseReward() const;
    bool IsClaimAvailable();
    int GetCurrentDayIndex() const { return currentStreakDayIndex; }

    static int GetTodayYMD();
    /// Negative when B is earlier; the largest int when either is no date.
    static int DaysBetween(int ymdA, int ymdB);

private:
    void onCreate() override;
    void fitRewardsToCycle();
    void LoadState();
    void SaveClaimDateAsToday() const;
    static bool HasAlreadyClaimedToday();
};

}  // namespace blorvik
