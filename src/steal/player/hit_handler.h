#pragma once

#include "engine/core/callback.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace blorvik {

class Animator;
class CharacterController;
class ThirdPersonInputs;

/// The level push that a blow from `source` gives: of length 1, and less for a blow from above or below.
inline Vec3 pushDirection(Vec3 source, Vec3 victim) {
    return flat(unitOrZero(victim - source));
}

/// Makes the steal player reel from a blow: the controls freeze through a push and a stun.
class PlayerHitHandler : public Component {
public:
    Ref<ThirdPersonInputs> PlayerInputs;
    Ref<Animator> playerAnim;
    Ref<CharacterController> characterController;
    float stunDuration = 3;      ///< Seconds, after the push.
    float knockbackForce = 3;    ///< m/s
    float knockbackTime = 0.3F;  ///< Seconds.
    Event<> onHit;

    /// A second blow starts the stun afresh; the push of the first runs on beside its own.
    void ApplyHit(Vec3 sourcePosition);
    /// Whether it has been struck again while stunned, and is not back on its feet yet.
    bool isPinnedDown() const { return blowsInARow_ > 1; }

private:
    Routine HandleHit(Vec3 sourcePosition);
    Routine knockBack(Vec3 velocity, float duration);

    RoutineHandle stunRoutine;
    int blowsInARow_ = 0;
};

}  // namespace blorvik
