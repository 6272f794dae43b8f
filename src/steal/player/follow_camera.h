#pragma once

#include "engine/scene/node.h"

namespace blorvik {

/// Holds the camera behind a target, looking the way the target does, and nearer where a wall is in between.
/// It must start after whatever turns the target, so that its late update comes second.
class FollowCamera : public Component {
public:
    Ref<Node> camera;
    Ref<Node> target;
    float distance = 7;
    float clearance = 0.25F;  ///< Kept from walls. Less than the player's radius, or a wall at its back goes unseen.
    float maxLift = 0;        ///< Degrees by which it may rise to look over a wall, rather than come nearer.
    float seesBelow = 1.5F;   ///< Metres under the target that must be in sight when it rises.
    LayerMask obstacleLayers = kAllLayers;

private:
    void onStart() override;
    void onLateUpdate() override;
    Quat orbit(float lift) const;
    float freeDistance(float lift) const;
    /// The least that gives it its whole distance and a clear view; 0 if none does.
    float neededLift() const;
    void place() const;

    float distance_ = 0;
    float backingSpeed_ = 0;
    float lift_ = 0;
    float liftingSpeed_ = 0;
};

}  // namespace blorvik
