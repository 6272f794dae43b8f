/*
 * Ties the player's parts together: which model shows, where a carried creature hangs, and what
 * the arrow points at. Carrying is read from the anchor's children, so whatever attaches or
 * detaches a creature must then refresh the pose. A routine that runs for as long as the hub does
 * picks the arrow's destination anew every second, over whatever was set in between.
 */
#include "steal/player/player_hub.h"

#include "engine/anim/animator.h"
#include "engine/core/lists.h"
#include "engine/physics/character_controller.h"
#include "engine/scene/shown.h"
#include "services/ads/placements.h"
#include "steal/audio_manager.h"
#include "steal/creatures/creature.h"
#include "steal/creatures/spawner.h"
#include "steal/economy.h"
#include "steal/player/path_arrow.h"
#include "steal/player/third_person_controller.h"

namespace blorvik {
namespace {

constexpr float kCoinEffectSeconds = 2;

/// Of equally cheap ones, the first.
Node* cheapestAffordableCreature() {
    if (!BlorvikCharactersSpawnManager::Instance) return nullptr;
    const BlorvikCharacter* best = nullptr;
    // Null means no spawner, or nothing within the player's means; the arrow then loses its
    // destination.
    for (const BlorvikCharacter* creature : BlorvikCharactersSpawnManager::Instance->SpawnedCharacters) {
        if (!creature || !GameEconomy::Instance->CanBuy(static_cast<float>(creature->buyCost))) continue;
        if (!best || creature->buyCost < best->buyCost) best = creature;
    }
    return best ? &best->node() : nullptr;
}

}  // namespace

void MainPlayerRef::onEnable() {
    if (!DirectionArrow) return;
    DirectionArrow->node().setParent(&GetcurrentPlayerModel());
    DirectionArrow->node().setLocalPosition(Vec3{0});
}

void MainPlayerRef::onStart() {
    startRoutine(checkBuyAble());
    for (Node* model : PlayerModel) setShown(model, false);
    Node& model = GetcurrentPlayerModel();
    // The model must be active before the search below, which does not ask for inactive nodes, and
    // the rebind has to follow the change of model.
    model.setActive(true).setSiblingIndex(0);
    node().require<Animator>().rebind();
    const Ref<BLORVIKCHARPOSRef> anchor = model.getInChildren<BLORVIKCHARPOSRef>();
    BlorvikCharpickedpos = anchor->node();
    _initialPosition = node().position();
    _initialRotation = node().rotation();
}

Node& MainPlayerRef::GetcurrentPlayerModel() const {
    // A stored index beyond the list falls back to the first model: 5 with three models gives 0.
    // The list must not be empty, or at() throws.
    const int index = kCurrentCharacterIndex.get();
    return *PlayerModel.at(hasIndex(PlayerModel, index) ? index : 0);
}

Routine MainPlayerRef::checkBuyAble() {
    while (true) {
        co_await seconds(1);
        if (DirectionArrow) DirectionArrow->destination = cheapestAffordableCreature();
    }
}

void MainPlayerRef::PickedBlorvikCharacter(Node& creature) {
    OnhandBlorvikchar = creature.get<BlorvikCharacter>();
    // Attaching comes before the pose refresh, which counts the anchor's children.
    creature.setParent(BlorvikCharpickedpos);
    creature.setLocalPose(Vec3{0}, kNoRotation);
    refreshCarryingPose();
    if (BlorvikCharactersSpawnManager::Instance) BlorvikCharactersSpawnManager::Instance->Unregister(OnhandBlorvikchar);
    if (DirectionArrow) DirectionArrow->destination = nullptr;
}

void MainPlayerRef::refreshCarryingPose() const {
    node().require<Animator>().setBool("IsPicked", HaveBlorvikChar());
}

void MainPlayerRef::showCoinEffect() {
    setShown(coinseffect, true);
    const auto hide = [this] { setShown(coinseffect, false); };
    callLater("hideCoins", kCoinEffectSeconds, hide, TimeBase::Real);
}

void MainPlayerRef::switchFlying(float ypos) const {
    auto& capsule = node().require<CharacterController>();
    // The ground test follows the capsule's foot, or a rider would count as falling, ever faster.
    if (auto* walker = node().get<ThirdPersonController>()) walker->GroundedOffset += capsule.center().y - ypos;
    capsule.setCenter({0, ypos, 0});
    node().require<Animator>().setBool("Flying", true);
}

void MainPlayerRef::ResetPlayerPosition() {
    playButtonSound();
    auto* controller = node().get<CharacterController>();
    // The controller stays off while the pose is set, and comes back on only at the new place.
    if (controller) controller->setEnabled(false);
    node().setPose(_initialPosition, _initialRotation);
    if (controller) controller->setEnabled(true);
}

void MainPlayerRef::BacktomyHouse() {
    showRewardedAd({this, &MainPlayerRef::ResetPlayerPosition});
}

BasedHandler* playerBase() {
    return MainPlayerRef::Instance ? MainPlayerRef::Instance->PlayerBasedHandler.get() : nullptr;
}

bool isPlayer(const Collider& collider) {
    return collider.node().hasTag("Player");
}

}  // namespace blorvik
