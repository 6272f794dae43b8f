/*
 * Turns game time into fixed steps and keeps the collider tree, the simulation and the triggers in
 * line with the nodes. A changed collider is queued once in toPlace_; placeMoved() passes it on to
 * the tree and the simulation, then queues it in toTest_ for the trigger test. Both lists hold
 * plain pointers, so remove() must take a collider out of them.
 */
#include "engine/physics/physics.h"

#include "engine/physics/rigid_body.h"
#include "engine/scene/scene_graph.h"

namespace blorvik {

Physics::Physics() {
    toPlace_.reserve(256);
    toTest_.reserve(256);
}

void Physics::update(float seconds) {
    // The allowance keeps rounding from putting off a step that is due exactly now.
    constexpr double kAllowance = 1e-6;
    // An update of 0.05 s runs two steps and keeps 0.01 s, so free bodies are shown halfway
    // through the last step.
    for (unsimulated_ += seconds; unsimulated_ > kStepSeconds - kAllowance; unsimulated_ -= kStepSeconds) step();
    placeMoved();
    // The allowance can leave the remainder just below zero, hence the clamp.
    dynamics_.show(clamp01(float(unsimulated_ / kStepSeconds)));
}

ColliderTree& Physics::colliders() {
    placeMoved();
    return tree_;
}

void Physics::moved(Collider& collider) {
    if (!std::exchange(collider.awaitsPlacing_, true)) toPlace_.push_back(&collider);
}

void Physics::remove(Collider& collider) {
    if (std::exchange(collider.awaitsPlacing_, false)) std::erase(toPlace_, &collider);
    if (std::exchange(collider.awaitsTriggerTest_, false)) std::erase(toTest_, &collider);
    if (collider.leaf_) tree_.remove(std::exchange(collider.leaf_, nullptr));
    dynamics_.remove(collider);
    // Last, as listeners may switch the collider on again.
    sceneGraph().isUnloading() ? triggers_.forget(collider) : triggers_.end(collider);
}

void Physics::step() {
    placeMoved();
    dynamics_.beginStep();
    // Contacts are told after every advance, so that a fast body is still where it hit, and misses no trigger.
    for (float left = kStepSeconds; left > 1e-6F;) {
        placeMoved();
        left -= dynamics_.advance(left);
        tellImpacts();
        testTriggers();
    }
    // Once per step, however many advances it took.
    triggers_.tellStays();
}

void Physics::placeMoved() {
    for (Collider* collider : toPlace_) {
        collider->awaitsPlacing_ = false;
        collider->carried_ = collider->isCarried();
        const Bounds bounds = collider->shape().bounds();
        if (collider->leaf_) {
            tree_.update(collider->leaf_, bounds);
        } else {
            collider->leaf_ = tree_.insert(*collider, bounds);
        }
        // A trigger has no solid; removing it does nothing unless it was solid before.
        collider->isTrigger() ? dynamics_.remove(*collider) : dynamics_.place(*collider);
        if (!std::exchange(collider->awaitsTriggerTest_, true)) toTest_.push_back(collider);
    }
    toPlace_.clear();
}

void Physics::tellImpacts() {
    for (const Impact& impact : dynamics_.impacts()) {
        impact.first->node().notifyCollision({*impact.second, impact.relativeSpeed, impact.point, impact.normal});
        // The normal is flipped so that each listener gets one pointing towards its own side.
        impact.second->node().notifyCollision({*impact.first, impact.relativeSpeed, impact.point, -impact.normal});
    }
}

void Physics::testTriggers() {
    // Impact listeners may have moved colliders since the advance.
    placeMoved();
    for (Collider* collider : toTest_) {
        collider->awaitsTriggerTest_ = false;
        triggers_.test(*collider, tree_);
    }
    toTest_.clear();
    triggers_.tellChanges();
}

}  // namespace blorvik
