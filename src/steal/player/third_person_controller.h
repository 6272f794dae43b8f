#pragma once

#include <vector>

#include "engine/audio/sound.h"
#include "engine/scene/node.h"
#include "engine/storage/settings.h"

namespace blorvik {

class Animator;
struct AnimEvent;
class CharacterController;

/// How fast the steal mode's camera turns, from 0 to 1.
inline const Setting<float> kSensitivity{"Sensitivity", 0};
/// The stored sensitivity; the default one if there is none, or it is outside the scale.
float storedSensitivity();

/// What the steal player asks for in this frame, read from the on-screen controls.
class ThirdPersonInputs : public Component {
public:
    Vec2 move{0};
    Vec2 look{0};
    bool jump = false;
    bool sprint = false;
    bool canmove = true;  ///< While clear, the other fields keep their last values.
    bool analogMovement = false;
    bool cursorLocked = true;
    bool cursorInputForLook = true;

    void MoveInput(Vec2 value) { move = value; }
    void LookInput(Vec2 value) { look = value; }
    void JumpInput(bool value) { jump = value; }
    void SprintInput(bool value) { sprint = value; }

    bool isMoving() const { return lengthSquared(move) >= 1e-10F; }

private:
    void onStart() override { onFocus(true); }
    void onUpdate() override;
    void onFocus(bool focused) override;
    void onDestroy() override;
};

/// Walks, sprints, jumps and swings the bat of the steal player, and turns the point that the camera follows.
/// Lengths are metres, times seconds and angles degrees.
class ThirdPersonController : public Component {
public:
    static constexpr float kLookFactorPerSensitivity = 10;
    /// The least sensitivity that the look takes, since none at all would hold the camera still for good.
    static constexpr float kLeastSensitivity = 0.05F;

    float MoveSpeed = 2;  ///< Replaced at start by the stored speed.
    float SprintSpeed = 5.335F;
    float RotationSmoothTime = 0.12F;
    float SpeedChangeRate = 10;
    Sound LandingAudioClip;
    std::vector<Sound> FootstepAudioClips;
    float FootstepAudioVolume = 0.5F;
    float JumpHeight = 1.2F;
    float Gravity = -15;
    float JumpTimeout = 0.5F;   ///< On the ground, before the next jump.
    float FallTimeout = 0.15F;  ///< In the air, before the falling motion.
    bool Grounded = true;
    float GroundedOffset = -0.14F;
    float GroundedRadius = 0.28F;
    LayerMask GroundLayers = 0;  ///< Must leave out the player's own layer.
    Ref<Node> CameraTarget;      ///< Its rotation is the camera's orbit.
    float TopClamp = 70;
    float BottomClamp = -30;
    float CameraAngleOverride = 0;
    bool LockCameraPosition = false;
    float mousesentitivy = 0;
    float _speed = 0;  ///< Over the ground, right now.
    bool ISAttack = false;
    bool hasDealtDamage = false;  ///< In this swing.

    void Attack();
    void PlayattackSOund() const;

private:
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void onLateUpdate() override;
    void onTriggerStay(Collider& other) override;

    void jumpAndFall();
    void testGround();
    void walk();
    void adjustSpeed(float targetSpeed, float inputMagnitude);
    void setAnimatorBool(const char* name, bool value) const;
    void OnFootstep(AnimEvent event) const;
    void OnLand(AnimEvent event) const;
    void playAtBody(Sound clip) const;

    float _cameraTargetYaw = 0;
    float _cameraTargetPitch = 0;
    float walkedSpeed_ = 0;  ///< What the last step really made good. A push does not count as walking.
    float _animationBlend = 0;
    float _targetRotation = 0;
    float _rotationVelocity = 0;
    float _verticalVelocity = 0;
    float _terminalVelocity = 53;
    float _jumpTimeoutDelta = 0;
    float _fallTimeoutDelta = 0;
    Ref<Animator> _animator;  ///< May be absent.
    Ref<CharacterController> _controller;
    Ref<ThirdPersonInputs> _input;
    Ref<Node> _mainCamera;
};

}  // namespace blorvik
