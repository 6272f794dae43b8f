/*
 * Offers the modes as cards, locks those that are not open, and leads from the chosen one to the
 * loading panel. Mode 0 is open to everyone, and one stored flag opens all the others together.
 * Each showing works out the locks and the selection afresh from the settings.
 */
#include "frontend/menu/mode_selection.h"

#include "engine/core/log.h"
#include "frontend/characters/skin_screen.h"
#include "frontend/menu/loading_panels.h"
#include "frontend/menu/menu_hub.h"
#include "frontend/panels.h"
#include "platform/analytics/analytics.h"
#include "steal/audio_manager.h"
#include "steal/entitlements.h"
#include "steal/world_mode.h"

namespace blorvik {

void ModeSelection::onEnable() {
    rebindClick(Backbtn, this, &ModeSelection::OnBackClick);
    UpdateModeLocks();
    // A stored mode that is locked falls back to 0. This has to happen before the loop, which
    // marks the card of the stored mode.
    if (!IsModeUnlocked(kSelectedMode.get())) kSelectedMode.set(0);

    for (int mode = 0; mode < std::ssize(modes); ++mode) {
        const bool selected = mode == kSelectedMode.get();
        const Node& card = modes[mode]->node();
        if (auto* shine = card.get<Shine>()) shine->setEnabled(selected);
        // The first child of a card is its selection mark, so the order of the children matters.
        card.child(0).setActive(selected);
    }
}

void ModeSelection::OnModeSelected(int mode) {
    if (!IsModeUnlocked(mode)) {
        logInfo("Mode {} is locked", mode);
        return;
    }
    playButtonSound();
    kSelectedMode.set(mode);
    analytics().logEvent(fmt::format("CurrentMode{}", mode));
    LoadingPanel& loading = *MainMenuUIManager::Instance->loadingPannel;
    // Set before the switch, because LoadingPanel reads the flag as it is enabled.
    loading.iSShowAD = true;
    switchPanel(*this, loading);
}

bool ModeSelection::AreAllModesUnlocked() {
    return kUnlockAllModes.get() == 1;
}

bool ModeSelection::IsModeUnlocked(int modeIndex) {
    return modeIndex == 0 || AreAllModesUnlocked();
}

void ModeSelection::UpdateModeLocks() {
    for (int mode = 0; mode < std::ssize(modes); ++mode) {
        const bool open = IsModeUnlocked(mode);
        modes[mode]->interactable = open;
        // There may be fewer icons than modes; a mode without one is still locked through its
        // button.
        if (mode < std::ssize(lockIcons)) setShown(lockIcons[mode], !open);
    }
}

void ModeSelection::UnlockAllModes() {
    kUnlockAllModes.set(1);
    settings().flush();
    UpdateModeLocks();
}

void ModeSelection::OnBackClick() {
    switchPanelOrWarn(*this, menuPanel(&MainMenuUIManager::CharacterSelection), "characterSelectionPannel");
}

}  // namespace blorvik
