#pragma once

#include <vector>

#include "engine/physics/collider.h"

namespace blorvik {

/// An upright capsule that walks: it slides along walls, climbs steps and slopes, and keeps to the ground on the way
/// down. Solid colliders on or below its own node never block it. To teleport it, move its node.
class CharacterController : public CapsuleCollider {
public:
    using CapsuleCollider::CapsuleCollider;

    float stepHeight = 0.3F;  ///< m
    float slopeLimit = 45;    ///< Degrees; anything steeper is a wall.

    /// Goes as far as the world allows, without gravity. Does nothing while switched off.
    void move(Vec3 displacement);
    /// One frame at a horizontal velocity, falling under gravity.
    void walk(Vec3 velocity);

    /// Whether the last move ended on ground it can stand on.
    bool isGrounded() const { return grounded_; }
    /// How far the last move really went, over the frame time.
    Vec3 velocity() const { return velocity_; }

    bool isCarried() const override { return true; }

private:
    class Stride;

    void gatherObstacles(const Convex& capsule, float distance);

    std::vector<Convex> obstacles_;  ///< Those within reach of the current move.
    Vec3 velocity_{0};
    float fallSpeed_ = 0;
    float groundAboveFeet_ = 0;  ///< On an edge or a slope the capsule touches higher than its lowest point.
    bool grounded_ = false;
};

}  // namespace blorvik
