/*
 * Walks a rival to a creature in an open base, lifts it and carries it to a slot at home. The
 * trigger chooses StealRoutine for the player's base or StealRoutineFromAIVictim for a rival's;
 * both await fetch, which in turn awaits PlaceAtAibaseRoutine. The flags once and stealing_ keep a
 * second theft from starting, and carryingBlorvik tells whether the hands are full. Locks, targets
 * and hands can change between frames, so the walking loops test them again after each wait.
 */
#include "steal/rivals/thief.h"

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/nav/nav_agent.h"
#include "engine/scene/scene_graph.h"
#include "steal/audio_manager.h"
#include "steal/base/base_lock.h"
#include "steal/base/player_base.h"
#include "steal/creatures/creature.h"
#include "steal/hud/hud.h"
#include "steal/player/player_hub.h"
#include "steal/rivals/rival.h"
#include "steal/rivals/rival_base.h"

namespace blorvik {
namespace {

// A player's base that is absent, or has no security handling, counts as unlocked.
bool isPlayerBaseLocked() {
    const BasedHandler* base = playerBase();
    return base && base->baseSecurityHandling && base->baseSecurityHandling->Locks->isActiveInHierarchy();
}

/// A sold creature lingers to the end of the frame.
bool exists(const BlorvikCharacter* creature) {
    return creature && !creature->node().isDestroying();
}

/// The creature may have been carried into the player's base since the thief set out.
bool isLockedAway(const BlorvikCharacter& creature, const AIBase* victim) {
    if (victim && victim->isLocked()) return true;
    // If the player took the creature home from an open rival's base, victim is set and unlocked
    // but isAtPlayerBase is true, so the player's lock decides.
    return (!victim || creature.isAtPlayerBase) && isPlayerBaseLocked();
}

}  // namespace

void AIStealingSystem::onStart() {
    AIDropPos = AIPlayer->GetEmptySlote();
}

void AIStealingSystem::onTriggerEnter(Collider& other) {
    // Leaving the player's base clears `once`, also in the middle of a theft.
    if (once || stealing_ || carryingBlorvik) return;
    if (other.node().get<MyBased>() && !isPlayerBaseLocked()) {
        begin(StealRoutine());
    } else if (auto* victim = other.node().get<AIBase>(); victim && !victim->isLocked()) {
        begin(StealRoutineFromAIVictim(victim));
    }
}

void AIStealingSystem::onTriggerExit(Collider& other) {
    if (other.node().get<MyBased>()) once = false;
}

void AIStealingSystem::begin(Routine theft) {
    // With a full base no flag is set, so a later trigger can try again.
    if (!AIPlayer->GetEmptySlote()) return;
    stopAllRoutines();
    once = stealing_ = true;
    startRoutine(std::move(theft));
}

// A theft that runs to its end clears only stealing_. Clearing once as well lets the next open
// base be tried without first leaving the player's.
void AIStealingSystem::giveUp() {
    once = stealing_ = false;
}

Routine AIStealingSystem::StealRoutine() {
    const BasedHandler* base = playerBase();
    if (BlorvikCharacter* target = base ? base->GetFirstBlorvikCharacter() : nullptr) co_await fetch(target, nullptr);
    stealing_ = false;
}

Routine AIStealingSystem::StealRoutineFromAIVictim(Ref<AIBase> victim) {
    if (BlorvikCharacter* target = FindBlorvikAtAIBase(victim)) co_await fetch(target, victim);
    stealing_ = false;
}

BlorvikCharacter* AIStealingSystem::FindBlorvikAtAIBase(const AIBase* victim) const {
    if (!victim || !victim->aIPlayer) return nullptr;
    BlorvikCharacter* nearest = nullptr;
    float least = kInfinity;
    for (Node* slot : victim->aIPlayer->MyblorvikChar) {
        // Slots that were never used are hidden, and their display models must not be taken for
        // loot.
        if (!slot || !slot->isActiveInHierarchy()) continue;
        for (BlorvikCharacter* creature : slot->getAllInChildren<BlorvikCharacter>()) {
            const auto* touch = creature->node().get<BoxCollider>();
            const float distance = glm::distance(node().position(), creature->node().position());
            // A creature whose box collider is off is passed over, while one without such a
            // collider counts. Of equal distances the first found wins: 4, 2, 2 gives the second
            // creature.
            if ((touch && !touch->isEnabled()) || distance >= least) continue;
            nearest = creature;
            least = distance;
        }
    }
    return nearest;
}

Routine AIStealingSystem::fetch(Ref<BlorvikCharacter> currentTarget, Ref<AIBase> victim) {
    repathTimer_ = 0;
    while (exists(currentTarget)) {
        const Vec3 there = currentTarget->node().position();
        // Reach is tested before the mesh, so a rival that is off the mesh can still take what is
        // beside it.
        const bool inReach = isWithin(pickupDistance, there);
        if (!inReach && !agent->isOnMesh()) {
            if (!victim) logInfo("Agent is disabled - stopping steal routine");
            co_return giveUp();
        }
        // The lock is tested even within reach, so a base that shuts at the last moment keeps its
        // creature.
        if (isLockedAway(*currentTarget, victim)) {
            // Out of reach, the test above has shown that the agent is on the mesh; within reach
            // nothing has.
            if (!inReach) agent->clearPath();
            co_return giveUp();
        }
        if (inReach) {
            // A creature that has moved into the player's base since the start is robbed from the
            // player, whatever base the walk began for.
            if (victim && !currentTarget->isAtPlayerBase) {
                PickUPBlorvikFromAI(*currentTarget);
            } else {
                PickUPBlorvikInternal(*currentTarget);
            }
            break;
        }
        headFor(there);
        co_await nextFrame();
    }
    // This is also reached when the creature has ceased to exist. The hands are then empty, and
    // nothing is put down.
    co_await PlaceAtAibaseRoutine();
}

Routine AIStealingSystem::PlaceAtAibaseRoutine() {
    Ref<Node> slot = AIPlayer->GetEmptySlote();
    // With neither a slot nor AIDropPos the point is where the thief stands. Its distance is 0, so
    // the loop is skipped and the creature is set down on the spot.
    const Vec3 dropPoint = (slot ? *slot : AIDropPos ? *AIDropPos : node()).position();
    repathTimer_ = 0;
    while (!isWithin(placeDistance, dropPoint)) {
        // Another thief's lift can empty these hands without stopping this routine, which finds
        // out here.
        if (!carryingBlorvik || !agent->isOnMesh()) {
            logInfo("AI stealing interrupted - stopping place routine");
            co_return;
        }
        headFor(dropPoint);
        co_await nextFrame();
    }
    // A slot may have come free during the walk.
    if (!slot) slot = AIPlayer->GetEmptySlote();
    if (carryingBlorvik) putDown(*carryingBlorvik, slot, dropPoint);
    emptyHands();
}

bool AIStealingSystem::isWithin(float distance, Vec3 point) const {
    return glm::distance(node().position(), point) <= distance;
}

// Limits how often a path is requested. Callers zero the timer first, so that a new walk starts at
// once; then, with 0.25 seconds and frames of 0.1, the timer runs 0.15, 0.05, -0.05 and every
// third call sets the destination.
void AIStealingSystem::headFor(Vec3 point) {
    repathTimer_ -= deltaTime();
    if (repathTimer_ > 0) return;
    agent->setDestination(point);
    repathTimer_ = repathInterval;
}

void AIStealingSystem::PickUPBlorvikInternal(BlorvikCharacter& creature) {
    if (BasedHandler* base = playerBase()) base->forgetOccupant(creature.node());
    lift(creature, true);
}

void AIStealingSystem::PickUPBlorvikFromAI(BlorvikCharacter& creature) {
    logInfo("{} ({})", creature.node().name(), AIPlayer->node().name());
    lift(creature, false);
}

void AIStealingSystem::lift(BlorvikCharacter& creature, bool fromPlayer) {
    // A creature is followed wherever it goes, so it may come out of another rival's hands, or the player's.
    if (auto* carrier = creature.node().getInParent<blorvik::AIPlayer>()) {
        carrier->node().getInChildren<AIStealingSystem>()->emptyHands();
    }
    creature.setTouchable(false);
    creature.node().setParent(BlorvikPickPos ? BlorvikPickPos.get() : &node());
    creature.node().setLocalPose(Vec3{0}, kNoRotation);
    creature.isOwned = creature.isAtPlayerBase = false;
    creature.IsStealAble = true;
    if (MainPlayerRef::Instance) MainPlayerRef::Instance->refreshCarryingPose();

    carryingBlorvik = creature;
    robsPlayer_ = fromPlayer;
    animator->setBool("IsPicked", true);
    playSound(&AudioManager::StealWarning);
    if (fromPlayer) setShown(hud().StealingWarning, true);
    // Raised last, so that listeners already see the creature in carried() and the right answer
    // from isRobbingPlayer().
    onTheft();
}

void AIStealingSystem::putDown(BlorvikCharacter& creature, Node* slot, Vec3 dropPoint) const {
    // This must precede setParent: in a slot without children, child 0 would afterwards be the
    // creature itself.
    if (slot && slot->childCount() > 0) slot->child(0).setActive(false);  // Its display model.
    Node* place = slot ? slot : AIDropPos.get();
    setShown(place, true);
    creature.node().setParent(place);
    if (place) {
        creature.node().setLocalPose(Vec3{0}, kNoRotation);
        creature.UpdateDefaultParent(*place);
    } else {
        creature.node().setPosition(dropPoint);
    }
    creature.setTouchable(true);
    creature.standStill();
    creature.IsStealAble = true;
}

void AIStealingSystem::emptyHands() {
    carryingBlorvik = nullptr;
    animator->setBool("IsPicked", false);
    // The flag is cleared before the search, so this thief no longer counts. If two were robbing
    // the player and one is stopped, the other keeps the warning up.
    if (!std::exchange(robsPlayer_, false)) return;
    const auto thieves = sceneGraph().root().getAllInChildren<AIStealingSystem>();
    setShown(hud().StealingWarning, std::ranges::any_of(thieves, &AIStealingSystem::isRobbingPlayer));
}

void AIStealingSystem::OnAIHitWhileCarrying() {
    logInfo("OnAIHitWhileCarrying called - carryingBlorvik: {}",
            carryingBlorvik ? carryingBlorvik->characterName : "null");
    if (!carryingBlorvik) return;
    logInfo("AI hit while carrying {} - resetting character!", carryingBlorvik->characterName);
    // The creature is sent back first, because emptyHands drops the reference to it.
    carryingBlorvik->RestToDefault();
    emptyHands();
    stopAllRoutines();
    // The stopped routine never reaches its own reset of stealing_, so the flags are cleared here.
    giveUp();
    agent->clearPath();
}

}  // namespace blorvik
