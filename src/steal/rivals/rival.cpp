/*
 * Drives a rival through patrol, chase, attack and the run home when its base is about to lock.
 * Each frame measures the distance to the player once and makes at most one change of state, then
 * feeds the agent's real speed to the animator. A swing and its blow are separate routines, so the
 * blow can land while the longer rest still runs. Movement goes through the navigation agent,
 * which gives way to physics while the rival is knocked back.
 */
#include "steal/rivals/rival.h"

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/nav/nav_agent.h"
#include "engine/nav/queries.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene_graph.h"
#include "steal/audio_manager.h"
#include "steal/creatures/creature.h"
#include "steal/player/hit_handler.h"
#include "steal/player/player_hub.h"
#include "steal/rivals/rival_base.h"
#include "steal/rivals/thief.h"
#include "steal/world_mode.h"

namespace blorvik {
namespace {

constexpr int kMostOnDisplay = 2;
constexpr float kWindUpSeconds = 0.5F;  // From the start of anyone's swing to its blow.
constexpr float kSwingRestSeconds = 10;

void playBlow() {
    playSound(&AudioManager::punch);
    playSound(&AudioManager::hitplayervoice);
}

/// Such a player is spared. Four rivals that took turns would otherwise keep the stun going for ever.
bool isPinnedDown(const Node& player) {
    // The second blow of a row pins the player, until the stun ends and the count returns to 0. A
    // player without a hit handler is never spared.
    const auto* victim = player.get<PlayerHitHandler>();
    return victim && victim->isPinnedDown();
}

/// Display models that were never put on show do not fill a slot. A creature that is being carried off still does,
/// for a blow would send it back.
bool isVacant(const Node& slot) {
    const auto mayReturn = [&slot](const Node& node) {
        const auto* creature = node.get<BlorvikCharacter>();
        return creature && creature->belongsTo(slot);
    };
    // The search through the whole scene runs only when no child of the slot is active.
    return std::ranges::none_of(slot.children(), &Node::isActive) &&
           !sceneGraph().root().findIf(mayReturn, Search::ActiveOnly);
}

}  // namespace

void AIPlayer::onEnable() {
    const int model = selectedMode() == WorldMode::Cars ? 1 : 0;
    for (int count = randomInt(0, kMostOnDisplay + 1); count > 0; --count) {
        // The same slot can be drawn twice, so two draws may fill only one.
        MyblorvikChar.at(randomInt(0, kDisplaySlots))->setActive(true).child(model).setActive(true);
    }
}

void AIPlayer::onStart() {
    agent = node().require<NavAgent>();
    animator = node().require<Animator>();
    animator->on("PlayattackSOund", {this, [this](AnimEvent) { PlayattackSOund(); }});
    thief_ = node().getInChildren<AIStealingSystem>();
    // May still be null after both searches; each use has to check.
    if (!thief_) thief_ = node().getInParent<AIStealingSystem>();
    player = findNodeWithTag("Player");
    patrolTimer = patrolDelay;
}

void AIPlayer::onUpdate() {
    const float distance = distanceToPlayer();
    switch (currentState) {
        case AIState::Patrol:
            wander();
            if (distance > chaseRadius) break;
            currentState = AIState::Chase;
            // Raised only on the way from patrol to chase, not when the player slips out of attack
            // range.
            onChase();
            break;
        case AIState::Chase:
            follow();
            if (distance <= attackRange) {
                currentState = AIState::Attack;
            } else if (distance > chaseRadius) {
                currentState = AIState::Patrol;
            }
            break;
        case AIState::Attack:
            // The check comes at the start of a swing only; one already under way still lands on a
            // pinned player.
            if (!isAttacking && !isPinnedDown(*player)) startRoutine(swing());
            if (distance > attackRange) currentState = AIState::Chase;
            break;
        case AIState::BaseLockAlert:
            if (!isOnItsWayHome()) currentState = AIState::Patrol;
            break;
    }
    animate();
}

float AIPlayer::distanceToPlayer() const {
    return glm::distance(node().position(), player->position());
}

void AIPlayer::wander() {
    if (!agent->isOnMesh() || !agent->hasArrived()) return;
    // The delay counts down only after arrival, so it is a rest between walks and not a limit on
    // their length.
    patrolTimer -= deltaTime();
    if (patrolTimer > 0) return;
    agent->setDestination(RandomNavSphere(node().position(), patrolRadius));
    patrolTimer = patrolDelay;
}

Vec3 AIPlayer::RandomNavSphere(Vec3 origin, float dist) {
    // With no mesh point within reach, the rival's own position is the answer and it stays where
    // it is.
    return nearestNavPoint(origin + randomInUnitSphere() * dist, dist).value_or(origin);
}

void AIPlayer::follow() {
    // While a theft is going on, the destination belongs to the stealing system and must not be
    // overwritten.
    if (!thief_ || !thief_->IsStealing()) agent->setDestination(player->position());
}

void AIPlayer::SetStateToBaseLock() {
    currentState = AIState::BaseLockAlert;
    // The agent is null until onStart has run, and this may be called earlier.
    if (agent) agent->setDestination(BaseLockPos->position());
}

bool AIPlayer::isOnItsWayHome() {
    // The test also renews the destination each frame. A locked base or a refused destination ends
    // the run, and patrol takes over.
    if (AIBase->isLocked() || !agent->setDestination(BaseLockPos->position())) return false;
    return !agent->hasArrived() || (agent->hasPath() && lengthSquared(agent->velocity()) > 0);
}

Routine AIPlayer::swing() {
    isAttacking = true;
    agent->clearPath();
    node().setRotation(lookRotation(flat(player->position() - node().position())));
    logInfo("attack");
    animator->setTrigger("BatSwing");
    // Started without waiting, so the rest below counts from the start of the swing: the blow
    // falls at 0.5 s and the next swing can begin at 10 s.
    startRoutine(testHit());
    co_await seconds(kSwingRestSeconds);
    isAttacking = false;
}

Routine AIPlayer::testHit() {
    co_await seconds(kWindUpSeconds);
    // The range is tested again after the wind-up, so a player who steps away in time escapes.
    if (distanceToPlayer() > attackRange) {
        logInfo("⚡ Attack missed! Player out of range.");
        co_return;
    }
    playBlow();
    const MainPlayerRef& hub = *MainPlayerRef::Instance;
    // OnhandBlorvikchar outlives the carrying, so it counts only while the anchor holds something.
    if (hub.HaveBlorvikChar()) hub.OnhandBlorvikchar->RestToDefault();
    if (auto* victim = player->get<PlayerHitHandler>()) victim->ApplyHit(node().position());
}

Routine AIPlayer::TakeHit(Vec3 hitSource, float knockbackForce, float knockUpForce) {
    logInfo("AI TakeHit called!");
    co_await seconds(kWindUpSeconds);
    if (thief_) {
        logInfo("Found AIStealingSystem, calling OnAIHitWhileCarrying");
        thief_->OnAIHitWhileCarrying();
    } else {
        logInfo("No AIStealingSystem found on AI or its children/parent");
    }
    // The agent has to let go of the node before the body is made dynamic, or both would move it.
    agent->setEnabled(false);
    animator->setTrigger("HitEffect");
    playBlow();
    onHit();

    const Ref<RigidBody> body = node().get<RigidBody>();
    if (!body) co_return;
    body->setKinematic(false);
    // From a level blow along x, with forces of 1 and 2, the impulse is (1, 2, 0).
    body->addImpulse(pushDirection(hitSource, node().position()) * knockbackForce + kUp * knockUpForce);
    co_await realSeconds(kKnockedOutSeconds);
    // The reverse order of the start: the body stops obeying physics before the agent steers
    // again.
    body->setKinematic();
    agent->setEnabled(true);
}

Node* AIPlayer::GetEmptySlote() const {
    Node* emptied = nullptr;
    for (Node* slot : MyblorvikChar) {
        if (!slot) continue;
        // An inactive slot wins at once, even over a vacant active one found earlier. The first
        // vacant one is the fallback, and null means that the display is full.
        if (!slot->isActive()) return slot;
        if (!emptied && isVacant(*slot)) emptied = slot;
    }
    return emptied;
}

void AIPlayer::PlayattackSOund() const {
    playSound(&AudioManager::attack);
}

void AIPlayer::animate() {
    _animationBlend = blend(_animationBlend, glm::length(agent->velocity()), deltaTime() * SpeedChangeRate);
    // Cuts off the long tail of the blend, so a standing rival gets a speed of exactly 0.
    if (_animationBlend < 0.01F) _animationBlend = 0;
    animator->setFloat("Speed", _animationBlend);
    animator->setFloat("MotionSpeed", 1);
}

}  // namespace blorvik
