#pragma once

#include <vector>

#include "engine/audio/sound.h"
#include "engine/scene/component.h"

namespace blorvik {

class Animator;
class AudioSource;
class Enemy;
class NavAgent;

/// The baby toddles round its waypoints, and cries for the mother when something is thrown at it.
class Baby : public Component {
public:
    static inline Ref<Baby> instance;

    Ref<Animator> animator;
    std::vector<Ref<Node>> waypoints;
    float stoppingDistance = 1;
    float waitTime = 2;  ///< Seconds at each waypoint.
    std::size_t currentWaypointIndex = 0;
    bool isWaiting = false;
    Ref<AudioSource> au;
    Sound babyCry;
    Ref<Enemy> motherai;

private:
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void onCollisionEnter(const Collision& collision) override;

    void walkToWaypoint();
    Routine waitAtWaypoint();

    Ref<NavAgent> agent;
};

}  // namespace blorvik
