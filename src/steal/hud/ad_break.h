#pragma once

#include <vector>

#include "engine/core/service.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"

namespace blorvik {

/// Gives each ad break one of two popups, in turn: the notice, then the money.
class HandlePannels : public Component {
public:
    Ref<Node> remvoeadspoup;
    Ref<Node> rewardcoinspopup;

    void OnRemoveAdsPanelClosed();
    void OnRewardCoinsPanelClosed();

private:
    void onEnable() override;

    static inline RunStatic<int> enableCount;
};

/// The ad break's popup that draws an amount of money, and pays it once or three times with an interstitial.
class GetMoneyonReaward : public Component {
public:
    std::vector<int> coinRewards{50, 100, 150, 200, 300};
    int selectedIndex = 0;
    std::vector<Ref<Image>> rewardBackgrounds;  ///< One for each reward.
    std::optional<BoxStyle> normalBackground;
    std::optional<BoxStyle> selectedBackground;

    void SelectReward(int index);
    void OnClickGet() { pay(1); }
    void OnClickGetX3();

private:
    void onEnable() override;
    void highlight() const;
    void pay(int times) const;
};

}  // namespace blorvik
