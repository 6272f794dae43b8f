/*
 * Sends the mother on errands and brings her back. A laundry or door trip is announced, starts
 * after a short delay and then runs as one routine: walk, wait, second announcement, return to the
 * waypoints. While target_ is set, the trip holds off the patrol, so the ways out of a trip go
 * through releasePatrol(). A call to a noise is a separate routine that leaves target_ alone.
 */
#include "escape/family/mother_trips.h"

#include "engine/audio/audio_source.h"
#include "escape/family/mother.h"
#include "escape/level/delayed_step.h"
#include "escape/quests/quest_manager.h"

namespace blorvik {
namespace {

constexpr float kArrivalDistance = 0.5F;

// Seconds.
constexpr float kWarningTime = 3;
constexpr float kReturnWarningTime = 3.5F;
constexpr float kLaundryIntervalGrowth = 5;

void announce(const Enemy& mother, Sound line, std::string_view message) {
    mother.au->playOnce(line);
    if (mother.quest) mother.quest->InfoMessage(message);
}

}  // namespace

void MotherTrips::runClock() {
    time += deltaTime();
    if (time <= mother_.timetowashroom) return;
    time = 0;
    // The waits grow from 60 s to 65 and then 70. In punishment mode the clock still restarts and
    // the limit still grows, but GoToWashroomSound returns before it plans a trip.
    mother_.timetowashroom += kLaundryIntervalGrowth;
    GoToWashroomSound();
}

void MotherTrips::GoToWashroomSound() {
    if (mother_.isPunishment) return;
    announce(mother_, mother_.goinglaundry, "Mom is going into the laundry room.");
    runLater(mother_, "GoToWashroom", kWarningTime, [this] { GoToWashroom(); });
}

void MotherTrips::announceMainDoor() {
    announce(mother_, mother_.goingmaindoor, "Mom is going to check main door.");
    // Restarting the clock keeps a laundry trip from falling due while she is on her way to the
    // door.
    time = 0;
    runLater(mother_, "GoToMaindoor", kWarningTime, [this] { GoToMaindoor(); });
}

void MotherTrips::GoToWashroom() {
    setOut(Place::Washroom, mother_.washroomPosition->position());
}

void MotherTrips::GoToMaindoor() {
    setOut(Place::Maindoor, mother_.maindoorPosition->position());
}

void MotherTrips::setOut(Place place, Vec3 target) {
    // A new trip replaces the one under way; otherwise two routines would steer the same agent and
    // the older one could release the patrol too early.
    trip_.stop();
    target_ = target;
    mother_.EnemySetDestination(target);
    trip_ = mother_.startRoutine(travel(place, target));
}

// Both parameters are taken by value because the coroutine outlives the call to setOut. The
// distance is tested once a frame, and within 0.5 m she counts as arrived. From there a washroom
// trip lasts 10 + 3.5 = 13.5 s with the default wait, and a door trip 8 + 3.5 = 11.5 s.
Routine MotherTrips::travel(Place place, Vec3 target) {
    while (mother_.distanceTo(target) > kArrivalDistance) {
        if (spotsPlayer()) {
            mother_.EnemySetDestination(mother_.player->node().position());
            releasePatrol();
            co_return;
        }
        co_await nextFrame();
    }
    if (place == Place::Maindoor) time = 0;
    co_await seconds(place == Place::Maindoor ? mother_.waitatmaindoor : mother_.waitinwashroom);
    announce(mother_, mother_.goingkitchen, "Mom is coming back to the kitchen.");
    co_await seconds(kReturnWarningTime);
    ReturnToOriginalPosition();
}

void MotherTrips::ReturnToOriginalPosition() {
    // The next laundry interval counts from her return, not from the moment she set out.
    time = 0;
    releasePatrol();
    mother_.headForWayPoint(1);
}

void MotherTrips::answerCall() {
    // Calls share one routine name, so a newer call ends the older one instead of running beside
    // it.
    mother_.stopRoutines("callmother");
    mother_.startRoutine(callmother(), "callmother");
}

Routine MotherTrips::callmother() {
    mother_.EnemySetDestination(mother_.playerPosition);
    while (mother_.distanceTo(mother_.playerPosition) > kArrivalDistance) {
        if (spotsPlayer()) {
            mother_.EnemySetDestination(mother_.playerPosition);
            co_return;
        }
        co_await nextFrame();
    }
}

// Has a side effect: on success it sets both flags that turn her to the chase, so callers just end
// their own routine.
bool MotherTrips::spotsPlayer() {
    if (!mother_.hasPlayerInSight()) return false;
    mother_.seePlayer = mother_.chasePlayer = true;
    return true;
}

// A trip can be waiting in runLater or already walking, so both have to be stopped. The names must
// match those given to runLater.
void MotherTrips::cancel() {
    mother_.cancelCalls("GoToWashroom");
    mother_.cancelCalls("GoToMaindoor");
    trip_.stop();
    releasePatrol();
}

}  // namespace blorvik
