#pragma once

#include <optional>

#include "engine/core/math.h"
#include "engine/scene/routine.h"

namespace blorvik {

class Enemy;

/// The mother's errands: to the laundry room by the clock, to the main door for the bell, and to wherever she is
/// called. Each ends early when she sees the player.
class MotherTrips {
public:
    explicit MotherTrips(Enemy& mother) : mother_(mother) {}

    void runClock();
    void announceMainDoor();
    void answerCall();

    /// Where a trip that holds off the patrol leads.
    const std::optional<Vec3>& target() const { return target_; }
    void releasePatrol() { target_.reset(); }
    /// Drops every trip, announced or under way.
    void cancel();

private:
    enum class Place { Washroom, Maindoor };

    void GoToWashroomSound();
    void GoToWashroom();
    void GoToMaindoor();
    void setOut(Place place, Vec3 target);
    Routine travel(Place place, Vec3 target);
    void ReturnToOriginalPosition();
    Routine callmother();
    /// Starts the chase if she sees the player.
    bool spotsPlayer();

    Enemy& mother_;
    std::optional<Vec3> target_;
    RoutineHandle trip_;
    float time = 0;  ///< Seconds on the trip clock.
};

}  // namespace blorvik
