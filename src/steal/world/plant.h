#pragma once

#include <vector>

#include "engine/scene/node.h"
#include "engine/scene/template.h"

namespace blorvik {

class BlorvikCharacter;

/// A turret that spits harmless fireballs at the nearest wild creature.
class Plant : public Component {
public:
    Template projectilePrefab;  ///< A plain ball if there is none.
    float fireRatePerSecond = 1;
    float projectileSpeed = 7;
    float damagePerHit = 10;
    float attackRange = 15;
    Ref<Node> firePoint;  ///< This node if there is none.

    /// Null when none is in range. Of equally near ones, the spawner's first.
    BlorvikCharacter* FindTarget() const;
    void Shoot(BlorvikCharacter& target);
    /// One that is not in flight; the pool grows if it must.
    Node& GetPooledProjectile();

private:
    void onCreate() override { restScale_ = node().localScale(); }
    void onUpdate() override;
    Vec3 muzzle() const { return (firePoint ? *firePoint : node()).position(); }

    float fireTimer = 0;  ///< Seconds since the last shot.
    Vec3 restScale_{1};
    std::vector<Ref<Node>> pool_;
};

/// Homes in on a target, and goes back to its pool on arrival or when the target is gone.
class FireBallProjectile : public Component {
public:
    void SetTarget(Node& newTarget, float moveSpeed, float damageAmount);
    void SetTarget(Node& newTarget, float moveSpeed, float damageAmount, float yOffset);
    float GetDamage() const { return damage; }

private:
    void onUpdate() override;

    Ref<Node> target;
    float speed = 0;
    float damage = 0;
    float targetYOffset = 1.2F;
};

}  // namespace blorvik
