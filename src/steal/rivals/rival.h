#pragma once

#include <vector>

#include "engine/core/callback.h"
#include "engine/scene/node.h"

namespace blorvik {

class AIBase;
class AIStealingSystem;
class Animator;
class NavAgent;

/// A rival with a bat: it wanders, chases and strikes a player who comes near, and runs home when its base is
/// entered. Its node holds the agent, the animator, a kinematic body, and the trigger within which the player's bat
/// reaches it. Lengths are metres and times seconds.
class AIPlayer : public Component {
public:
    enum class AIState { Patrol, Chase, Attack, BaseLockAlert };
    static constexpr int kDisplaySlots = 3;
    static constexpr float kKnockedOutSeconds = 1.3F;

    Ref<Node> BaseLockPos;  ///< Where it runs to when alerted.
    Ref<blorvik::AIBase> AIBase;
    /// The slots of its base, hidden until they are first used. The first kDisplaySlots each hold two hidden display
    /// models: a creature, then a car.
    std::vector<Ref<Node>> MyblorvikChar;
    float SpeedChangeRate = 10;
    float patrolRadius = 10;
    float patrolDelay = 2;
    float chaseRadius = 12;
    float attackRange = 1;
    Event<> onChase;  ///< It has noticed the player.
    Event<> onHit;    ///< The player's bat has landed.

    AIState state() const { return currentState; }
    void SetStateToBaseLock();
    /// Reels from the player's bat. The forces are impulses.
    Routine TakeHit(Vec3 hitSource, float knockbackForce, float knockUpForce);
    /// A slot that has never been used, else one whose creature has gone for good; null when the base is full.
    Node* GetEmptySlote() const;
    void PlayattackSOund() const;
    /// A point of the navigation mesh near a random one within `dist` of `origin`.
    static Vec3 RandomNavSphere(Vec3 origin, float dist);

private:
    void onEnable() override;
    void onStart() override;
    void onUpdate() override;

    float distanceToPlayer() const;
    void wander();
    void follow();
    bool isOnItsWayHome();
    Routine swing();
    Routine testHit();
    void animate();

    Ref<NavAgent> agent;
    Ref<Animator> animator;
    Ref<AIStealingSystem> thief_;  ///< May be absent.
    Ref<Node> player;
    AIState currentState = AIState::Patrol;
    float _animationBlend = 0;
    float patrolTimer = 0;
    bool isAttacking = false;  ///< Through a swing and the rest after it.
};

}  // namespace blorvik
