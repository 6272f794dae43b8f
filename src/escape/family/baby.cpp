/*
 * Walks the baby from waypoint to waypoint with a pause at each, in a loop of `onUpdate`,
 * `waitAtWaypoint` and `walkToWaypoint`. `isWaiting` keeps a single pause running at a time. A hit
 * by something tagged "Interact" makes it cry and calls the mother.
 */
#include "escape/family/baby.h"

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/nav/nav_agent.h"
#include "escape/family/mother.h"

namespace blorvik {
namespace {

constexpr float kTurnRate = 5;

}  // namespace

void Baby::onCreate() {
    if (!instance) instance = this;
}

void Baby::onStart() {
    agent = node().require<NavAgent>();
    walkToWaypoint();
}

void Baby::onUpdate() {
    if (isWaiting || waypoints.empty()) return;
    // While the path is still being worked out, the remaining distance says nothing about arrival.
    if (!agent->isPathPending() && agent->remainingDistance() <= stoppingDistance) startRoutine(waitAtWaypoint());
}

void Baby::walkToWaypoint() {
    if (waypoints.empty()) return;
    const Vec3 target = waypoints[currentWaypointIndex]->position();
    agent->setDestination(target);
    animator->setTrigger("readyToRun");
    animator->setBool("isWalk", true);
    node().setRotation(
        blend(node().rotation(), lookRotation(flat(target - node().position())), deltaTime() * kTurnRate));
}

Routine Baby::waitAtWaypoint() {
    isWaiting = true;
    animator->setBool("isWalk", false);
    co_await seconds(waitTime);
    // Wraps round: with 3 waypoints, index 2 is followed by 0.
    currentWaypointIndex = (currentWaypointIndex + 1) % waypoints.size();
    walkToWaypoint();
    isWaiting = false;
}

void Baby::onCollisionEnter(const Collision& collision) {
    if (!collision.other.node().hasTag("Interact") || au->isPlaying()) return;
    au->playOnce(babyCry);
    animator->play("Cry");
    // The mother is given the baby's place, not the player's, and it must be set before the call.
    motherai->playerPosition = node().position();
    motherai->CallMotherOnHit();
}

}  // namespace blorvik
