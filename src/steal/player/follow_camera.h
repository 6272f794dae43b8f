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
    LayerMask obstacleLayers = kAllLayers;

private:
    void onStart() override;
    void onLateUpdate() override;
    float freeDistance() const;
    void place() const;

    float distance_ = 0;
    float backingSpeed_ = 0;
};

}  // namespace blorvik
