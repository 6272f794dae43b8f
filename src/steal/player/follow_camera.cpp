/*
 * Places the camera on an orbit behind the target every late update. It first eases the extra lift
 * towards what neededLift asks for, then finds the free distance at that lift, and finally sets
 * the pose from both.
 */
#include "steal/player/follow_camera.h"

#include "engine/physics/queries.h"

namespace blorvik {
namespace {
constexpr float kBackingSeconds = 0.3F;
constexpr float kLiftingSeconds = 0.2F;
constexpr float kLiftStep = 4;
constexpr float kSteepestPitch = 75;
}  // namespace

void FollowCamera::onStart() {
    distance_ = freeDistance(0);
    place();
}

void FollowCamera::onLateUpdate() {
    lift_ = smoothDamp(lift_, neededLift(), liftingSpeed_, kLiftingSeconds, realDeltaTime());
    // It ducks in at once, so that the inside of a wall is never seen, and backs out gently.
    const float free = freeDistance(lift_);
    // With 7 m wanted and a wall at 2 m, min gives 2 in the same frame. Once the wall is gone, the
    // eased value is the smaller and the camera drifts back.
    distance_ = std::min(free, smoothDamp(distance_, free, backingSpeed_, kBackingSeconds, realDeltaTime()));
    place();
}

Quat FollowCamera::orbit(float lift) const {
    return target->rotation() * euler(lift, 0, 0);
}

float FollowCamera::neededLift() const {
    // Makes the angle signed, so that 350 degrees counts as -10 against the steepest pitch.
    const float pitch = deltaAngle(0, eulerAnglesOf(target->rotation()).x);
    const Vec3 foot = target->position() + kDown * seesBelow;
    // Tries lifts upwards in steps, so the first that fits is the least: a maxLift of 10 tries 0,
    // 4 and 8.
    for (float lift = 0; lift <= maxLift && pitch + lift <= kSteepestPitch; lift += kLiftStep) {
        // Runs from the foot point to where the camera would stand at full distance; the upward
        // part makes up for starting below the target.
        const Vec3 sight = orbit(lift) * -kForward * distance + kUp * seesBelow;
        const bool hidden = raycast(foot, unitOrZero(sight), glm::length(sight), obstacleLayers).has_value();
        if (!hidden && freeDistance(lift) >= distance) return lift;
    }
    return 0;
}

float FollowCamera::freeDistance(float lift) const {
    const auto hit = sphereCast(target->position(), clearance, orbit(lift) * -kForward, distance, obstacleLayers);
    return hit ? hit->distance : distance;
}

void FollowCamera::place() const {
    const Quat turn = orbit(lift_);
    camera->setPose(target->position() - turn * kForward * distance_, turn);
}

}  // namespace blorvik
