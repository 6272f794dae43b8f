#include "engine/physics/queries.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"

namespace blorvik {
namespace {

constexpr float kLongestCast = 1000;  // m
constexpr float kOnSurface = 0.001F;  // m of overlap that still count as starting on a collider, not in it

bool isSolidOn(const Collider& collider, LayerMask layers) {
    return !collider.isTrigger() && collider.isOn(layers);
}

/// A cast from a walker's feet starts on the floor, which it should hit, and on the walker, which it should not.
bool ignoresAtStart(const Convex& sphere, const Collider& collider) {
    if (collider.isCarried()) return true;
    const auto gap = gapBetween(sphere, collider.shape());
    return !gap || gap->distance < -kOnSurface;
}

}  // namespace

std::optional<Hit> raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask layers) {
    return sphereCast(origin, 0, direction, maxDistance, layers);
}

std::optional<Hit> sphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance, LayerMask layers) {
    if (length(direction) < 1e-6F) return {};
    direction = normalize(direction);
    float reach = std::min(maxDistance, kLongestCast);
    const Convex sphere{.center = origin, .radius = radius};
    std::optional<Hit> nearest;
    for (Collider* collider : physics().colliders().along(origin, direction, reach, radius)) {
        if (!isSolidOn(*collider, layers)) continue;
        const auto hit = sweep(sphere, direction, reach, collider->shape());
        if (!hit || (hit->distance == 0 && ignoresAtStart(sphere, *collider))) continue;
        nearest = Hit{collider, hit->point, hit->normal, hit->distance};
        reach = hit->distance;
    }
    return nearest;
}

bool overlapsSphere(Vec3 center, float radius, LayerMask layers) {
    const Convex sphere{.center = center, .radius = radius};
    for (const Collider* collider : physics().colliders().within(sphere.bounds())) {
        if (isSolidOn(*collider, layers) && overlap(sphere, collider->shape())) return true;
    }
    return false;
}

}  // namespace blorvik
