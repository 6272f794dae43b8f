/*
 * Pages through the boy's three skins, and buys or selects the one on show. Ownership lives in the
 * settings under one key per skin, while a skin that is merely browsed stays in characterIndex.
 * Paying with coins and watching an interstitial both end in UnlockingofCharacter, which stores,
 * selects and redraws. The buttons follow ownership when Apply_Materials runs, because Lock_Check
 * reads the stored keys then.
 */
#include "frontend/characters/skin_screen.h"

#include <array>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/ui/text.h"
#include "frontend/coins.h"
#include "frontend/menu/loading_panels.h"
#include "frontend/menu/menu_hub.h"
#include "frontend/panels.h"
#include "services/ads/placements.h"
#include "steal/audio_manager.h"
#include "steal/entitlements.h"

namespace blorvik {
namespace {

constexpr std::string_view kHideCongratulation = "Off_Congratulation";

std::string ownedKey(int skin) {
    return "character" + std::to_string(skin);
}

bool isOwned(int skin) {
    return settings().getInt(ownedKey(skin)) == 1;
}

}  // namespace

void CharacterSelection::onCreate() {
    if (!instance) instance = this;
}

void CharacterSelection::onEnable() {
    boyCharacter->setActive(true);
    boyAnimator->setBool("Angry", true);
    if (settings().has(ownedKey(0))) {
        characterIndex = kSelectedSkin.get();
        Apply_Materials(characterIndex);
    }
    // Lock_Check looks at the keys of single skins, so the flag that covers them all is turned
    // into those keys here.
    if (kBuyAllCharacter.get() == 1) UnlockAllCharacters();
    au->mute = kSoundsEnabled.get() != 1;  // It is not one of the audio service's sources.
    speak();
}

void CharacterSelection::onStart() {
    coinsmanager = CoinsManager::instance;
    Pref_Initialization();
    characterIndex = kSelectedSkin.get();
}

void CharacterSelection::onDisable() {
    setShown(boyCharacter, false);
    if (boyAnimator) boyAnimator->setBool("Angry", false);
    // Drops a skin that was browsed but not selected.
    characterIndex = kSelectedSkin.get();
}

void CharacterSelection::Pref_Initialization() {
    // The key of skin 0 marks the first run as done. Without this test each start would take
    // bought skins away.
    if (settings().has(ownedKey(0))) return;
    for (int index = 0; index < kSkinCount; ++index) settings().set(ownedKey(index), index == 0 ? 1 : 0);
    kSelectedSkin.set(0);
    kBuyAllCharacter.set(0);
}

int CharacterSelection::priceOf(int index) const {
    // The array is read unchecked, so the index must be 0 to 2. Apply_Materials relies on dress
    // for that, and Buy_Button tests it itself.
    return std::array{price_1, price_2, price_3}[index];
}

void CharacterSelection::Apply_Materials(int index) {
    if (!dress(index)) return;
    PriceText->format("{}", priceOf(index));
    Lock_Check(index);
}

void CharacterSelection::Lock_Check(int index) {
    const bool owned = isOwned(index);
    for (Node* forSale : {Lock, Pricebg, Watchvideo, Buy}) setShown(forSale, !owned);
    setShown(Select, owned);
}

void CharacterSelection::speak() {
    if (!boyClips.empty()) au->playOnce(randomElement(boyClips));
}

void CharacterSelection::browse(int step) {
    au->stop();
    speak();
    boyAnimator->play("Angry");
    // Wraps both ways: a step of -1 from skin 0 gives (0 - 1 + 3) % 3 = 2, and a step of 1 from
    // skin 2 gives (2 + 1 + 3) % 3 = 0. The inner remainder brings a stored index that is out of
    // range back near it before the step is added.
    characterIndex = (characterIndex % kSkinCount + step + kSkinCount) % kSkinCount;
    Apply_Materials(characterIndex);
}

void CharacterSelection::Buy_Button() {
    if (!coinsmanager || characterIndex < 0 || characterIndex >= kSkinCount) return;
    // The shop may have granted it since it was put on offer.
    const int price = isOwned(characterIndex) ? 0 : priceOf(characterIndex);
    // Exactly enough is enough: 500 coins buy a skin priced 500 and leave 0.
    if (coinsmanager->Get_Coins() < price) {
        NoMoney->setActive(true);
        au->playOnce(errorClip);
        return;
    }
    coinsmanager->Remove_Coins(price);
    UnlockingofCharacter();
}

void CharacterSelection::Watch_Ad_Tounlock() {
    if (tradeInterstitial()) UnlockingofCharacter();
}

void CharacterSelection::Free_Coins_Ad() {
    if (tradeInterstitial() && CoinsManager::instance) CoinsManager::instance->Add_Coins(kFreeCoins);
}

void CharacterSelection::UnlockingofCharacter() {
    constexpr float kCongratulationSeconds = 2.5F;
    au->playOnce(congratClip);
    // The key is written before Apply_Materials, which would otherwise still show the skin as for
    // sale.
    settings().set(ownedKey(characterIndex), 1);
    kSelectedSkin.set(characterIndex);
    Apply_Materials(characterIndex);
    Congratulation->setActive(true);
    // A second unlock within the 2.5 seconds restarts the wait. Otherwise the first call would
    // close the second message early.
    cancelCalls(kHideCongratulation);
    callLater(kHideCongratulation, kCongratulationSeconds, &CharacterSelection::Off_Congratulation);
}

void CharacterSelection::Off_Congratulation() {
    Congratulation->setActive(false);
    cancelCalls(kHideCongratulation);
}

void CharacterSelection::Select_Button() {
    // Ownership is not tested here: Lock_Check shows Select just for a skin that is owned.
    kSelectedSkin.set(characterIndex);
    switchPanelOrWarn(*this, menuPanel(&MainMenuUIManager::dummyLoading), "dummyLoading");
}

void CharacterSelection::UnlockAllCharacters() {
    for (int index = 0; index < kSkinCount; ++index) settings().set(ownedKey(index), 1);
    kBuyAllCharacter.set(1);
}

}  // namespace blorvik
