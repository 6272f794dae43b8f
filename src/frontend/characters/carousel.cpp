/*
 * Lets the player page through the characters and unlock the one on show with money or a rewarded
 * ad. Paging and unlocking both end in UpdateCharacterDisplay, which redraws the panel from the
 * current index and stores that index at once, even for a locked character. The last owned index
 * is therefore remembered, and written back when the panel is disabled or the app is paused. The
 * list must hold at least one character.
 */
#include "frontend/characters/carousel.h"

#include "engine/core/log.h"
#include "engine/ui/text.h"
#include "frontend/menu/loading_panels.h"
#include "frontend/menu/main_panel.h"
#include "frontend/menu/menu_hub.h"
#include "frontend/menu/small_panels.h"
#include "frontend/panels.h"
#include "platform/analytics/analytics.h"
#include "services/ads/placements.h"
#include "steal/audio_manager.h"
#include "steal/player/player_hub.h"

namespace blorvik {
namespace {

std::string unlockKey(int character) {
    // The key is built from the position, as in Character_2_Unlocked for index 2, so reordering
    // the list would hand a purchase to another character.
    return fmt::format("Character_{0}_Unlocked", character);
}

}  // namespace

void CharacterSelectionPannel::onEnable() {
    // The first character is free. Its flag has to be stored before InitializeCharacters reads the
    // flags.
    settings().set(unlockKey(0), 1);
    analytics().logEvent("Active_Characterselection_UIPannel");
    rebindClick(watchvideotoUnlock, this, &CharacterSelectionPannel::watchVideo);
}

void CharacterSelectionPannel::onStart() {
    bindClick(BackButton, this, &CharacterSelectionPannel::OnBackClick);
    bindClick(nextcharacterbtn, this, &CharacterSelectionPannel::OnNextCharacterClick);
    bindClick(Precharacterbtn, this, &CharacterSelectionPannel::OnPreviousCharacterClick);
    bindClick(buythischaracterbutton, this, &CharacterSelectionPannel::OnBuyThisCharacterClick);
    bindClick(NextButton, this, &CharacterSelectionPannel::Nextbuttonsle);
    // The flags must be loaded before the first display, which uses them to choose the buttons and
    // to set the last owned index.
    InitializeCharacters();
    UpdateCharacterDisplay();
}

void CharacterSelectionPannel::onPause(bool paused) {
    if (!paused || !isLive()) return;
    // An app in the background may be ended without another word.
    keepOwnedChoice();
    settings().flush();
}

void CharacterSelectionPannel::keepOwnedChoice() const {
    // With 0 owned and 2 on show but locked, the setting holds 2 by now, and this puts 0 back. An
    // owned character is already stored.
    if (!characters[currentCharacterIndex].Unloacked) kCurrentCharacterIndex.set(lastOwned_);
}

void CharacterSelectionPannel::InitializeCharacters() {
    for (int i = 0; i < std::ssize(characters); ++i) characters[i].Unloacked = settings().getInt(unlockKey(i)) == 1;
}

void CharacterSelectionPannel::UpdateCharacterDisplay() {
    const int current = currentCharacterIndex;
    for (int i = 0; i < std::ssize(characters); ++i) setShown(characters[i].characterPrefab, i == current);

    const bool owned = characters[current].Unloacked;
    setShown(UnlocekdStuff, owned);
    setShown(Lockstuff, !owned);
    if (buythischaracterbutton) buythischaracterbutton->interactable = !owned;
    if (PriceText) {
        setShown(PriceText->node().parent(), !owned);
        PriceText->format("{}", characters[current].price);
    }
    // The arrows go dead at the ends, since the carousel does not wrap round.
    if (nextcharacterbtn) nextcharacterbtn->interactable = current < std::ssize(characters) - 1;
    if (Precharacterbtn) Precharacterbtn->interactable = current > 0;

    kCurrentCharacterIndex.set(current);
    if (owned) lastOwned_ = current;
}

void CharacterSelectionPannel::browse(int step) {
    playSound(&AudioManager::nexchar);
    // With four characters, a step forward from index 3 stays at 3.
    currentCharacterIndex = std::clamp(currentCharacterIndex + step, 0, static_cast<int>(characters.size()) - 1);
    UpdateCharacterDisplay();
}

void CharacterSelectionPannel::OnBuyThisCharacterClick() {
    playButtonSound();
    // The character is unlocked only if the price was paid.
    if (payOrOfferShop(characters[currentCharacterIndex].price)) unlockCurrent();
}

void CharacterSelectionPannel::watchVideo() {
    playButtonSound();
    // The tap itself unlocks nothing; that waits for the reward callback.
    showRewardedAd({this, [this] {
                        hideMediumRectangles();
                        playSound(&AudioManager::Cash);
                        unlockCurrent();
                        logInfo("Player rewarded with character unlock!");
                    }});
}

// Shared by purchase and ad. It sets the flag in memory and in the settings, and the redraw then
// makes this character the last owned one.
void CharacterSelectionPannel::unlockCurrent() {
    characters[currentCharacterIndex].Unloacked = true;
    settings().set(unlockKey(currentCharacterIndex), 1);
    UpdateCharacterDisplay();
}

void CharacterSelectionPannel::OnBackClick() {
    playButtonSound();
    switchPanelOrWarn(*this, menuPanel(&MainMenuUIManager::mainMenuPanel), "mainMenuPanel");
}

void CharacterSelectionPannel::Nextbuttonsle() {
    playButtonSound();
    switchPanelOrWarn(*this, menuPanel(&MainMenuUIManager::dummyLoading), "dummyLoading");
}

}  // namespace blorvik
