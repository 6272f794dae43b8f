/*
 * A turret and its homing fireballs. Each frame the plant counts up to its next shot, looks for
 * the nearest creature that nobody owns, and sends a pooled ball after it. The ball then steers
 * itself and frees its place in the pool by turning inactive, so being inactive is the only sign
 * that a ball may be used again.
 */
#include "steal/world/plant.h"

#include "engine/anim/tween.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "steal/creatures/creature.h"
#include "steal/creatures/spawner.h"

namespace blorvik {
namespace {

constexpr float kRecoilScale = 1.1F;
constexpr float kSwellSeconds = 0.06F;
constexpr float kSettleSeconds = 0.12F;
constexpr float kPlainBallSize = 0.2F;

void buildPlainBall(Node& ball) {
    ball.setLocalScale(kPlainBallSize).add<MeshRenderer>(unitSphere());
}

}  // namespace

void Plant::onUpdate() {
    // A rate of zero or less switches the plant off, and keeps the division below valid.
    if (fireRatePerSecond <= 0) return;
    fireTimer += deltaTime();
    // Four shots a second means a wait of 0.25 seconds. The timer is reset only by a shot, so a
    // plant that has waited without a target fires as soon as one comes into range.
    if (fireTimer < 1 / fireRatePerSecond) return;
    if (BlorvikCharacter* target = FindTarget()) {
        Shoot(*target);
        fireTimer = 0;
    }
}

BlorvikCharacter* Plant::FindTarget() const {
    if (!BlorvikCharactersSpawnManager::Instance) return nullptr;
    const Vec3 origin = muzzle();
    BlorvikCharacter* nearest = nullptr;
    float least = kInfinity;
    for (BlorvikCharacter* creature : BlorvikCharactersSpawnManager::Instance->SpawnedCharacters) {
        if (!creature || !creature->node().isActiveInHierarchy() || creature->isOwned) continue;
        const float distance = glm::distance(origin, creature->node().position());
        // A creature at exactly attackRange still counts. Using >= against the best so far keeps
        // the earlier of two equally near ones.
        if (distance > attackRange || distance >= least) continue;
        least = distance;
        nearest = creature;
    }
    return nearest;
}

void Plant::Shoot(BlorvikCharacter& target) {
    // From the scale at rest: a plant that fired in mid-recoil would otherwise grow without end.
    killTweens(node());
    Sequence(node())
        .then(tweenScale(node(), restScale_ * kRecoilScale, kSwellSeconds))
        .then(tweenScale(node(), restScale_, kSettleSeconds));

    Node& fireball = GetPooledProjectile().setPose(muzzle(), kNoRotation).setActive(true);
    fireball.require<FireBallProjectile>().SetTarget(target.node(), projectileSpeed, damagePerHit);
}

// A new ball comes back inactive like a reused one, so the caller has to place and activate it.
Node& Plant::GetPooledProjectile() {
    for (Node* pooled : pool_) {
        if (pooled && !pooled->isActiveInHierarchy()) return *pooled;
    }
    Node& fireball = node().buildChild("Fireball", [this](Node& made) {
        made.setActive(false);
        projectilePrefab ? projectilePrefab.build(made) : buildPlainBall(made);
        // The prefab may bring its own projectile component; a second one would move the ball
        // twice a frame.
        if (!made.get<FireBallProjectile>()) made.add<FireBallProjectile>();
        if (auto* collider = made.get<Collider>()) collider->setTrigger();
    });
    pool_.emplace_back(fireball);
    return fireball;
}

void FireBallProjectile::SetTarget(Node& newTarget, float moveSpeed, float damageAmount) {
    target = newTarget;
    speed = std::max(moveSpeed, 0.0F);
    damage = std::max(damageAmount, 0.0F);
}

void FireBallProjectile::SetTarget(Node& newTarget, float moveSpeed, float damageAmount, float yOffset) {
    // Leaves targetYOffset alone, so a reused ball keeps the offset of an earlier call that set
    // one.
    SetTarget(newTarget, moveSpeed, damageAmount);
    targetYOffset = yOffset;
}

void FireBallProjectile::onUpdate() {
    if (!target || !target->isActiveInHierarchy()) {
        node().setActive(false);
        return;
    }
    const Vec3 aim = target->position() + kUp * targetYOffset;
    const Vec3 offset = aim - node().position();
    const float step = speed * deltaTime();
    // Lands on the aim when the rest of the way fits into this frame, instead of overshooting and
    // turning back. At speed 7 and 0.02 seconds a frame, that is within 0.14.
    if (glm::length(offset) <= step) {
        node().setPosition(aim).setActive(false);
    } else if (const Vec3 direction = unitOrZero(offset); direction != Vec3{0}) {
        node().setPose(node().position() + direction * step, lookRotation(direction));
    }
}

}  // namespace blorvik
