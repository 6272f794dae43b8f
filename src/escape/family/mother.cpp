/*
 * Drives the mother by a few shared flags and points that the steps of `onUpdate` read and change
 * in turn. Sight starts a chase; a lost player or a noise leaves `lastSawPoint`, which she walks
 * to and searches; a known hiding place is visited and checked; otherwise she follows a trip or
 * wanders between waypoints. Waits are routines that reset the state when they end. `trips_`,
 * `catch_` and `doors_` handle errands, catching and doors, and movement mostly goes through
 * `EnemySetDestination`.
 */
#include "escape/family/mother.h"

#include "engine/anim/animator.h"
#include "engine/nav/nav_agent.h"
#include "engine/nav/queries.h"
#include "engine/physics/queries.h"
#include "escape/player/footsteps.h"
#include "escape/player/hide_place.h"

namespace blorvik {
namespace {

// The origin stands for "no point", so `lastSawPoint` needs no separate flag.
constexpr Vec3 kNoPoint{0};
constexpr float kSearchReach = 2;  ///< She looks around from this near a point.

Vec3 ontoMesh(Vec3 point, float radius) {
    // With no mesh within `radius`, the point is kept as it is.
    return nearestNavPoint(point, radius).value_or(point);
}

}  // namespace

void Enemy::onCreate() {
    agent = node().require<NavAgent>();
    animator = node().require<Animator>();
    AS = node().require<AudioSource>();
    agent->speed = walkSpeed;
}

void Enemy::onUpdate() {
    // Comes first, because the steps below choose between chase, search and patrol by the flags
    // that it sets.
    SearchPlayer();
    catch_.CatchingPlayer();
    CheckLastPoint();
    PatrolWayPoints();
    CheckHidePlace();
    trips_.runClock();
    doors_.CheckAndOpenDoor();
    const float magnit = agent->isEnabled() ? glm::length(agent->velocity()) : 0;
    animator->setFloat("Magnitude", magnit);
}

void Enemy::RestartEnemyStats() {
    // A wait left running would later change the flags that are reset below.
    stopAllRoutines();
    trips_.cancel();
    catch_.reset();
    seePlayer = chasePlayer = false;
    playerHidePlace = nullptr;
    lastSawPoint = kNoPoint;
    ResetSearchStates();
    agent->stopped = false;
    agent->setEnabled(true);
    if (auto* gaze = node().get<IKControl>()) gaze->ikActive = false;
}

void Enemy::ResetSearchStates() {
    searchState = SearchState::None;
    // Without a waypoint, `PatrolWayPoints` is free to choose a new one.
    wpID = kNoWayPoint;
    searchPlayer = false;
    animator->setBool("Patrol", false);
}

void Enemy::EnemySetDestination(Vec3 position) {
    // While the agent is off, as at a hiding place, requests to move are dropped.
    if (!agent->isEnabled()) return;
    animator->setBool("Patrol", false);
    agent->setDestination(position);
}

float Enemy::distanceTo(Vec3 point) const {
    return glm::distance(node().position(), point);
}

// Senses

bool Enemy::PlayerRaycast() const {
    const auto hit = raycast(node().position(), player->node().position() - node().position(), seeDistance);
    // The ray must hit the player or a part of him; anything else that it hits blocks the view.
    return hit && hit->collider->node().isInside(player->node());
}

bool Enemy::PlayerFOV() const {
    const float angle = angleBetween(head->forward(), player->node().position() - head->position());
    return enemyFOV.min <= angle && angle <= enemyFOV.max;
}

bool Enemy::hasPlayerInSight() const {
    return !player->hidePlace && PlayerFOV() && PlayerRaycast();
}

bool Enemy::hearsPlayer() const {
    // Crouching halves her hearing: a `closeDistance` of 4 m becomes 2 m. A player who stands
    // still is not heard at all.
    const float reach = player->crouch ? closeDistance / 2 : closeDistance;
    return !player->hidePlace && player->playerMoving && distanceTo(player->node().position()) <= reach &&
           PlayerRaycast();
}

void Enemy::SearchPlayer() {
    // Hearing only marks a point for `CheckLastPoint`; it does not start a chase.
    if (!seePlayer && hearsPlayer()) lastSawPoint = ontoMesh(player->node().position(), 1);

    if (hasPlayerInSight()) {
        seePlayer = chasePlayer = true;
        ResetSearchStates();
        trips_.releasePatrol();
    } else if (seePlayer && !searchPlayer) {
        // `chasePlayer` stays true for `lostTime`, so she still heads for his real position after
        // losing sight of him. `waitLost` then marks where he is and ends the chase.
        // `searchPlayer` holds back the wandering until the search is over.
        seePlayer = false;
        searchPlayer = true;
        startRoutine(waitLost());
    }
    if (seePlayer || chasePlayer) EnemySetDestination(player->node().position());
}

Routine Enemy::waitLost() {
    co_await seconds(lostTime);
    lastSawPoint = ontoMesh(player->node().position(), 1);
    chasePlayer = false;
}

// Searching

void Enemy::CheckLastPoint() {
    if (seePlayer || lastSawPoint == kNoPoint || searchState != SearchState::None) return;
    // A point that she cannot get near, such as one behind the locked gate, is searched from as near as she gets.
    const bool getsNoNearer = agent->isEnabled() && agent->hasArrived() &&
                              glm::distance(agent->destination(), lastSawPoint) < agent->stoppingDistance;
    // `getsNoNearer` had to be worked out before this, because the new destination replaces the
    // one that it was judged by.
    lastSawPoint = ontoMesh(lastSawPoint, 1.5F);
    EnemySetDestination(lastSawPoint);
    // She starts searching within 2 m of the point. If a gate stops her 5 m away, she does so once
    // the agent has arrived as near as it can.
    if (distanceTo(lastSawPoint) > kSearchReach && !getsNoNearer) return;

    // Her own position as destination makes her stop.
    EnemySetDestination(node().position());
    lastSawPoint = kNoPoint;
    searchState = SearchState::AtPoint;
    animator->setBool("Patrol", true);
    startRoutine(waitPatrol(SearchState::AtPoint));
}

void Enemy::SendHidePlace() {
    // Otherwise `CheckLastPoint` would compete with the hiding place for her destination.
    lastSawPoint = kNoPoint;
    playerHidePlace = player->hidePlace;
}

void Enemy::CheckHidePlace() {
    if (!playerHidePlace || searchState == SearchState::AtHidePlace || !agent->isEnabled()) return;
    // The visit is dropped if he has left the place or she sees him.
    if (player->hidePlace != playerHidePlace || seePlayer) {
        playerHidePlace = nullptr;
        return;
    }
    const Node& post = *playerHidePlace->enemyPosition;
    EnemySetDestination(post.position());
    if (distanceTo(post.position()) > agent->stoppingDistance) return;

    searchState = SearchState::AtHidePlace;
    node().setRotation(post.rotation());
    // Keeps her standing as the post is turned; `waitAtHidePlace` turns the agent on again if he
    // is no longer there.
    agent->setEnabled(false);
    startRoutine(waitAtHidePlace(playerHidePlace));
}

Routine Enemy::waitAtHidePlace(Ref<HidePlace> place) {
    co_await seconds(wayPointWaitTime);
    if (catch_.hasPlayer()) co_return;  // He ran out into her arms.
    // Compared with the place that the wait began with, so slipping into another one in the
    // meantime counts as gone.
    if (player->hidePlace == place) {
        catch_.dragOutOf(*place);
    } else {
        agent->setEnabled(true);
        playerHidePlace = nullptr;
    }
}

// Patrol

void Enemy::PatrolWayPoints() {
    // A trip takes precedence over the waypoints.
    if (trips_.target()) {
        resumeTrip(*trips_.target());
        return;
    }
    const int count = static_cast<int>(wayPoints.size());
    if (count < 2) return;
    if (!seePlayer && !searchPlayer && wpID == kNoWayPoint) headForWayPoint(randomInt(1, count));

    // A wait already under way must not be started again in each frame that she stands there.
    if (wpID == kNoWayPoint || wayPointWait_) return;
    if (distanceTo(wayPoints[static_cast<std::size_t>(wpID)]->position()) <= agent->stoppingDistance) {
        EnemySetDestination(node().position());
        wayPointWait_ = startRoutine(waitPatrol(SearchState::None));
    }
}

void Enemy::headForWayPoint(int index) {
    // A refused index leaves `wpID` unset, so the next frame draws again.
    if (index >= std::ssize(wayPoints)) return;
    wpID = index;
    // The old wait would otherwise end during the new walk and clear `wpID`.
    wayPointWait_.stop();
    EnemySetDestination(wayPoints[static_cast<std::size_t>(index)]->position());
}

/// After a noise has drawn her off a trip, she takes it up again.
void Enemy::resumeTrip(Vec3 target) {
    // She is not called away while she looks around a point. Comparing destinations avoids setting
    // the same one anew in every frame.
    const bool idle = agent->hasArrived() && searchState != SearchState::AtPoint;
    if (idle && agent->destination() != target) EnemySetDestination(target);
}

Routine Enemy::waitPatrol(SearchState state) {
    co_await seconds(patrolTime);
    if (state == SearchState::AtPoint) lastSawPoint = kNoPoint;
    ResetSearchStates();
}

// Noises

void Enemy::onCollisionEnter(const Collision& collision) {
    if (!collision.other.node().hasTag("Interact")) return;
    // Set before the call, as `Baby` does with its own position.
    playerPosition = player->node().position();
    CallMotherOnHit();
}

void Enemy::CallMotherOnHit() {
    trips_.answerCall();
}

void Enemy::CallEnemy(Vec3 position) {
    // A noise does not distract her from a player in sight.
    if (seePlayer) return;
    lastSawPoint = ontoMesh(position, 1);
    // Lets `CheckLastPoint` take up the new point even if she was searching another.
    searchState = SearchState::None;
}

void Enemy::DoorBell_Check() {
    trips_.announceMainDoor();
}

// Clip events

void Enemy::FootStepPlay() {
    playFootstep(*AS, footSteps);
}

void Enemy::PlayAnimationSound() {
    au->playOnce(hitSound);
    // The clip's hit is also the moment when the player is punished, so the sound and the outcome
    // coincide.
    player->CatchPlayer(PlayerController::kPunished);
}

void IKControl::onStart() {
    animator = node().require<Animator>();
    // On a node without an `Enemy`, `lookObj` keeps what it was given.
    if (const Enemy* mother = node().get<Enemy>()) lookObj = mother->player->node();
}

void IKControl::onUpdate() {
    if (ikActive && lookObj) animator->lookAt(lookObj->position());
}

}  // namespace blorvik
