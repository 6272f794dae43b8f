#pragma once

#include "engine/core/callback.h"
#include "engine/scene/node.h"

namespace blorvik {

class AIBase;
class AIPlayer;
class Animator;
class BlorvikCharacter;
class NavAgent;

/// Makes a rival steal: when its trigger meets an unlocked base, it walks to a creature there and carries it home.
/// It sits on the rival's node or below it, and reaches from there.
class AIStealingSystem : public Component {
public:
    Ref<blorvik::AIPlayer> AIPlayer;
    Ref<Animator> animator;
    Ref<NavAgent> agent;
    Ref<Node> BlorvikPickPos;  ///< Where the loot is carried; without it, on this node.
    float pickupDistance = 1.25F;
    float placeDistance = 1.25F;
    float repathInterval = 0.25F;  ///< Seconds.
    Event<> onTheft;               ///< It has picked a creature up.

    /// Whether it is on its way to a creature, or home with one. That walk owns the agent.
    bool IsStealing() const { return stealing_; }
    BlorvikCharacter* carried() const { return carryingBlorvik; }
    /// Whether it carries a creature that it took from the player's base.
    bool isRobbingPlayer() const { return robsPlayer_; }
    /// Sends what it carries back to where that belongs. A theft that has not picked anything up goes on.
    void OnAIHitWhileCarrying();
    /// The nearest creature that stands in the slots of a rival's base.
    BlorvikCharacter* FindBlorvikAtAIBase(const AIBase* victim) const;

private:
    void onStart() override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;

    /// Only with room for the loot.
    void begin(Routine theft);
    Routine StealRoutine();
    Routine StealRoutineFromAIVictim(Ref<AIBase> victim);
    /// `victim` is null for the player's base.
    Routine fetch(Ref<BlorvikCharacter> currentTarget, Ref<AIBase> victim);
    Routine PlaceAtAibaseRoutine();
    bool isWithin(float distance, Vec3 point) const;
    void headFor(Vec3 point);
    void giveUp();

    void PickUPBlorvikInternal(BlorvikCharacter& creature);
    void PickUPBlorvikFromAI(BlorvikCharacter& creature);
    void lift(BlorvikCharacter& creature, bool fromPlayer);
    void putDown(BlorvikCharacter& creature, Node* slot, Vec3 dropPoint) const;
    void emptyHands();

    /// Set by a theft, and cleared by leaving the player's base or being thwarted. No other starts meanwhile.
    bool once = false;
    bool stealing_ = false;
    bool robsPlayer_ = false;
    float repathTimer_ = 0;
    Ref<Node> AIDropPos;  ///< Takes the loot when no slot is free on arrival.
    Ref<BlorvikCharacter> carryingBlorvik;
};

}  // namespace blorvik
