#pragma once

#include <functional>
#include <string_view>

#include "support/harness.h"

namespace blorvik {

class PlayerController;

/// Plays the escape mode's first-person game with two fingers, one on the stick and one on the look pad. It closes
/// the ad breaks that come up. A move that cannot be made throws, and says where the player stands.
class FirstPerson {
public:
    /// Thrown out of any move when a parent has caught the player.
    struct Caught {};

    explicit FirstPerson(Harness& game) : game_(game) {}

    /// From the moment that the level is asked for: skips the intro and the rating, if they come.
    void getToPlay();

    PlayerController& player() const;
    Vec3 feet() const;

    void wait(float seconds);
    void lookAt(Vec3 point);
    /// Along the navigation mesh, opening the doors on the way.
    void walkTo(Vec3 point);
    /// In a straight line, until within `tolerance` metres of the point on the plan.
    void stepTo(Vec3 point, float tolerance = 0.2F);
    /// Walks to where the thing is within reach, and looks at it.
    void approach(Node& thing);
    /// Approaches and taps the use button.
    void use(Node& thing);
    void use(std::string_view name) { use(game_.node(name)); }
    /// Moves the player without walking, for a test that is not about the way there.
    void teleport(Vec3 floor);
    /// Teleports to where `approach` would walk.
    void teleportTo(Node& thing);

    /// Asked every metre or so of a walk where to head for now, e.g. away from the mother. Unset, it is the goal.
    std::function<Vec3(Vec3 goal)> steer;

private:
    void step();
    /// Drags towards a heading for the next frame; true once he faces it.
    bool turn(Vec3 direction);
    /// These two are false when something is in the way.
    bool tryStepTo(Vec3 point, float tolerance = 0.2F);
    bool crossDoorway(int index);
    Vec3 standpointFor(Node& thing) const;
    [[noreturn]] void fail(std::string_view what) const;

    Harness& game_;
};

}  // namespace blorvik
