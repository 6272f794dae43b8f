#pragma once

#include "engine/scene/component.h"

namespace blorvik {

class BlorvikCharacter;
class Collider;
class MeshRenderer;

/// Shows a creature off as the player comes near: it turns to be seen and tells more of itself, and it cheers when it
/// has been carried home. Far ones stay plain, since a base full of labels could not be read, and a shadow for every
/// creature would double the draws.
class ShowOff : public Component {
public:
    Ref<BlorvikCharacter> creature;
    Ref<Collider> trigger;  ///< Off while it is carried or walks.
    Ref<Node> turntable;
    Ref<MeshRenderer> renderer;
    float bestSide = 0;  ///< Degrees from head-on.

private:
    void onLateUpdate() override;
    /// Without a camera, it turns straight again. Returns whether it turned.
    bool turnTo(const Node* camera);
    /// Returns whether any label shows.
    bool showLabels(const Node* camera, float distance) const;
    void cheer();

    float yaw_ = 0;
    bool wasCarried_ = false;
    bool resting_ = false;  ///< Straight, with no label, and out of notice.
};

}  // namespace blorvik
