#pragma once

#include "support/harness.h"
#include "support/stocked_base.h"

namespace blorvik {

class BlorvikCharacter;

/// Plays the steal scene as a player does: by touches alone. It holds nothing of the scene, so it outlives restarts.
class StealPlay {
public:
    explicit StealPlay(Harness& game) : game_(game) {}

    /// Starts the scene and waits until its ads are loaded. The rivals stay out of it.
    void start();
    void startWithRivals();

    Node& player() const;
    /// What the player carries, or null.
    BlorvikCharacter* carried() const;
    /// What stands in a slot of the player's base, or null.
    BlorvikCharacter* inSlot(int index) const;
    /// The creature on the avenue that is nearest to the player.
    BlorvikCharacter& nearestOnAvenue() const;

    /// Steers the joystick along the navigation mesh until `done` holds, and lets go. `goal` is asked every frame.
    /// False if `timeout` seconds pass first. While a panel covers the joystick, nothing moves.
    [[nodiscard]] bool walkUntil(const std::function<Vec3()>& goal, const std::function<bool()>& done,
                                 float timeout = 40);
    /// Each ends standing still.
    [[nodiscard]] bool walkTo(Vec3 point, float within = 0.5F, float timeout = 40);
    /// Follows the node if it moves.
    [[nodiscard]] bool walkTo(Node& target, float within = 0.5F, float timeout = 40);
    /// To where the player started, inside the gate.
    [[nodiscard]] bool walkHome();
    /// Walks up to the creature and taps "Steal". False unless it is then carried.
    [[nodiscard]] bool steal(BlorvikCharacter& creature);
    /// Drags the look pad until the camera has that yaw.
    void turnCameraTo(float yaw);

private:
    Harness& game_;
};

}  // namespace blorvik
