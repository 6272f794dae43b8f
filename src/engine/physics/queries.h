#pragma once

#include <optional>

#include "engine/core/math.h"
#include "engine/scene/node.h"

namespace blorvik {

class Collider;

/// The first solid collider in the way of a ray or a moving sphere.
struct Hit {
    Collider* collider;  ///< Never null; keep a Ref if it is needed beyond this frame.
    Vec3 point;
    Vec3 normal;
    float distance;  ///< How far the ray, or the sphere's centre, travelled.
};

// Queries see colliders where their nodes are now. They ignore triggers, and casts also ignore every collider they
// start in. A direction may have any length; a zero one hits nothing.

std::optional<Hit> raycast(Vec3 origin, Vec3 direction, float maxDistance = kInfinity, LayerMask layers = kAllLayers);

std::optional<Hit> sphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance = kInfinity,
                              LayerMask layers = kAllLayers);

bool overlapsSphere(Vec3 center, float radius, LayerMask layers = kAllLayers);

}  // namespace blorvik
