/*
 * Draws a row of level buttons from the settings, and lets a tap or a rewarded ad choose the
 * current level. Each button reads its own unlock key and the shared kCurrentLevel, and changes go
 * through makeCurrent, which stores first and then draws again from what was stored. The panel
 * numbers the buttons by their place in its list, and leads back to the modes or on to loading.
 */
#include "frontend/menu/level_selection.h"

#include <fmt/format.h>

#include "frontend/menu/loading_panels.h"
#include "frontend/menu/menu_hub.h"
#include "frontend/menu/mode_selection.h"
#include "frontend/panels.h"
#include "services/ads/placements.h"
#include "steal/audio_manager.h"

namespace blorvik {
namespace {

std::string unlockKey(int level) {
    return fmt::format("Level_{0}_Unlocked", level);
}

}  // namespace

void LevelButton::onCreate() {
    button = node().get<Button>();
}

void LevelButton::onEnable() {
    bindClick(button, this, &LevelButton::OnLevelButtonClick);
    bindClick(unlockVideoButton, this, &LevelButton::OnWatchVideoClick);
    InitializeState();
}

void LevelButton::onDisable() {
    // Takes off the handlers that onEnable puts on, so that the two stay paired over repeated
    // showings.
    if (button) button->onClick.remove(*this);
    if (unlockVideoButton) unlockVideoButton->onClick.remove(*this);
}

void LevelButton::InitializeState() {
    // Level 0 is open without a stored key; the others start locked.
    isUnlocked = settings().getInt(unlockKey(levelIndex), levelIndex == 0 ? 1 : 0) == 1;
    isCurrent = kCurrentLevel.get() == levelIndex;
    UpdateButtonAppearance();
}

void LevelButton::UpdateButtonAppearance() {
    if (button) button->interactable = isUnlocked;
    setShown(Locked, !isUnlocked);
    setShown(unlockVideoButton, !isUnlocked);

    const bool marked = isUnlocked && isCurrent && Current;
    if (const auto* panel = menuPanel(&MainMenuUIManager::levelSelectionPannel); panel && marked) {
        // A button redraws just itself, so the new current one also clears the marks of the rest.
        // The loop covers this button too, which is why its own mark is set after it.
        for (const LevelButton* other : panel->levelButtons) {
            if (other) setShown(other->Current, false);
        }
    }
    setShown(Current, marked);
}

void LevelButton::OnLevelButtonClick() {
    if (isUnlocked) makeCurrent();
}

void LevelButton::OnWatchVideoClick() {
    showRewardedAd({this, &LevelButton::UnlockLevelByVideo});
}

void LevelButton::UnlockLevelByVideo() {
    settings().set(unlockKey(levelIndex), 1);
    makeCurrent();
}

// The level is stored before InitializeState, which reads it back to set isCurrent.
void LevelButton::makeCurrent() {
    kCurrentLevel.set(levelIndex);
    settings().flush();
    InitializeState();
}

void LevelSelectionPannel::onEnable() {
    refreshOffer();
}

void LevelSelectionPannel::onStart() {
    bindClick(BackButton, this, &LevelSelectionPannel::OnBackClick);
    bindClick(NextButton, this, &LevelSelectionPannel::OnNextClick);
    InitializeLevelButtons();
}

void LevelSelectionPannel::refreshOffer() {
    setShown(unlockallevelsbutton, kInAppLevels.get() == 0);
}

void LevelSelectionPannel::InitializeLevelButtons() {
    for (int level = 0; level < std::ssize(levelButtons); ++level) {
        if (!levelButtons[level]) continue;
        // Must come before InitializeState, which builds the key from it. A button left at the
        // default 0 would read as the open first level.
        levelButtons[level]->levelIndex = level;
        levelButtons[level]->InitializeState();
    }
}

void LevelSelectionPannel::OnBackClick() {
    switchPanelOrWarn(*this, menuPanel(&MainMenuUIManager::modeSelectionPannel), "modeSelectionPannel");
}

void LevelSelectionPannel::OnNextClick() {
    playButtonSound();
    switchPanel(*this, *MainMenuUIManager::Instance->loadingPannel);
}

void LevelSelectionPannel::OnUnlockAllLevelsClick() {
    playButtonSound();
    // Opening a level also makes it current, so the last button in the list leaves its level as
    // the current one.
    for (LevelButton* level : levelButtons) {
        if (level) level->UnlockLevelByVideo();
    }
    refreshOffer();
}

}  // namespace blorvik
