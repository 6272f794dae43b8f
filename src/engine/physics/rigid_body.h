#pragma once

#include "engine/physics/collider.h"

namespace blorvik {

inline constexpr float kGravity = 9.81F;  ///< m/s², downwards

/// Lets physics move a node. The body's shape is the first solid collider on the node itself; other colliders on or
/// below the node ride along. A kinematic or frozen body goes only where its node is put, and pushes free bodies
/// aside. Moving the node of a free body teleports it.
class RigidBody : public Mover {
public:
    // Read whenever the body is set free, pushed or woken by one of the setters below.
    float mass = 1;            ///< kg
    float linearDamping = 0;   ///< Rate at which speed decays, per second.
    float angularDamping = 3;  ///< Also what brings a rolling ball to rest.
    float bounce = 0.2F;       ///< 0 stops dead, 1 keeps all its speed.
    float friction = 0.6F;
    bool keepsUpright = false;  ///< Contacts do not turn it.

    bool isKinematic() const { return kinematic_; }
    RigidBody& setKinematic(bool kinematic = true);
    RigidBody& setFrozen(bool frozen = true);
    bool usesGravity() const { return gravity_; }
    RigidBody& setUsesGravity(bool gravity);
    /// Neither kinematic nor frozen. Only a free body has a velocity and takes impulses.
    bool isFree() const { return !kinematic_ && !frozen_; }

    Vec3 velocity() const { return velocity_; }
    void setVelocity(Vec3 velocity);
    Vec3 angularVelocity() const { return angularVelocity_; }
    void setAngularVelocity(Vec3 degreesPerSecond);
    void addImpulse(Vec3 impulse);  ///< N·s, through the centre.

private:
    friend class Dynamics;

    void onEnable() override { switchMode(); }
    void onDisable() override { switchMode(); }
    void switchMode();

    bool kinematic_ = false;
    bool frozen_ = false;
    bool gravity_ = true;
    bool changed_ = false;  ///< The simulation has yet to hear of it.
    Vec3 velocity_{0};
    Vec3 angularVelocity_{0};
};

}  // namespace blorvik
