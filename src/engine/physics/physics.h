#pragma once

#include <vector>

#include "engine/core/service.h"
#include "engine/physics/collider_tree.h"
#include "engine/physics/dynamics.h"
#include "engine/physics/trigger_contacts.h"

namespace blorvik {

/// Keeps the enabled colliders and runs the fixed steps. Work follows movement: a collider whose node stands still
/// is not looked at. Game code uses the components and queries.h instead.
class Physics : public Service<Physics> {
public:
    static constexpr float kStepSeconds = 0.02F;

    Physics();

    /// Runs the steps that fall due in `seconds` of game time, then shows free bodies between the last two.
    void update(float seconds);

    /// Every enabled collider, where it is now.
    ColliderTree& colliders();

private:
    friend class Collider;

    void moved(Collider& collider);  ///< Or was enabled, or changed in any other way.
    void remove(Collider& collider);

    void step();
    void placeMoved();
    void tellImpacts();
    void testTriggers();

    ColliderTree tree_;
    Dynamics dynamics_;
    TriggerContacts triggers_;
    std::vector<Collider*> toPlace_;
    std::vector<Collider*> toTest_;  ///< Placed since the triggers were last tested.
    double unsimulated_ = 0;         ///< s
};

inline Physics& physics() {
    return Physics::get();
}

}  // namespace blorvik
