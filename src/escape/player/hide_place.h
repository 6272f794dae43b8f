#pragma once

#include <string>

#include "engine/audio/sound.h"
#include "engine/scene/component.h"

namespace blorvik {

class PlayerController;

/// A trigger volume in which the mother neither sees nor hears the player.
class HidePlace : public Component {
public:
    Ref<Node> enemyPosition;  ///< Where she stands, and which way she faces, to look inside.
    // What she and the camera play when she finds him here.
    int enemyAnimationState = 1;
    std::string cameraAnimationName;
    Sound hideSound, unhideSound;

    void Interact();
    void ExitHidePlace();

private:
    void onCreate() override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;

    Ref<PlayerController> player;
};

}  // namespace blorvik
