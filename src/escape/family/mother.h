#pragma once

#include <vector>

#include "escape/family/mother_catch.h"
#include "escape/family/mother_doors.h"
#include "escape/family/mother_trips.h"
#include "escape/player/player_controller.h"

namespace blorvik {

class Animator;
class NavAgent;
class QuestManager;

/// The mother. She patrols, listens, chases what she sees and searches where she lost it; her trips, her doors and
/// her catch are the work of three collaborators. Her node, her waypoints and the player's node are all equally high
/// above the floor.
class Enemy : public Component {
public:
    bool isPunishment = false;  ///< No laundry trips.
    Ref<PlayerController> player;
    Ref<Node> head;  ///< The sight angle starts here, and the door ray 1 m below.
    Ref<QuestManager> quest;

    float walkSpeed = 2;  ///< m/s
    float seeDistance = 10;
    AngleRange enemyFOV{0, 70};
    float closeDistance = 4;  ///< She hears steps within this.
    float catchDistance = 1.5F;
    bool seePlayer = false;

    // Seconds.
    float lostTime = 2;          ///< She keeps following after losing sight.
    float patrolTime = 3;        ///< At a waypoint or a searched point.
    float wayPointWaitTime = 2;  ///< At a hiding place.
    float waitinwashroom = 10, waitatmaindoor = 8;
    float timetowashroom = 60;  ///< Until the next laundry trip.

    std::vector<Ref<Node>> wayPoints;  ///< The first is never chosen; a trip ends at the second.
    Ref<Node> washroomPosition, maindoorPosition;
    Vec3 playerPosition{0};  ///< Where CallMotherOnHit sends her.
    LayerMask doorsLayer = 0;

    Ref<AudioSource> au;  ///< Her voice.
    Sound goinglaundry, goingmaindoor, goingkitchen;
    Sound catchOpeningClip, sneakingClip, airClip, itoldClip, catchSound, hitSound;
    std::vector<Sound> footSteps;

    /// Frees her of whatever she was doing, and sends her back on patrol.
    void RestartEnemyStats();
    /// She saw the player hide, and will look there.
    void SendHidePlace();
    void DoorBell_Check();
    void CallMotherOnHit();
    /// A noise: she goes to look, unless she sees the player.
    void CallEnemy(Vec3 position);
    void ResetSearchStates();
    void EnemySetDestination(Vec3 position);

    bool PlayerRaycast() const;
    bool PlayerFOV() const;

    // Events of her clips.
    void FootStepPlay();
    void PlayAnimationSound();

private:
    friend class MotherCatch;
    friend class MotherTrips;

    enum class SearchState { None, AtPoint, AtHidePlace };
    static constexpr int kNoWayPoint = -1;

    void onCreate() override;
    void onUpdate() override;
    void onCollisionEnter(const Collision& collision) override;

    bool hasPlayerInSight() const;
    bool hearsPlayer() const;
    float distanceTo(Vec3 point) const;

    void SearchPlayer();
    void CheckLastPoint();
    void PatrolWayPoints();
    void CheckHidePlace();
    void headForWayPoint(int index);
    void resumeTrip(Vec3 target);
    Routine waitLost();
    Routine waitPatrol(SearchState state);
    Routine waitAtHidePlace(Ref<HidePlace> place);

    Ref<NavAgent> agent;
    Ref<Animator> animator;
    Ref<AudioSource> AS;  ///< Her feet.

    bool chasePlayer = false;   ///< She follows the player's live position.
    bool searchPlayer = false;  ///< She has lost sight of him.
    SearchState searchState = SearchState::None;
    Ref<HidePlace> playerHidePlace;
    int wpID = kNoWayPoint;
    Vec3 lastSawPoint{0};  ///< The point to search; zero for none.
    RoutineHandle wayPointWait_;

    MotherTrips trips_{*this};
    MotherDoors doors_{*this};
    MotherCatch catch_{*this};
};

/// Turns a character's head to a node.
class IKControl : public Component {
public:
    bool ikActive = false;
    Ref<Node> lookObj;  ///< On the mother, the player.

private:
    void onStart() override;
    void onUpdate() override;

    Ref<Animator> animator;
};

}  // namespace blorvik
