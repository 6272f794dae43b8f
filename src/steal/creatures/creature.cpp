/*
 * Runs a creature's stay in the world. The player's visits show or hide HUD buttons, whose taps
 * lead to a steal or a sale, and each frame may add earnings or walk a won creature home.
 * SetToEmptySloat and Buy both end in settleIn, which parents the creature to a slot, makes that
 * slot its home, saves it and reports the placement; RestToDefault returns it to its home. Money
 * is counted twice: totalCollected is what this creature shows, while a setting shared by its kind
 * holds what a collection pays.
 */
#include "steal/creatures/creature.h"

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/queries.h"
#include "engine/scene/scene_graph.h"
#include "engine/ui/text.h"
#include "steal/audio_manager.h"
#include "steal/base/player_base.h"
#include "steal/creatures/spawner.h"
#include "steal/economy.h"
#include "steal/hud/hud.h"
#include "steal/player/player_hub.h"

namespace blorvik {
namespace {

/// Where something dropped at `point` comes to rest, falling past whoever held it.
Vec3 groundBelow(Vec3 point) {
    // A carried collider is passed by restarting the ray 0.01 below the hit, so that it does not
    // begin on the surface it just found. With nothing underneath, the last start point is
    // returned.
    while (const auto hit = raycast(point, kDown)) {
        if (!hit->collider->isCarried()) return hit->point;
        point = hit->point + kDown * 0.01F;
    }
    return point;
}

}  // namespace

void BlorvikCharacter::onEnable() {
    if (Node* price = node().findChild("Price")) {
        price->setActive(false);
    } else {
        logWarning("Price child not found! ({})", node().path());
    }
}

void BlorvikCharacter::onStart() {
    setShown(Collected, isOwned && isAtPlayerBase);
    defaultParent = node().parent();
    defaultPosition = node().position();
    defaultRotation = node().rotation();

    if (Name) Name->setText(characterName);
    showPrice();
    if (Moneygeneratepersec) Moneygeneratepersec->format("${} / sec", FormatNumber(moneyPerSecond));
    storedAmountKey_ = "BlorvikCollected_" + characterName;
    SetTotalCollected(storedAmount());
}

void BlorvikCharacter::onUpdate() {
    // One still flagged as won by ad or grant earns only inside the base; an ordinary one that is
    // owned also earns outside it while IsStealAble holds.
    if (isOwned && (isAtPlayerBase || (isOrdinary() && IsStealAble))) earn();
    if (pendingBuy && cachedBasePos) MoveToWaypoint();
}

// Pays at most one second per call and drops the rest: a timer that reaches 1.3 pays once and
// restarts from 0. The setting is read afresh because others of the kind add to it: two creatures
// at 5 per second each show 5 after a second, while the setting holds 10.
void BlorvikCharacter::earn() {
    moneyTimer += deltaTime();
    if (moneyTimer < 1) return;
    moneyTimer = 0;
    SetTotalCollected(totalCollected + moneyPerSecond);
    settings().set(storedAmountKey_, storedAmount() + moneyPerSecond);
}

float BlorvikCharacter::storedAmount() const {
    return std::max(settings().getFloat(storedAmountKey_), 0.0F);
}

void BlorvikCharacter::onTriggerEnter(Collider& other) {
    if (!isPlayer(other)) return;
    const GamePlayPannel& panel = hud();
    for (Button* button : {panel.Steal, panel.Buy, panel.Sell, panel.Collect}) setShown(button, false);

    // Kept for the exit, since isAtPlayerBase can change while the player stands here, and the
    // buttons to withdraw depend on what was offered.
    offersSale_ = isAtPlayerBase;
    if (isAtPlayerBase) {
        offerButton(*panel.Sell, {this, &BlorvikCharacter::Sell});
        if (const BasedHandler* base = playerBase(); base && base->isPlayerBase) {
            withdrawButton(*panel.Collect);
            CollectMoney();
        }
        return;
    }
    if (canBeStolen()) offerButton(*panel.Steal, {this, &BlorvikCharacter::ExecuteSteal});
    if (GetViaRewarded) offerForAd(other.node().get<BasedHandler>());
}

void BlorvikCharacter::onTriggerStay(Collider& other) {
    // One dropped among the slots lies within a neighbour's reach too, and the neighbour's visit hides the steal.
    if (isAtPlayerBase || !isPlayer(other) || hud().Steal->node().isActive() || !canBeStolen()) return;
    offerButton(*hud().Steal, {this, &BlorvikCharacter::ExecuteSteal});
}

bool BlorvikCharacter::canBeStolen() const {
    // An ordinary creature passes whatever IsStealAble says; the flag decides only for those won
    // by ad or grant.
    return !MainPlayerRef::Instance->HaveBlorvikChar() && (isOrdinary() || IsStealAble);
}

void BlorvikCharacter::onTriggerExit(Collider& other) {
    if (!isPlayer(other)) return;
    const GamePlayPannel& panel = hud();
    withdrawButton(*panel.Steal);
    setShown(panel.RewardAdButton, false);
    if (offersSale_) {
        withdrawButton(*panel.Sell);
        withdrawButton(*panel.Collect);
    } else {
        withdrawButton(*panel.Buy);
    }
}

void BlorvikCharacter::ExecuteSteal() {
    playSound(&AudioManager::POP);
    logInfo("Stealing {}", characterName);
    setTouchable(false);
    MainPlayerRef::Instance->PickedBlorvikCharacter(node());
    setShown(hud().Steal, false);
    setShown(hud().Buy, false);
}

void BlorvikCharacter::Sell() {
    setShown(hud().Sell, false);
    setShown(hud().Collect, false);
    if (!isOwned) return;

    // Cleared before anything is paid, so that a second call stops at the isOwned check above.
    IsStealAble = isOwned = isAtPlayerBase = false;
    playSound(&AudioManager::Cash);
    logInfo("{} sold for {}", characterName, sellValue);
    // So that a kill leaves either the creature or its price.
    saveTogether([this] {
        GameEconomy::Instance->AddMoney(static_cast<float>(sellValue));
        if (BasedHandler* base = playerBase()) base->forgetOccupant(node());
    });
    // Comes last because forgetOccupant needs the node still in its slot.
    node().destroy();
}

// Pays what the whole kind has earned, not what this one shows. Two creatures at 5 per second show
// 50 each after 10 seconds; a visit to either pays 100 and sets both to 0.
void BlorvikCharacter::CollectMoney() {
    // What it shows may have been collected at another of its kind since, and others of its kind may have earned.
    const float owed = storedAmount();
    if (!isOwned || !isAtPlayerBase || owed <= 0) return;
    GameEconomy::Instance->AddMoney(owed);
    MainPlayerRef::Instance->showCoinEffect();
    for (BlorvikCharacter* creature : findComponents<BlorvikCharacter>(Search::IncludeInactive)) {
        if (creature->characterName == characterName) creature->SetTotalCollected(0);
    }
    settings().set(storedAmountKey_, 0.0F);
    // One flush follows both the balance that AddMoney stored and the emptied setting, so neither
    // waits for a later flush.
    settings().flush();
    playSound(&AudioManager::Cash);
}

void BlorvikCharacter::SetTotalCollected(float value) {
    totalCollected = value;
    showCollected(value);
}

void BlorvikCharacter::SetToEmptySloat() {
    auto* base = MainPlayerRef::Instance ? MainPlayerRef::Instance->node().get<BasedHandler>() : nullptr;
    if (!base) {
        logError("No BasedHandler found on player!");
        return;
    }
    Node* slot = firstFreeSlot(base->GetUsableCharacterSlots());
    if (!slot) {
        logWarning("No empty slot found for {}", characterName);
        setTouchable(!MainPlayerRef::Instance->isCarrying(*this));  // So that a loose one can be carried in later.
        return;
    }

    IsStealAble = false;
    settleIn(*slot);
    showCollected(0);
    MainPlayerRef::Instance->refreshCarryingPose();
    logInfo("{} placed into base slot: {}", characterName, slot->name());
}

// Expects a free slot. The flags are set before showPrice, which picks the sale or the purchase
// price by isAtPlayerBase, and the parent is set before saveOccupant, which records a creature
// that is in a slot.
void BlorvikCharacter::settleIn(Node& slot) {
    node().setParent(&slot);
    node().setLocalPose(Vec3{0}, kNoRotation);
    UpdateDefaultParent(slot);
    isOwned = isAtPlayerBase = true;
    setTouchable(true);
    standStill();
    showPrice();
    setShown(Collected, true);
    if (BasedHandler* base = playerBase()) base->saveOccupant(node());
    reportPlacement();
}

// Changes only the remembered home; the creature itself moves there at the next RestToDefault.
void BlorvikCharacter::UpdateDefaultParent(Node& newParent) {
    defaultParent = newParent;
    defaultPosition = newParent.position();
    defaultRotation = newParent.rotation();
    logInfo("{} default parent updated to: {}", characterName, newParent.name());
}

void BlorvikCharacter::RestToDefault() {
    BasedHandler* base = playerBase();
    moveToDefaultPlace(base);
    // Asked after the move, which may have exchanged the home slot for another or for none. Where
    // the creature ends up decides isOwned: outside a usable slot it is false.
    const bool atBase = base && base->isUsableSlot(defaultParent);
    isOwned = isAtPlayerBase = atBase;
    IsStealAble = true;
    endWalkHome();

    showPrice();
    showCollected(0);
    setShown(Collected, atBase);
    if (MainPlayerRef::Instance) MainPlayerRef::Instance->refreshCarryingPose();
    standStill();
    playSound(&AudioManager::POP);
    setTouchable(true);

    if (!atBase) {
        logInfo("{} reset back to default position!", characterName);
        return;
    }
    base->saveOccupant(node());
    logInfo("{} reset back to player base slot and saved!", characterName);
    reportPlacement();
}

void BlorvikCharacter::moveToDefaultPlace(BasedHandler* base) {
    // The parent check comes first because a creature still hanging in its home slot would find
    // itself among the children and take the slot for occupied.
    const bool slotTaken = defaultParent && defaultParent != node().parent() &&
                           defaultParent->getInChildren<BlorvikCharacter>() != nullptr;
    if (slotTaken) {
        // Two creatures in one slot would share one record. Take another, or stay here for whoever comes first.
        Node* other =
            base && base->isUsableSlot(defaultParent) ? firstFreeSlot(base->GetUsableCharacterSlots()) : nullptr;
        if (other) {
            UpdateDefaultParent(*other);
        } else {
            defaultParent = nullptr;
            defaultPosition = groundBelow(node().position());
            // Keeps the heading and drops any tilt.
            defaultRotation = euler(0, node().yaw(), 0);
        }
    }
    // The stored pose is in world space, so it is applied with setPose once the parent is in
    // place, unlike the local pose in settleIn.
    node().setParent(defaultParent);
    node().setPose(defaultPosition, defaultRotation);
}

void BlorvikCharacter::standStill() const {
    if (animator) animator->setFloat("Speed", 0);
}

void BlorvikCharacter::setTouchable(bool touchable) const {
    node().require<BoxCollider>().setEnabled(touchable);
}

void BlorvikCharacter::showPrice() const {
    if (!Price) return;
    if (isAtPlayerBase) {
        Price->format("Sell: ${}", FormatNumber(static_cast<float>(sellValue)));
    } else {
        Price->format("Price: ${}", FormatNumber(static_cast<float>(buyCost)));
    }
}

void BlorvikCharacter::showCollected(float amount) const {
    if (Collected) Collected->format("${}", FormatNumber(amount));
}

}  // namespace blorvik
