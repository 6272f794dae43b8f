// The creatures that are won, with an ad or a grant, and then walk to the player's base by themselves.

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/ui/text.h"
#include "services/ads/placements.h"
#include "steal/audio_manager.h"
#include "steal/base/player_base.h"
#include "steal/creatures/creature.h"
#include "steal/hud/hud.h"
#include "steal/player/path_arrow.h"
#include "steal/player/player_hub.h"
#include "steal/world_mode.h"

namespace blorvik {
namespace {

constexpr float kArrivalDistance = 0.05F;
constexpr float kTurnRate = 5;  // Per second.
constexpr float kWonCarScale = 0.23241408F;

}  // namespace

// A missing base counts as having room. With 4 of 6 slots usable and those 4 taken, the first case
// offers the upper storey; with all 6 usable and taken, the second asks for a sale. Both refuse
// the creature.
bool requireRoomIn(const BasedHandler* base) {
    if (!base) return true;
    const bool cars = selectedMode() == WorldMode::Cars;
    const bool full = cars ? base->AreUsableCarSlotsFull() : base->AreUsableCharacterSlotsFull();
    const bool allFull = cars ? base->AreAllCarSlotsFull() : base->AreAllCharacterSlotsFull();
    GamePlayPannel* panel = hudIfPresent();
    if (full && !everySlotIsUsable()) {
        if (panel) panel->offerUpperStorey();
        return false;
    }
    if (allFull && panel) panel->showAllSlotsFull();
    return !allFull;
}

void BlorvikCharacter::offerForAd(BasedHandler* base) {
    // Held as a Ref because the reward arrives after the visit, when the base may be gone.
    const Ref<BasedHandler> visited = base;
    const auto reward = [this, visited] {
        GetViaRewarded = false;
        // The slots are read now, not at the visit: the upper storey may have been unlocked since.
        beginWalkHome(visited ? visited->GetUsableCharacterSlots() : std::vector<Ref<Node>>{},
                      visited ? visited->BasePos.get() : nullptr);
    };
    const auto tap = [this, visited, reward] {
        // Room is checked before the ad starts, so that nobody watches it for a creature that
        // finds no slot.
        if (requireRoomIn(visited)) showRewardedAd({this, reward});
    };
    setShown(hud().Buy, false);
    offerButton(*hud().RewardAdButton, {this, tap});
}

void BlorvikCharacter::AcquireViaGrant() {
    const BasedHandler* base = playerBase();
    if (!base || !requireRoomIn(base)) return;
    beginWalkHome(base->GetUsableCharacterSlots(), base->BasePos);
    if (const GamePlayPannel* panel = hudIfPresent()) setShown(panel->Buy, false);
}

void BlorvikCharacter::awardToPlayer() {
    GetViaRewarded = GetViaGrant = false;
    // Goes first: if every usable slot is taken, SetToEmptySloat leaves the creature where it is,
    // so it must already be off its stand. Otherwise settleIn replaces this home with the slot.
    leaveLoose();
    SetToEmptySloat();
}

/// It is the player's by now, so it stays where it can be picked up and carried in later.
void BlorvikCharacter::leaveLoose() {
    node().setParent(nullptr);
    defaultParent = nullptr;
    defaultPosition = node().position();
    setTouchable(true);
}

// Only sets up the walk; onUpdate calls MoveToWaypoint while pendingBuy and cachedBasePos are set.
// The trigger goes off so that touching the creature on its way offers no steal.
void BlorvikCharacter::beginWalkHome(std::vector<Ref<Node>> slots, Node* basePos) {
    playSound(NameSound);
    playSound(&AudioManager::Cash);
    if (NavmeshPathDraw* arrow = MainPlayerRef::Instance->DirectionArrow) arrow->destination = nullptr;
    setShown(partical, false);
    pendingBuy = true;
    cachedPlayerSlots = std::move(slots);
    cachedBasePos = basePos;
    setTouchable(false);
    if (const GamePlayPannel* panel = hudIfPresent()) setShown(panel->RewardAdButton, false);
}

void BlorvikCharacter::MoveToWaypoint() {
    const Vec3 here = node().position();
    const Vec3 goal = cachedBasePos->position();
    if (glm::distance(here, goal) > kArrivalDistance) {
        // Step and turn both scale with the frame time: at 7 m/s a frame of 0.02 s moves it up to
        // 0.14 m, and the blend weight is 5 * 0.02 = 0.1.
        node().setPose(moveTowards(here, goal, moveSpeed * deltaTime()),
                       blend(node().rotation(), lookRotation(goal - here), kTurnRate * deltaTime()));
        if (animator) animator->setFloat("Speed", 1);
        return;
    }
    standStill();
    // Must precede endWalkHome, which empties the very list that Buy reads by reference.
    Buy(cachedPlayerSlots);
    endWalkHome();
}

void BlorvikCharacter::Buy(const std::vector<Ref<Node>>& slots) {
    // The free slot is chosen on arrival, since another creature may have taken one during the
    // walk.
    Node* slot = firstFreeSlot(slots);
    if (!slot) {
        logWarning("No empty slot available for {}", characterName);
        leaveLoose();
        return;
    }
    setShown(partical, false);
    settleIn(*slot);
    if (selectedMode() == WorldMode::Cars) node().setLocalScale(kWonCarScale);
    if (Price) setShown(Price->node().parent(), true);
}

// RestToDefault calls this too, so that a creature sent back in the middle of its walk does not
// set off again.
void BlorvikCharacter::endWalkHome() {
    pendingBuy = false;
    cachedPlayerSlots.clear();
    cachedBasePos = nullptr;
}

}  // namespace blorvik
