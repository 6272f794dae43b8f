/*
 * Turns a grant kind into stored flags and into changes on whatever the current scene holds.
 * ApplyGrant picks the member of the scene's PlayerPrefManager, and the larger grants are built by
 * calling the smaller ones. Where a flag is written, the live object is optional: the flag stays
 * stored even if there is no menu panel, base or player to update. Coins, the lucky box and the
 * pending character write no flag here and act only through the objects they call.
 */
#include "steal/grants.h"

#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "engine/scene/scene_graph.h"
#include "frontend/characters/customisation.h"
#include "frontend/characters/item_set.h"
#include "frontend/characters/skin_screen.h"
#include "frontend/menu/menu_hub.h"
#include "frontend/menu/mode_selection.h"
#include "services/ads/ads_manager.h"
#include "services/ads/remove_ads.h"
#include "steal/audio_manager.h"
#include "steal/base/golden_base.h"
#include "steal/base/player_base.h"
#include "steal/creatures/creature.h"
#include "steal/economy.h"
#include "steal/entitlements.h"
#include "steal/hud/ad_timer.h"
#include "steal/hud/hud.h"
#include "steal/player/player_hub.h"
#include "steal/player/third_person_controller.h"
#include "steal/world/lucky_box.h"
#include "steal/world/weather.h"

namespace blorvik {
namespace {

// CoinsPack accepts these amounts and no others. A fourth pack needs a constant here, a place in
// CoinsPack's test and a case in ApplyGrant.
constexpr int kSmallPack = 10000;
constexpr int kMediumPack = 50000;
constexpr int kLargePack = 100000;

}  // namespace

void PlayerPrefManager::RemoveAds() {
    // Without a mediation object only the hiding of banners is skipped; the flag below is set all
    // the same.
    if (Ads_Manager* mediation = Ads_Manager::instance) {
        mediation->HideSmallBanner();
        mediation->HideMediumBanner();
    }
    kRemoveAds.set(1);
    // The shop can be opened in play, where a countdown to the next ad would go on running.
    if (const GamePlayPannel* panel = hudIfPresent()) setShown(panel->iNGAMEADTIMER, false);
}

void PlayerPrefManager::UnlockAllWeapons() {
    kInAppWeapons.set(1);
}

void PlayerPrefManager::UnlockModes() {
    kUnlockAllModes.set(1);
    // Puts the unlock on the disk now instead of leaving it to the next turn of SettingsFlusher.
    settings().flush();
    if (auto* modes = menuPanel(&MainMenuUIManager::modeSelectionPannel)) modes->UnlockAllModes();
}

void PlayerPrefManager::UnlockALlCharacters() {
    kBuyAllCharacter.set(1);
    if (auto* skins = menuPanel(&MainMenuUIManager::CharacterSelection)) skins->UnlockAllCharacters();
}

void PlayerPrefManager::UnlockEverything() {
    RemoveAds();
    kUnlockEverything.set(1);
    kInAppCharacters.set(1);
    kInAppWeapons.set(1);
    // Stores the characters' own flag too, and updates the selection panel if the menu is there.
    UnlockALlCharacters();
}

void PlayerPrefManager::CoinsPack(int amount) {
    // The match is exact: 20000 returns here, before the sound and before the balance changes.
    // Past this point a GameEconomy must exist.
    if (amount != kSmallPack && amount != kMediumPack && amount != kLargePack) return;
    playSound(&AudioManager::Cash);
    GameEconomy::Instance->AddMoney(static_cast<float>(amount));
}

void PlayerPrefManager::GoldenBase() {
    kGoldenBased.set(1);
    // The flag is already stored, so a scene without a base loses only the immediate change of its
    // parts.
    const BasedHandler* base = playerBase();
    if (!base) return;
    for (MakeItGolden* part : base->BasesParts) {
        if (part) part->MakeGolden();
    }
}

void PlayerPrefManager::LuckyBox() {
    const MainPlayerRef* player = MainPlayerRef::Instance;
    if (!player) return;
    // An index of 0 or more on the player's hub wins. A negative one falls back to the stored
    // index, which is itself -1 until something sets it, and the check below then ends the grant
    // with no box opened.
    const int index = player->SelectedLuckyBoxIndex >= 0 ? player->SelectedLuckyBoxIndex : kSelectedLuckyBoxIndex.get();
    if (!hasIndex(player->LuckyBoxes, index)) return;
    // The type needs its namespace here, because inside this class the plain name LuckyBox means
    // the method.
    if (blorvik::LuckyBox* box = player->LuckyBoxes[index]) box->OpenBox();
}

void PlayerPrefManager::RoyalPass() {
    kRoyalPass.set(1);
    RemoveAds();
    // Unlike the flags, which stay at 1 when set again, this adds another 10000 on each call.
    CoinsPack(kSmallPack);
    UnlockCharacterStuffForRoyalPass();
}

void PlayerPrefManager::Unlokallstuff() {
    kUnlockCharacterStuff.set(1);
    UnlockCharacterStuffForRoyalPass();
    // Comes last, so that the screen is refreshed after the item sets have their new states.
    if (auto* screen = menuPanel(&MainMenuUIManager::characterCustumizationPannel)) screen->refreshUnlocks();
}

// Makes the same two calls as the HUD's rewarded button, and adds the galaxy weather where the
// scene has a controller for it.
void PlayerPrefManager::UnlockMultiBase() {
    openUpperStorey();
    showUpperStorey();
    if (WeatherController::Instance) WeatherController::Instance->showGalaxy();
}

// There is one slot: a second choice replaces the first, and it waits until UnlockPendingCharacter
// takes it.
void PlayerPrefManager::SelectPendingCharacter(BlorvikCharacter& creature) {
    PendingCharacter = creature;
}

void PlayerPrefManager::UnlockPendingCharacter() {
    // Empties the slot while reading it, so a second grant without a new choice does nothing.
    BlorvikCharacter* creature = std::exchange(PendingCharacter, nullptr);
    if (!creature) return;
    creature->GetViaGrant = false;
    creature->AcquireViaGrant();
}

void PlayerPrefManager::IncreasePlayerSpeed(float speedInc) {
    if (GamePlayPannel* panel = hudIfPresent()) panel->closeSpeedShop();
    // The stored speed is read already limited to 0 to 20, so only the sum needs a ceiling: 18 + 5
    // = 23 is cut to 20.
    const float speed = std::min(storedPlayerSpeed() + speedInc, kMaxPlayerSpeed);
    kPlayerSpeed.set(speed);
    settings().flush();
    if (!MainPlayerRef::Instance) return;
    // Gets the same limited value that was stored, so that the walking player and the setting
    // agree.
    if (auto* controller = MainPlayerRef::Instance->node().get<ThirdPersonController>()) controller->MoveSpeed = speed;
}

void ApplyGrant(GrantKind kind) {
    // Fetched before the switch, so the scene must hold a manager whichever kind is asked for.
    PlayerPrefManager& grants = *PlayerPrefManager::Instance;
    // There is no default case, which lets a compiler that warns about unhandled enumerators point
    // out a new kind forgotten here.
    switch (kind) {
        case GrantKind::RemoveAds: return grants.RemoveAds();
        case GrantKind::UnlockAllWeapons: return grants.UnlockAllWeapons();
        case GrantKind::UnlockModes: return grants.UnlockModes();
        case GrantKind::UnlockCharacters: return grants.UnlockALlCharacters();
        case GrantKind::UnlockEverything: return grants.UnlockEverything();
        case GrantKind::tenKconins: return grants.CoinsPack(kSmallPack);
        case GrantKind::Firftykcoins: return grants.CoinsPack(kMediumPack);
        case GrantKind::Hundradkkoins: return grants.CoinsPack(kLargePack);
        case GrantKind::GoldenBase: return grants.GoldenBase();
        case GrantKind::LuckyBox: return grants.LuckyBox();
        case GrantKind::RoyalPass: logInfo("RoyalPass"); return grants.RoyalPass();
        case GrantKind::UnlockAllStuff: logInfo("UnlockCharacterStuff"); return grants.Unlokallstuff();
        case GrantKind::MultiBase: return grants.UnlockMultiBase();
        case GrantKind::UnlockPendingCharacter: return grants.UnlockPendingCharacter();
        // The kind carries no amount. Whoever asks for this grant must have put the increase into
        // the manager's field beforehand.
        case GrantKind::PLayerSpeed: return grants.IncreasePlayerSpeed(grants.playerspeedBtnHOlderlValue);
    }
}

void UnlockCharacterStuffForRoyalPass() {
    // Inactive handlers are included so that item sets on closed screens are unlocked as well.
    for (CharacterStuffHandler* handler : findComponents<CharacterStuffHandler>(Search::IncludeInactive)) {
        if (handler->Stuff.empty()) continue;
        for (Itemd& item : handler->Stuff) item.Unloacked = true;
        handler->SaveAllUnlockStates();
        // The current item is saved again only if the index names one.
        if (handler->itemAt(handler->CurrentIndex)) handler->Save(handler->CurrentIndex);
    }
}

}  // namespace blorvik
