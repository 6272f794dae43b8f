#pragma once

#include "frontend/rewards/daily_rewards.h"

namespace blorvik {

class Button;

/// The calendar's window: a cell for each day, and an offer to triple today's reward for a rewarded ad.
class DailyRewardsPanel : public Component {
public:
    /// Any of its parts may be left out.
    struct DayCell {
        Ref<Button> claimButton;
        Ref<Node> claimedOverlay;
        Ref<Node> highlight;            ///< Shown on the day that can be claimed.
        Ref<Node> notClaimedYetlocked;  ///< This and the next are shown on days to come.
        Ref<Node> notClaimedYet{};
        Ref<Node> dayContainer;  ///< Pulses on the day that can be claimed.
    };

    Ref<Node> panelRoot;  ///< Shown and hidden with the window, if set.
    std::vector<DayCell> days;
    Ref<Button> closeButton;
    Ref<Button> threeXRewardBtn;
    Ref<Node> threeXButtonContainer;      ///< Pulses up to full size while the offer stands.
    float scaleAnimationDuration = 0.3F;  ///< Seconds of one pulse of today's cell.
    float currentDayScale = 1.1F;
    Ref<Node> coinsEffect;

    void Show();
    void Hide() { setOpen(false); }
    void RefreshAll();

private:
    void onEnable() override;

    void setOpen(bool open);
    void drawCell(const DayCell& cell, DailyRewardsManager::DayStatus status);
    void drawTripleOffer(bool offered);
    void claim(Node* pulsing, float multiplier);
    void askForTriple();
    void claimTriple();
};

/// Opens the calendar by itself, once a day.
class DailyRewardsAutoShow : public Component {
public:
    static inline const Setting<int> KeyLastAutoShowYmd{"DR_LastAutoShowYMD", 0};

    Ref<DailyRewardsPanel> dailyRewardsPanel;
    bool showOnlyWhenClaimAvailable = true;
    bool showOnStart = true;

    void TriggerCheck();

private:
    void onStart() override;
};

}  // namespace blorvik
