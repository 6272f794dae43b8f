/*
 * Moves a node along a `NavRoute` and keeps the two in step. `isOnMesh()` lands the route again
 * when the mesh or the node's position has changed, and both `setDestination()` and `advance()` go
 * through it first. `advance()` then picks a speed, follows the route with a sidestep around other
 * agents, and writes the result back to the node.
 */
#include "engine/nav/nav_agent.h"

#include "engine/nav/nav_mesh.h"
#include "engine/nav/navigation.h"
#include "engine/scene/node.h"

namespace blorvik {
namespace {

// An agent halts this much (m) inside its stopping distance, so that callers' own distance tests agree it is there.
constexpr float kOverstep = 0.1F;
constexpr float kSidestepRate = 5;  // Share of an overlap with another agent made good per second.

}  // namespace

NavAgent::NavAgent() : route_(std::make_unique<NavRoute>()) {}

NavAgent::~NavAgent() = default;

void NavAgent::onEnable() {
    meshVersion_ = 0;
    navigation().add(*this);
}

void NavAgent::onDisable() {
    clearPath();
    navigation().remove(*this);
}

bool NavAgent::isOnMesh() {
    NavMesh* mesh = isLive() ? navigation().mesh() : nullptr;
    if (!mesh) return false;
    // `placeNode()` records where the agent put its node, so any other position means that
    // something else moved it. Both values are stored before landing, so a failed landing is not
    // tried again until one of them changes.
    if (meshVersion_ != navigation().meshVersion() || node().position() != placedAt_) {
        meshVersion_ = navigation().meshVersion();
        placedAt_ = node().position();
        if (route_->land(*mesh, placedAt_ - Vec3(0, baseOffset, 0))) {
            placeNode();
            // Landing clears the route, so a destination that is still wanted has to be planned
            // again from the new place.
            if (destination_) route_->plan(*mesh, *destination_);
        }
    }
    return route_->hasLanded();
}

bool NavAgent::setDestination(Vec3 point) {
    if (!isOnMesh()) return false;
    // Repeating the same point returns before any planning. True means that the point was
    // accepted; `hasPath()` tells whether a way was found.
    if (destination_ == point) return true;
    destination_ = point;
    pending_ = true;
    route_->plan(*navigation().mesh(), point);
    return true;
}

Vec3 NavAgent::destination() const {
    return destination_.value_or(node().position());
}

void NavAgent::clearPath() {
    destination_.reset();
    route_->clear();
    pending_ = false;
    velocity_ = Vec3(0);
}

float NavAgent::remainingDistance() const {
    return route_->length();
}

void NavAgent::advance(float seconds) {
    pending_ = false;
    const bool canWalk = isOnMesh() && hasPath();
    // Leaves velocity and position alone when no time passes, and keeps `nextSpeed()` from
    // dividing by zero.
    if (canWalk && seconds <= 0) return;
    const Vec3 heading = canWalk ? route_->heading() : Vec3(0);
    const float pace = canWalk ? nextSpeed(heading, seconds) : 0;
    velocity_ = heading * pace;
    if (pace == 0) return;
    route_->follow(*navigation().mesh(), pace * seconds, sidestep(heading) * std::min(1.0F, kSidestepRate * seconds));
    placeNode();
    face(heading, seconds);
}

float NavAgent::nextSpeed(Vec3 heading, float seconds) const {
    // With a stopping distance of 1 m the agent aims to halt 0.9 m before the end.
    const float toGo = remainingDistance() - std::max(0.0F, stoppingDistance - kOverstep);
    if (toGo < 0.001F && stoppingDistance > kOverstep) return 0;
    // A sharp turn costs speed, and a full reversal all of it.
    const float current = (length(velocity_) + dot(velocity_, heading)) / 2;
    const float change = acceleration * seconds;
    const float wanted = std::clamp(stopped ? 0 : speed, current - change, current + change);
    // The root is the highest speed from which braking still stops in time: at 12 m/s² with 0.5 m
    // to go, about 3.5 m/s. The last term keeps one step from overshooting.
    return std::min({wanted, std::sqrt(2 * acceleration * toGo), toGo / seconds});
}

// Only ever across the heading, so that two agents in a doorway brush past instead of blocking each other.
Vec3 NavAgent::sidestep(Vec3 heading) const {
    if (remainingDistance() < radius) return Vec3(0);
    const Vec3 right(heading.z, 0, -heading.x);
    float aside = 0;
    for (const NavAgent* other : navigation().agents()) {
        const Vec3 away = placedAt_ - other->placedAt_;
        const float room = radius + other->radius;
        if (other == this || !other->route_->hasLanded() || length(away) > 2 * room) continue;
        if (dot(away, heading) > room) continue;  // Already behind.
        const float side = dot(away, right);
        // Two radii of 0.4 m need 0.8 m; an agent 0.3 m to one side adds a push of 0.5 m away from
        // it. Agents that meet head-on both take the positive side, which lies on opposite sides
        // for opposite headings, so they part.
        aside += std::max(0.0F, room - std::abs(side)) * (side < -0.01F ? -1.0F : 1.0F);
    }
    return right * aside;
}

void NavAgent::face(Vec3 heading, float seconds) {
    if (turnSpeed <= 0) return;
    node().setRotation(rotateTowards(node().rotation(), lookRotation(heading), turnSpeed * seconds));
}

void NavAgent::placeNode() {
    node().setPosition(route_->position() + Vec3(0, baseOffset, 0));
    placedAt_ = node().position();
}

}  // namespace blorvik
