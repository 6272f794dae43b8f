#pragma once

#include <vector>

#include "engine/anim/tween.h"
#include "engine/audio/sound.h"
#include "engine/scene/component.h"
#include "engine/storage/settings.h"

// The toys that one interstitial unlocks for good.
namespace blorvik {

class Animator;
class AudioSource;
class NavAgent;
class ParticleEmitter;

inline const Setting<int> kCleanerUnlocked{"vacuumerobotcleaner", 0};
inline const Setting<int> kPunchingBagUnlocked{"punchingbag", 0};
inline const Setting<int> kLaserUnlocked{"laserlight", 0};

/// Drives its route once each time it is started.
class RobotCleaner : public Component {
public:
    static inline Ref<RobotCleaner> instance;

    Ref<NavAgent> agent;
    std::vector<Ref<Node>> waypoints;
    float stoppingDistance = 1;
    float waitTime = 2;      ///< Seconds at each waypoint.
    Ref<Animator> animator;  ///< Enabled only while it drives.
    Ref<AudioSource> au;
    Sound vacumcleanerSound, vacumcleaneroffSound;
    Ref<Node> roboticParticels;  ///< Draws the eye until the first start.
    int currentWaypointIndex = 0;
    bool startMoving = false;

    /// Offers the unlock instead while the cleaner is locked.
    void StartMovingObject();
    void StopMoving();
    void Get_RobotCleaner();
    void Cross_RobotCleaner();

private:
    void onCreate() override;
    Routine driveRoute();

    RoutineHandle route_;
};

/// A boxing glove that shoots out on a stretching arm. Its node is hidden between punches.
class Punching : public Component {
public:
    Ref<Node> BoxStretch;
    Ref<ParticleEmitter> PunchParticles;

    void Attack();

private:
    void land();
    void withdraw();

    Sequence stretch_;
};

/// Swings when the player punches it, or when something hits it.
class MousePunchingBag : public Component {
public:
    static inline Ref<MousePunchingBag> instance;

    Ref<Animator> animator;  ///< With the states "PunchingBag1" and "PunchingBag2".
    Ref<AudioSource> au;
    Sound punchingSound;
    Ref<Punching> punchingScripts;

    /// Offers the unlock instead while the bag is locked.
    void StartPunchingBag();
    void Punch();
    void Get_PunchingBag();
    void Cross_PunchingBag();

private:
    void onCreate() override;
    void onCollisionEnter(const Collision& collision) override;
    void swing();
};

/// The laser pointer's beam, and its unlock.
class LaserLightParticles : public Component {
public:
    static inline Ref<LaserLightParticles> instance;

    Ref<Node> laserParticle;  ///< The beam.

    /// Offers the unlock instead while the laser is locked.
    void StartLaserLight();
    void OnLaserLight();
    void OffLaserLight();
    void Get_LaserLight();
    void Cross_LaserLight();

private:
    void onCreate() override;
};

}  // namespace blorvik
