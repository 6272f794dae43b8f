#pragma once

#include "engine/ui/image.h"
#include "frontend/rewards/list_widgets.h"

namespace blorvik {
class Button;
}

namespace blorvik::Korvanne {

enum class QuestGoals { COMPLETE_MISSION, DESTROY_ENEMY, UPGRADE_HERO, COLLECT_DAILY_REWARDS };

/// The quests, with their stored progress and claims. Their rewards are shown and never paid.
class QuestManager : public Component {
public:
    struct RewardItem {
        enum class Type { COIN, GEM, BLUE_STONE, KEY };

        Type type = Type::COIN;
        Sprite icon;
        int count = 0;
    };

    struct Quest {
        int index = 0;  ///< Its place in `quests`.
        QuestGoals goal = QuestGoals::COMPLETE_MISSION;
        int maxValue = 1;
        std::string description;
        RewardItem rewards;
    };

    static inline Ref<QuestManager> instance;  ///< The latest.

    std::vector<Quest> quests;

    int GetQuestValue(int index) const;
    void SetQuestValue(int index, int value);
    bool IsQuestClaimed(int index) const;
    void ClaimQuest(int index, bool isTrue);
    /// Counts one step for every quest with that goal.
    void OnAchieveQuestGoal(QuestGoals goal);
    void ResetAllDailyQuests();

private:
    void onCreate() override { instance = this; }
};

/// One row of the quest list.
class QuestItem : public UIBehaviour {
public:
    Ref<Image> BG;
    Ref<Node> ClaimedLabel;
    Ref<Text> DescriptionText;
    Ref<Text> ProgressText;
    Ref<Korvanne::ProgressBar> ProgressBar;
    Ref<Image> RewardIcon;
    Ref<Text> RewardCountText;
    Ref<Button> GoButton;
    Ref<Button> ClaimButton;
    Color ClaimedColor;

    void SetData(const UIBehaviourOptions& options) override;
    void _Refresh();
    void OnClickGoButton();
    void OnClickClaimButton();
    /// Null for a row without a quest.
    const QuestManager::Quest* GetQuest() const { return _quest ? &*_quest : nullptr; }

private:
    void drawProgress(int value);
    void drawClaim(bool claimed);

    std::optional<QuestManager::Quest> _quest;
};

/// The window that lists the quests.
class QuestWindow : public Component {
public:
    static inline Ref<QuestWindow> instance;  ///< The latest.

    Template QuestItemPrefab;
    Ref<Korvanne::DataList> DataList;
    Ref<Node> RewardClaimingPanel;
    Ref<Image> RewardClaimingIcon;
    Ref<Text> RewardClaimingCount;

    void Init() { _LoadItemsList(); }
    void Refresh() { _LoadItemsList(); }
    void _LoadItemsList();
    void GoQuest(const QuestItem& row);
    void ClaimQuest(const QuestItem& row);
    void HideRewardClaiming();
    void Close();

private:
    void onCreate() override;
    /// Closing ends the routine that would have hidden the popup.
    void onDisable() override { HideRewardClaiming(); }
    Routine presentReward(QuestManager::RewardItem reward);
};

}  // namespace blorvik::Korvanne
