#pragma once

#include <memory>

#include "engine/physics/collider.h"

namespace blorvik {

class NavMesh;
class NavRoute;

/// Walks its node over the navigation mesh and turns it the way it goes. It lands on the mesh when it is enabled and
/// whenever something else moves the node; switching it off forgets the destination.
class NavAgent : public Mover {
public:
    float speed = 3.5F;       ///< m/s
    float acceleration = 12;  ///< m/s², also for braking
    float turnSpeed = 540;    ///< Degrees per second; 0 leaves the rotation alone.
    float stoppingDistance = 0;
    float radius = 0.4F;   ///< Agents step aside for each other.
    float baseOffset = 0;  ///< Height of the node above the mesh.
    bool stopped = false;  ///< Brakes and waits, keeping its path.

    NavAgent();
    ~NavAgent() override;

    /// Heads for the point, or as close to it as the mesh allows. Cheap enough for every frame. False, changing
    /// nothing, while the agent is off or not on the mesh.
    bool setDestination(Vec3 point);
    /// As it was asked for; the agent's own position while it has none.
    Vec3 destination() const;
    /// Forgets the destination and stands still.
    void clearPath();

    /// Enabled, with mesh under it.
    bool isOnMesh();
    /// From a new destination until the agent next moves, later in the frame.
    bool isPathPending() const { return pending_; }
    /// It has a way planned and has not reached its very end.
    bool hasPath() const { return remainingDistance() > 0; }
    /// Along the path; 0 without one.
    float remainingDistance() const;
    /// No path is pending and the end is within the stopping distance.
    bool hasArrived() const { return !pending_ && remainingDistance() <= stoppingDistance; }
    Vec3 velocity() const { return velocity_; }

private:
    friend class Navigation;

    void onEnable() override;
    void onDisable() override;

    void advance(float seconds);
    float nextSpeed(Vec3 heading, float seconds) const;
    Vec3 sidestep(Vec3 heading) const;
    void face(Vec3 heading, float seconds);
    void placeNode();

    std::unique_ptr<NavRoute> route_;
    std::optional<Vec3> destination_;
    Vec3 placedAt_{0};     ///< Where the agent left its node.
    int meshVersion_ = 0;  ///< Of the mesh it landed on; 0 until then.
    Vec3 velocity_{0};
    bool pending_ = false;
};

}  // namespace blorvik
