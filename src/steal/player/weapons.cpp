/*
 * Keeps the weapon bag in the settings and runs the pickups that fill it. The bag loads when
 * enabled and then equips the weapon in hand; equipping also saves, so whatever is equipped
 * becomes owned. A pickup offers an ad button while the player is in its trigger, and the ad's
 * reward equips its weapon and marks it as taken. Bag buttons and the model's weapons share one
 * index.
 */
#include "steal/player/weapons.h"

#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "frontend/characters/item_set.h"
#include "services/ads/placements.h"
#include "steal/audio_manager.h"
#include "steal/hud/hud.h"
#include "steal/player/player_hub.h"

namespace blorvik {
namespace {

const Setting<int> kBagIsSetUp{"FirstTime", 0};

std::string ownedKey(const Node& button) {
    return std::string(PlayerBagInventory::KEY_OWNED_PREFIX) + button.name();
}

bool isStoredAsOwned(const Node* button) {
    return button && settings().getInt(ownedKey(*button)) == 1;
}

}  // namespace

void PlayerBagInventory::onEnable() {
    LoadBag();
    ActiveItem(defaulWeaponIndex);
}

void PlayerBagInventory::onStart() {
    if (kBagIsSetUp.get() != 0) return;
    kBagIsSetUp.set(1);
    defaulWeaponIndex = 0;
    SaveBag();
    logInfo("First time setup complete. Default weapon index set to 0.");
}

void PlayerBagInventory::LoadBag() {
    const int count = static_cast<int>(WeaponButtons.size());
    // An index beyond the end becomes the last one: 7 with three buttons gives 2. The clamp needs
    // at least one button.
    defaulWeaponIndex = std::clamp(settings().getInt(KEY_DEFAULT_INDEX, defaulWeaponIndex), 0, count - 1);
    for (int i = 0; i < count; ++i) {
        Node* button = WeaponButtons[i];
        // The weapon in hand shows as owned even before anything is stored for it.
        if (button) button->setActive(settings().getInt(ownedKey(*button), i == defaulWeaponIndex ? 1 : 0) == 1);
    }

    if (isStoredAsOwned(WeaponButtons[defaulWeaponIndex])) return;
    // The weapon in hand has no stored ownership, so the first owned one replaces it: with index 2
    // and only button 1 owned, the index becomes 1. If none is owned, the index stays.
    const auto owned = std::ranges::find_if(WeaponButtons, isStoredAsOwned);
    if (owned == WeaponButtons.end()) return;
    defaulWeaponIndex = static_cast<int>(owned - WeaponButtons.begin());
    settings().set(KEY_DEFAULT_INDEX, defaulWeaponIndex);
}

void PlayerBagInventory::SaveBag() const {
    settings().set(KEY_DEFAULT_INDEX, defaulWeaponIndex);
    if (!hasIndex(WeaponButtons, defaulWeaponIndex)) return;
    if (const Node* button = WeaponButtons[defaulWeaponIndex]) settings().set(ownedKey(*button), 1);
}

void PlayerBagInventory::ClearBag() const {
    // Only the stored values change; the buttons and the weapon in hand stay as they are until the
    // next load.
    settings().set(KEY_DEFAULT_INDEX, 0);
    for (const Node* button : WeaponButtons) {
        if (button) settings().remove(ownedKey(*button));
    }
    settings().flush();
}

void PlayerBagInventory::ActiveItem(int num) {
    Node& model = MainPlayerRef::Instance->GetcurrentPlayerModel();
    // Hidden nodes are searched too, so the handler is found even on an inactive one.
    const Ref<CharacterStuffHandler> items = model.getInChildren<CharacterStuffHandler>(Search::IncludeInactive);
    for (Node* weapon : items->Weapons) setShown(weapon, false);
    setShown(items->Weapons.at(num), true);
    setShown(WeaponButtons.at(num), true);
    defaulWeaponIndex = num;
    SaveBag();
    if (std::exchange(firstinte, true)) playSound(&AudioManager::Swich);
}

void PickupWeapon::onCreate() {
    // Taken once, before a tween moves the model, so that each idle starts from the same pose and
    // the bobbing can't drift.
    startLocalPos = target->localPosition();
    startLocalRot = target->localRotation();
    startLocalScale = target->localScale();
}

void PickupWeapon::StartIdle() {
    if (settings().getInt(takenKey()) == 1) {
        node().setActive(false);
        return;
    }
    ResetToDefault();
    bobTween = tweenPositionY(*target, startLocalPos.y + floatHeight, floatTime);
    bobTween.ease(floatEase).loops(kForever, Loop::PingPong);
    spinTween = tweenSpin(*target, {0, 360, 0}, spinTime).ease(Ease::Linear).loops(kForever);
}

void PickupWeapon::onTriggerEnter(Collider& other) {
    if (isPlayer(other)) offerButton(*hud().RewardAdButton, {this, &PickupWeapon::askForAd});
}

void PickupWeapon::onTriggerExit(Collider& other) {
    if (isPlayer(other)) withdrawButton(*hud().RewardAdButton);
}

void PickupWeapon::askForAd() {
    showRewardedAd({this, &PickupWeapon::PlayPickup});
}

void PickupWeapon::PlayPickup() {
    // This ends the player's visit, and so takes the button away.
    node().require<Collider>().setEnabled(false);
    // The idle tweens loop for ever and would otherwise fight the pickup's own.
    KillAll();
    moveTween = tweenPosition(*target, target->localPosition(), pickupTime).ease(Ease::OutCubic);
    // The node must outlast the shrinking, so its end hangs on a tween of the same length.
    moveTween.onComplete({node(), &Node::destroy});
    if (scaleOutOnPickup) scaleTween = tweenScale(*target, Vec3{0}, pickupTime).ease(Ease::InCubic);

    MainPlayerRef::Instance->PlayerBagInventory->ActiveItem(index);
    settings().set(takenKey(), 1);
    // One flush covers both the bag, which ActiveItem has just saved, and the taken mark.
    settings().flush();
    playSound(&AudioManager::pickupweapon);
}

void PickupWeapon::KillAll() const {
    for (const Tween& tween : {bobTween, spinTween, scaleTween, moveTween}) tween.kill();
}

void PickupWeapon::ResetToDefault() const {
    KillAll();
    target->setLocalPose(startLocalPos, startLocalRot).setLocalScale(startLocalScale);
}

}  // namespace blorvik
