#pragma once

#include "engine/physics/collider_tree.h"
#include "engine/physics/convex.h"
#include "engine/scene/node.h"

namespace blorvik {

class Collider;
struct Solid;

/// What onCollisionEnter hears when a free rigid body and another solid collider meet.
struct Collision {
    Collider& other;
    float relativeSpeed;  ///< m/s, just before they met.
    Vec3 point;
    Vec3 normal;  ///< Away from `other`.
};

/// A component that carries its node about. The colliders on and below that node set off triggers and are no part of
/// the navigation mesh.
class Mover : public Component {};

/// A shape that follows its node's position, rotation and scale: a solid one blocks, a trigger only reports.
///
/// A trigger and another collider, solid or not, report to the components of both nodes if at least one of the two
/// is a character controller or belongs to a Mover. Every enter is matched by one exit, which comes at once when
/// either collider is switched off, deactivated or destroyed.
class Collider : public Component {
public:
    /// The layers this collider blocks, or reports to. Two colliders meet only if each has the other's layer here.
    LayerMask meets = kAllLayers;
    /// Clear it on solids that walkers may pass, like a door they can open or bars that stop only the player.
    bool shapesNavMesh = true;

    bool isTrigger() const { return trigger_; }
    Collider& setTrigger(bool trigger = true);
    Vec3 center() const { return center_; }
    void setCenter(Vec3 center);

    bool isOn(LayerMask layers) const;
    bool canMeet(const Collider& other) const;
    /// Whether something carries it about; see Mover.
    virtual bool isCarried() const;
    /// Where it is now, in world space.
    const Convex& shape() const;

protected:
    explicit Collider(Vec3 center) : center_(center) {}

    /// The core and radius at the node's world scale.
    virtual Convex scaledShape(Vec3 scale) const = 0;
    void reshape();

private:
    friend class Dynamics;
    friend class Physics;
    friend class RigidBody;
    friend class TriggerContacts;

    void onEnable() override;
    void onDisable() override;
    void onTransformChanged() override { reshape(); }

    Vec3 center_;
    bool trigger_ = false;
    mutable Convex shape_;
    mutable bool shapeKnown_ = false;

    // Kept by Physics while the collider is enabled.
    ColliderTree::Leaf* leaf_ = nullptr;
    Solid* solid_ = nullptr;
    bool carried_ = false;  ///< isCarried(), as of its last move.
    bool awaitsPlacing_ = false;
    bool awaitsTriggerTest_ = false;
};

/// A box, given by its full size.
class BoxCollider : public Collider {
public:
    explicit BoxCollider(Vec3 size = Vec3(1), Vec3 center = Vec3(0)) : Collider(center), size_(size) {}

    Vec3 size() const { return size_; }
    void setSize(Vec3 size);

private:
    Convex scaledShape(Vec3 scale) const override;

    Vec3 size_;
};

/// A sphere, which grows with the largest of its node's scales.
class SphereCollider : public Collider {
public:
    explicit SphereCollider(float radius = 0.5F, Vec3 center = Vec3(0)) : Collider(center), radius_(radius) {}

    float radius() const { return radius_; }

private:
    Convex scaledShape(Vec3 scale) const override;

    float radius_;
};

/// A capsule along its node's Y axis; the height includes both caps.
class CapsuleCollider : public Collider {
public:
    explicit CapsuleCollider(float radius = 0.5F, float height = 2, Vec3 center = Vec3(0))
        : Collider(center), radius_(radius), height_(height) {}

    float radius() const { return radius_; }
    float height() const { return height_; }
    void setHeight(float height);

private:
    Convex scaledShape(Vec3 scale) const override;

    float radius_;
    float height_;
};

}  // namespace blorvik
