#include "engine/physics/convex.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

#include "engine/physics/bullet_math.h"

namespace blorvik {
namespace {

constexpr float kTouching = 1e-4F;  // m
constexpr float kGrazing = 1e-4F;   // Metres closer per metre moved; less than this is sliding along.
constexpr int kMaxSweepSteps = 32;

/// A shape as Bullet's solvers take it.
struct Solvable {
    explicit Solvable(const Convex& convex) : pose(toBullet(convex.center, convex.rotation)) {
        shape.setMargin(convex.radius);
        shape.setImplicitShapeDimensions(toBullet(convex.core));
    }

    btBoxShape shape{{1, 1, 1}};
    btTransform pose;
};

}  // namespace

Bounds Convex::bounds() const {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const Vec3 reach = abs(axes[0]) * core.x + abs(axes[1]) * core.y + abs(axes[2]) * core.z + radius;
    return {center - reach, center + reach};
}

std::optional<Gap> gapBetween(const Convex& shape, const Convex& other) {
    // Of Bullet's two distance solvers, this is the one that never stops short of the closest points.
    const Solvable a(shape), b(other);
    btVoronoiSimplexSolver simplex;
    simplex.setEqualVertexThreshold(1e-14);
    btGjkPairDetector detector(&a.shape, &b.shape, &simplex, nullptr);
    btGjkPairDetector::ClosestPointInput poses;
    poses.m_transformA = a.pose;
    poses.m_transformB = b.pose;
    btPointCollector closest;
    detector.getClosestPoints(poses, closest, nullptr);
    if (!closest.m_hasResult || closest.m_distance + shape.radius + other.radius < 1e-6) return {};
    return Gap{float(closest.m_distance), fromBullet(closest.m_normalOnBInWorld), fromBullet(closest.m_pointInWorld)};
}

Vec3 wayOut(const Convex& shape, const Convex& other) {
    if (const auto gap = gapBetween(shape, other)) return gap->normal * std::max(0.0F, -gap->distance);
    // Parting the cores is enough to learn the direction, and exact, as they have flat faces.
    const Solvable a(shape), b(other);
    btGjkEpaSolver2::sResults cores;
    Vec3 apart(0);
    if (btGjkEpaSolver2::Penetration(&a.shape, a.pose, &b.shape, b.pose, {0, 1, 0}, cores, false)) {
        apart = fromBullet(cores.witnesses[1] - cores.witnesses[0]);
    }
    const float depth = length(apart);
    const Vec3 sideways(1, 0, 0);  // Any will do for capsules on one axis.
    const Vec3 direction = depth > 1e-6F ? apart / depth : other.isBox() ? Vec3(0, 1, 0) : sideways;
    return direction * (depth + shape.radius + other.radius);
}

bool overlap(const Convex& shape, const Convex& other) {
    const auto gap = gapBetween(shape, other);
    return !gap || gap->distance < 0;
}

// Conservative advancement: nothing of a convex shape lies beyond the plane through its closest point, so it is
// always safe to move up to that plane.
std::optional<Gap> sweep(Convex shape, Vec3 direction, float maxDistance, const Convex& other) {
    const Vec3 start = shape.center;
    std::optional<Gap> hit;
    float travelled = 0;
    for (int step = 0; step < kMaxSweepSteps; ++step) {
        const auto gap = gapBetween(shape, other);
        if (!gap) break;
        const float closing = -dot(direction, gap->normal);
        if (closing < kGrazing) return {};
        travelled += std::max(0.0F, gap->distance) / closing;
        if (gap->distance < kTouching) travelled = hit ? hit->distance : 0;
        if (travelled > maxDistance) return {};
        hit = Gap{travelled, gap->normal, gap->point};
        if (gap->distance < kTouching) break;
        shape.center = start + direction * travelled;
    }
    return hit;
}

}  // namespace blorvik
