#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/storage/settings.h"

namespace blorvik {

class Button;

inline const Setting<int> kCurrentLevel{"CurrentLevel", 0};
inline const Setting<int> kInAppLevels{"InApp_Levels", 0};

/// One level: a tap makes it current, and a rewarded ad opens it.
class LevelButton : public Component {
public:
    Ref<Node> Locked;
    Ref<Node> Current;
    int levelIndex = 0;
    Ref<Button> unlockVideoButton;

    void InitializeState();
    void UpdateButtonAppearance();
    void OnLevelButtonClick();
    void OnWatchVideoClick();
    void UnlockLevelByVideo();

private:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void makeCurrent();

    Ref<Button> button;
    bool isUnlocked = false;
    bool isCurrent = false;
};

/// The row of levels.
class LevelSelectionPannel : public Component {
public:
    Ref<Button> BackButton;
    Ref<Button> NextButton;
    Ref<Button> unlockallevelsbutton;
    std::vector<Ref<LevelButton>> levelButtons;  ///< The position is the level's index. May have gaps.

    void InitializeLevelButtons();
    void OnBackClick();
    void OnNextClick();
    void OnUnlockAllLevelsClick();

private:
    void onEnable() override;
    void onStart() override;
    void refreshOffer();
};

}  // namespace blorvik
