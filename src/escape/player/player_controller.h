#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/sound.h"
#include "engine/scene/node.h"

namespace blorvik {

class AudioSource;
class CharacterController;
class ClipPlayer;
class GameControll;
class HidePlace;
class Image;
class Inventory;

/// The least and the greatest angle allowed, in degrees.
struct AngleRange {
    float min = 0, max = 0;
};

/// The boy of the escape mode, seen through his own eyes: he looks, walks, crouches, hides, falls and is caught.
/// His node is at the middle of his standing capsule.
class PlayerController : public Component {
public:
    /// The steps of CatchPlayer.
    enum CatchStep : int { kSeized = 1, kHit = 2, kFoundHiding = 3, kPunished = 4 };

    bool isPunishment = false;  ///< Every stand-up counts as a sit-up.
    Ref<GameControll> gameControll;
    Ref<Inventory> inventory;

    float walkSpeed = 3, crouchSpeed = 1.5F;  ///< m/s
    bool locked = false;                      ///< No look, no movement, no buttons.
    bool lockedMovement = false;              ///< Look and unhide only.
    bool canBeCatchen = false;                ///< On the ground.
    bool playerMoving = false;

    float mouseSensetivity = 50;
    Ref<Node> cameraTransform;
    Ref<ClipPlayer> cameraAnimation;
    std::string cameraHitAnimName, cameraIdleAnimName, cameraMoveAnimName;
    AngleRange clampXaxis{-90, 90};  ///< Pitch, up positive.
    AngleRange clampYaxis;           ///< Yaw, only with `clampByY`.
    bool clampByY = false;

    float normalHeight = 1.4F, crouchHeight = 0.8F;
    float cameraNormalOffset = 0.6F, cameraCrouchOffset = -0.1F;
    LayerMask obstacleLayers = kAllLayers;  ///< What he cannot stand up under.
    bool crouch = false;
    Ref<Image> crouchbuttonIcon;
    std::string sitImage, standImage;  ///< Its sprites.

    float legsFixTime = 3;  ///< s
    Sound legBreakSound;
    std::vector<Sound> footSteps;
    std::vector<Sound> countingClips;

    Ref<Node> imageExitHidePlace;
    Ref<HidePlace> hidePlace;  ///< Where he hides now.

    void CatchPlayer(int state, std::string_view camHitName = {});
    void SetCrouch();
    /// 1 on entering a hiding place, anything else on leaving it.
    void Hide(int state);
    void LoadPunishment();
    void FailGame();
    void FootStepPlay();

    /// Takes the controls away and holds him where he is.
    void seize();
    /// Gives them back, with a level gaze.
    void release();
    /// Turns his body and his gaze to a point, smoothly.
    Routine turnTo(Vec3 point, float duration);

private:
    void onCreate() override;
    void onUpdate() override;

    void look();
    void move();
    void checkFall();
    void breakLegs();
    Routine healLegs();
    void setCrouched(bool crouched);
    /// Moves the capsule and the camera a share of the way to the crouched or the standing height.
    void approachPosture(float share);
    float CheckDistance() const;
    void dropItem();
    void countSitUp();

    Ref<CharacterController> characterController;
    Ref<AudioSource> AS;
    float moveSpeed = 0;
    float clampX = 0, clampY = 0;  ///< The pitch and the yaw so far.
    float lerpSpeed = 10;
    bool legBreak = false;  ///< He falls fast enough to be hurt on landing.
    int punishmentCounter = 0;
};

}  // namespace blorvik
