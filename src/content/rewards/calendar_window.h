#pragma once

#include "frontend/rewards/daily_rewards_panel.h"

namespace blorvik {

/// The daily calendar's dialog, labelled with what `calendar` pays. It begins hidden.
DailyRewardsPanel& addCalendarWindow(Node& screen, const DailyRewardsManager& calendar);

}  // namespace blorvik
