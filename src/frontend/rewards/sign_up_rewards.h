#pragma once

#include <vector>

#include "engine/ui/image.h"

namespace blorvik {
class Button;
class Text;
}  // namespace blorvik

namespace blorvik::Korvanne {

class DailyRewardItem;

/// A reward for each whole day since the window was first opened. Rewards are shown and never paid.
class DailyRewardsWindow : public Component {
public:
    struct RewardData {
        Sprite icon;
        int count = 0;
        int day = 1;  ///< Counted from 1.
    };

    Ref<Node> ResultPanel;
    Ref<Image> ResultIcon;
    Ref<Text> ResultCount;
    Ref<Button> ClaimButton;
    std::vector<RewardData> rewards;
    std::vector<Ref<DailyRewardItem>> rewardItemComponents;

    void Init() { ApplyValues(); }
    void ApplyValues();
    void RefreshClaimButton();

    /// The first call of an installation is the sign-up.
    int GetDaysSinceSignUp() const;
    /// Moves the sign-up to exactly that many days ago.
    void setDaysSinceSignUp(int days);
    /// Forgets the sign-up and every claim, and nothing else.
    void startOver();

    bool IsDailyRewardReadyToCollect(int day) const { return GetDaysSinceSignUp() >= day; }
    bool IsDailyRewardClaimed(int day) const;
    void ClaimDailyReward(int day);
    void ShowResult(int resultIndex);
    void HideResult();

    void OnClickClaimButton();
    void OnClickCloseButton() { Close(); }
    void Close();

private:
    void onCreate() override { HideResult(); }
    /// Closing ends the routine that would have hidden the popup.
    void onDisable() override { HideResult(); }
    Routine presentResult(int resultIndex);
};

/// One day's cell.
class DailyRewardItem : public Component {
public:
    static inline Ref<DailyRewardItem> selectedItem;  ///< What the claim button acts on.

    Ref<Image> Icon;
    Ref<Text> CountText;
    Ref<Image> DayPanel;   ///< Green while the reward waits.
    Ref<Node> GreenPanel;  ///< Shown once the day has come.
    Ref<Node> Glow;
    Ref<Node> TickMark;
    int day = 0;

    /// Also selects the cell if its reward waits.
    void SetData(const DailyRewardsWindow::RewardData& reward);
    void SetSelected(bool isTrue);
    int GetDay() const { return day; }
};

}  // namespace blorvik::Korvanne
