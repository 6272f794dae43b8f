#pragma once

#include "engine/scene/routine.h"

namespace blorvik {

class Enemy;
class HidePlace;

/// What the mother does once she has the player: the scolding, the grab and the hit.
class MotherCatch {
public:
    explicit MotherCatch(Enemy& mother) : mother_(mother) {}

    /// Catches him if she can.
    void CatchingPlayer();
    void dragOutOf(const HidePlace& place);
    void reset() { catchPlayerState = State::Free; }
    bool hasPlayer() const { return catchPlayerState != State::Free; }

private:
    enum class State { Free, Caught, Hit, FoundHiding };

    Routine scoldAndHit();
    Routine LookAtEnemy();
    Routine EnemyDialogSequence();
    Routine WaitAndCatch();
    void strike(int hitId);

    Enemy& mother_;
    State catchPlayerState = State::Free;
};

}  // namespace blorvik
