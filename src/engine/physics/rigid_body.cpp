/*
 * Holds a body's settings and marks changes for Dynamics to pick up at its next advance; a change
 * of mode also reshapes the node's colliders.
 */
#include "engine/physics/rigid_body.h"

#include "engine/scene/node.h"

namespace blorvik {

RigidBody& RigidBody::setKinematic(bool kinematic) {
    if (std::exchange(kinematic_, kinematic) != kinematic) switchMode();
    return *this;
}

RigidBody& RigidBody::setFrozen(bool frozen) {
    if (std::exchange(frozen_, frozen) != frozen) switchMode();
    return *this;
}

RigidBody& RigidBody::setUsesGravity(bool gravity) {
    gravity_ = gravity;
    changed_ = true;
    return *this;
}

void RigidBody::setVelocity(Vec3 velocity) {
    if (!isFree()) return;
    velocity_ = velocity;
    changed_ = true;
}

void RigidBody::setAngularVelocity(Vec3 degreesPerSecond) {
    if (!isFree()) return;
    angularVelocity_ = degreesPerSecond;
    changed_ = true;
}

void RigidBody::addImpulse(Vec3 impulse) {
    // Impulses add up at once, before any step: 6 N·s on 2 kg adds 3 m/s.
    setVelocity(velocity_ + impulse / mass);
}

void RigidBody::switchMode() {
    // A body that is set free again starts from rest.
    if (!isFree()) velocity_ = angularVelocity_ = Vec3(0);
    changed_ = true;
    for (const auto& component : node().components()) {
        if (auto* collider = dynamic_cast<Collider*>(component.get())) collider->reshape();
    }
}

}  // namespace blorvik
