#include "steal/player/hit_handler.h"

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/physics/character_controller.h"
#include "steal/player/third_person_controller.h"

namespace blorvik {

void PlayerHitHandler::ApplyHit(Vec3 sourcePosition) {
    ++blowsInARow_;
    stunRoutine.stop();
    stunRoutine = startRoutine(HandleHit(sourcePosition));
}

Routine PlayerHitHandler::HandleHit(Vec3 sourcePosition) {
    logInfo("Player Hit!");
    PlayerInputs->move = Vec2{0};
    // The look pad gives a turn per frame, which the frozen controls would go on repeating after the finger is up.
    PlayerInputs->look = Vec2{0};
    PlayerInputs->canmove = false;
    playerAnim->setTrigger("HitEffect");
    onHit();

    const Vec3 direction = pushDirection(sourcePosition, node().position());
    const RoutineHandle push = startRoutine(knockBack(direction * knockbackForce, knockbackTime));
    co_await push;
    co_await seconds(stunDuration);
    PlayerInputs->canmove = true;
    blowsInARow_ = 0;
}

Routine PlayerHitHandler::knockBack(Vec3 velocity, float duration) {
    for (float elapsed = 0; elapsed < duration;) {
        characterController->move(velocity * deltaTime());
        elapsed += deltaTime();
        co_await nextFrame();
    }
}

}  // namespace blorvik
