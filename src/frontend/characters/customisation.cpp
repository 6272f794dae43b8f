/*
 * Dresses the chosen character in items that are previewed, bought or earned with a rewarded ad. A
 * tap on an icon previews the item through the model's CharacterStuffHandler and shows either the
 * price with the Get button or the Next button. Buying and the ad meet in ownShownItem, which
 * works on the handler's current index. NextButton saves that index before it moves on to the mode
 * selection.
 */
#include "frontend/characters/customisation.h"

#include "engine/core/lists.h"
#include "engine/ui/text.h"
#include "frontend/characters/item_set.h"
#include "frontend/characters/skin_screen.h"
#include "frontend/menu/menu_hub.h"
#include "frontend/menu/mode_selection.h"
#include "frontend/menu/small_panels.h"
#include "frontend/panels.h"
#include "services/ads/placements.h"
#include "steal/audio_manager.h"
#include "steal/entitlements.h"
#include "steal/player/player_hub.h"

namespace blorvik {

void CharacterCustumizationPannel::onEnable() {
    // All models are hidden first, because another character may have been chosen since the last
    // visit.
    for (Node* character : Characters) setShown(character, false);
    model().setActive(true);
    // The model is back in the stored item, so nothing of a preview from the last visit may be left on offer.
    select(kCurrentStuff.get());
    showPrice(false);
    rebindClick(watchvideotoUnlock, this, &CharacterCustumizationPannel::watchVideo);
    refreshUnlocks();
}

void CharacterCustumizationPannel::onStart() {
    bindClick(Get, this, &CharacterCustumizationPannel::GetItem);
    bindClick(Next, this, &CharacterCustumizationPannel::NextButton);
    bindClick(back, this, &CharacterCustumizationPannel::OnBackClick);
}

Node& CharacterCustumizationPannel::model() const {
    const int stored = kCurrentCharacterIndex.get();
    // A stored index outside the list falls back to the first model: with three characters, 5
    // gives 0. The list must not be empty.
    return *Characters[hasIndex(Characters, stored) ? stored : 0];
}

CharacterStuffHandler& CharacterCustumizationPannel::handler() const {
    // The handler may sit on an inactive node, which a plain search could miss. Each model needs
    // one, since the result is used unchecked.
    return *Ref(model().getInChildren<CharacterStuffHandler>(Search::IncludeInactive));
}

void CharacterCustumizationPannel::refreshUnlocks() {
    // Either entitlement is enough to take the price off the screen.
    if (kUnlockCharacterStuff.get() != 1 && kRoyalPass.get() != 1) return;
    showPrice(false);
    Refreshbgicon();
}

void CharacterCustumizationPannel::Refreshbgicon() {
    for (Image* icon : Icons) icon->sprite = defaulticon;
}

void CharacterCustumizationPannel::select(int index) {
    Refreshbgicon();
    // An index without an icon is still recorded, but leaves nothing highlighted.
    if (hasIndex(Icons, index)) Icons[index]->sprite = selectedicon;
    Currentindex = index;
}

void CharacterCustumizationPannel::showPrice(bool forSale) {
    setShown(PriceTxt->node().parent(), forSale);
    // Get and Next are never shown together, so the player cannot move on with an item that is for
    // sale.
    setShown(Get, forSale);
    setShown(Next, !forSale);
}

void CharacterCustumizationPannel::ChangeSelectedCharacterStuff(int index) {
    playButtonSound();
    select(index);
    handler().ChangeStuff(index);
    const Itemd* item = handler().itemAt(index);
    // Without an item there, the price and buttons stay as they were.
    if (!item) return;
    PriceTxt->format("{}", item->price);
    showPrice(!item->isWearable());
}

void CharacterCustumizationPannel::GetItem() {
    const Itemd* item = handler().itemAt(handler().CurrentIndex);
    // The shop may have granted it since it was put on offer.
    if (item && (item->isWearable() || payOrOfferShop(item->price))) ownShownItem();
}

void CharacterCustumizationPannel::watchVideo() {
    playButtonSound();
    showRewardedAd({this, &CharacterCustumizationPannel::rewardItem});
}

void CharacterCustumizationPannel::rewardItem() {
    // Checked before the sound, and because ownShownItem indexes the list directly.
    if (!handler().itemAt(handler().CurrentIndex)) return;
    hideMediumRectangles();
    playSound(&AudioManager::Cash);
    ownShownItem();
}

void CharacterCustumizationPannel::ownShownItem() {
    CharacterStuffHandler& items = handler();
    items.Stuff[items.CurrentIndex].Unloacked = true;
    items.Save(items.CurrentIndex);
    items.SaveUnlockState(items.CurrentIndex);
    showPrice(false);
}

void CharacterCustumizationPannel::NextButton() {
    handler().Save(handler().CurrentIndex);
    playButtonSound();
    switchPanelOrWarn(*this, menuPanel(&MainMenuUIManager::modeSelectionPannel), "modeSelectionPannel");
}

// Unlike NextButton, this saves nothing, so an owned item that was only tried on is not kept.
void CharacterCustumizationPannel::OnBackClick() {
    playButtonSound();
    switchPanelOrWarn(*this, menuPanel(&MainMenuUIManager::CharacterSelection), "CharacterSelection");
}

}  // namespace blorvik
