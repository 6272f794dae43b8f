#pragma once

#include <optional>

#include "engine/core/math.h"

namespace blorvik {

/// Every collider's shape in world space: a box core, grown by a radius. A sphere's core is a point and a capsule's
/// a segment along its own Y axis.
struct Convex {
    Vec3 center{0};
    Quat rotation = kNoRotation;
    Vec3 core{0};  ///< Half extents.
    float radius = 0;

    bool isBox() const { return core.x > 0; }
    Vec3 halfExtents() const { return core + radius; }
    Bounds bounds() const;
};

inline bool overlap(const Bounds& a, const Bounds& b) {
    return all(lessThanEqual(a.min, b.max)) && all(lessThanEqual(b.min, a.max));
}

inline Bounds grown(const Bounds& bounds, Vec3 by) {
    return {bounds.min - by, bounds.max + by};
}

/// How one shape stands to another where they are closest.
struct Gap {
    float distance;  ///< Negative when they overlap.
    Vec3 normal;     ///< From the other shape towards the first.
    Vec3 point;      ///< On the other shape.
};

/// Empty when the cores themselves intersect.
std::optional<Gap> gapBetween(const Convex& shape, const Convex& other);

/// The shortest way out of `other`, however deep `shape` is in it; zero when they do not overlap.
Vec3 wayOut(const Convex& shape, const Convex& other);

bool overlap(const Convex& shape, const Convex& other);

/// Moves `shape` along the unit `direction` until it presses on `other`; the result's distance is how far it got.
std::optional<Gap> sweep(Convex shape, Vec3 direction, float maxDistance, const Convex& other);

}  // namespace blorvik
