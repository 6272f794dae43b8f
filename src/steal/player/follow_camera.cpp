#include "steal/player/follow_camera.h"

#include "engine/physics/queries.h"

namespace blorvik {
namespace {
constexpr float kBackingSeconds = 0.3F;
}

void FollowCamera::onStart() {
    distance_ = freeDistance();
    place();
}

void FollowCamera::onLateUpdate() {
    // It ducks in at once, so that the inside of a wall is never seen, and backs out gently.
    const float free = freeDistance();
    distance_ = std::min(free, smoothDamp(distance_, free, backingSpeed_, kBackingSeconds, realDeltaTime()));
    place();
}

float FollowCamera::freeDistance() const {
    const auto hit = sphereCast(target->position(), clearance, -target->forward(), distance, obstacleLayers);
    return hit ? hit->distance : distance;
}

void FollowCamera::place() const {
    camera->setPose(target->position() - target->forward() * distance_, target->rotation());
}

}  // namespace blorvik
