/*
 * Turns a collider's dimensions and its node's transform into a convex shape in world space.
 * shape() works it out on demand and caches it while the collider is live; setters that really
 * change something and moves of the node go through reshape(), which drops the cache and tells
 * Physics.
 */
#include "engine/physics/collider.h"

#include "engine/physics/physics.h"
#include "engine/scene/node.h"

namespace blorvik {
namespace {

// A box's edges are rounded by this much (m), so that a point on its surface still has a normal.
constexpr float kBoxRounding = 0.005F;
constexpr float kSmallest = 0.001F;  // m; tweens scale nodes down to nothing

}  // namespace

Collider& Collider::setTrigger(bool trigger) {
    if (std::exchange(trigger_, trigger) != trigger) reshape();
    return *this;
}

void Collider::setCenter(Vec3 center) {
    if (std::exchange(center_, center) != center) reshape();
}

bool Collider::isOn(LayerMask layers) const {
    return (layers & layerBit(node().layer())) != 0;
}

bool Collider::canMeet(const Collider& other) const {
    return isOn(other.meets) && other.isOn(meets);
}

bool Collider::isCarried() const {
    return node().getInParent<Mover>() != nullptr;
}

// The reference is to the cache, which a later call may overwrite, so copy the shape to keep it.
const Convex& Collider::shape() const {
    if (!shapeKnown_) {
        shape_ = scaledShape(abs(node().worldScale()));
        shape_.center = node().toWorld(center_);
        shape_.rotation = node().rotation();
        shapeKnown_ = isLive();  // Until then nobody watches the node.
    }
    return shape_;
}

void Collider::reshape() {
    shapeKnown_ = false;
    if (isLive()) physics().moved(*this);
}

void Collider::onEnable() {
    watchTransform();
    reshape();
}

void Collider::onDisable() {
    physics().remove(*this);
}

void BoxCollider::setSize(Vec3 size) {
    if (std::exchange(size_, size) != size) reshape();
}

Convex BoxCollider::scaledShape(Vec3 scale) const {
    return {.core = max(size_ * scale / 2.0F - kBoxRounding, kSmallest), .radius = kBoxRounding};
}

Convex SphereCollider::scaledShape(Vec3 scale) const {
    return {.radius = std::max(radius_ * std::max({scale.x, scale.y, scale.z}), kSmallest)};
}

void CapsuleCollider::setHeight(float height) {
    if (std::exchange(height_, height) != height) reshape();
}

// The caps are part of the height, so the core is what half of it leaves above the radius: height
// 2 and radius 0.5 give 0.5. Squashed below its own width, the capsule becomes a sphere of that
// radius.
Convex CapsuleCollider::scaledShape(Vec3 scale) const {
    const float radius = std::max(radius_ * std::max(scale.x, scale.z), kSmallest);
    return {.core = {0, std::max(0.0F, height_ * scale.y / 2 - radius), 0}, .radius = radius};
}

}  // namespace blorvik
