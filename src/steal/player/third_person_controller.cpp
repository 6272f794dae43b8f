/*
 * Turns the player's controls into motion, camera orbit and bat swings. Each update settles the
 * vertical speed, tests the ground and then moves, so a jump or a fall is judged by the ground
 * test of the frame before. The camera's angles follow in the late update. A swing opens a period
 * in which the first rival touched is struck, and the animator is optional throughout.
 */
#include "steal/player/third_person_controller.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/queries.h"
#include "engine/scene/scene_graph.h"
#include "steal/audio_manager.h"
#include "steal/entitlements.h"
#include "steal/rivals/rival.h"

namespace blorvik {
namespace {

const Setting<int> kFirstTimeOpenSettings{"firstTimeOpenSettings", 0};
constexpr float kDefaultSensitivity = 0.4F;
constexpr float kLookThreshold = 0.01F;
constexpr float kSpeedTolerance = 0.1F;
constexpr float kGroundPressSpeed = -2;  // Keeps the capsule on the ground.
constexpr float kSwingSeconds = 1;
constexpr float kBatKnockBack = 1;
constexpr float kBatKnockUp = 2;
constexpr float kAudibleClipWeight = 0.5F;

float withinOneTurn(float angle) {
    // A single correction, so the angle may be at most one turn outside: 370 becomes 10, and -365
    // becomes -5.
    if (angle < -360) return angle + 360;
    return angle > 360 ? angle - 360 : angle;
}

}  // namespace

float storedSensitivity() {
    const float stored = kSensitivity.get();
    // The existence test matters, since a missing value reads as 0 and would otherwise be raised
    // to the least one. The negated range also catches NaN. So 1.5 gives 0.4, 0.02 gives 0.05, and
    // 0.7 stays.
    if (!kSensitivity.exists() || !(stored >= 0 && stored <= 1)) return kDefaultSensitivity;
    return std::max(stored, ThirdPersonController::kLeastSensitivity);
}

void ThirdPersonInputs::onUpdate() {
    // Frozen controls are not cleared here; whoever freezes them must zero what should not go on.
    if (!canmove) return;
    MoveInput({input().axis("Joystick Move X"), input().axis("Joystick Move Y")});
    if (auto* animator = isMoving() ? node().get<Animator>() : nullptr) animator->setEnabled(true);
    JumpInput(input().held("Jump"));
    SprintInput(input().held("Sprint"));
    if (cursorInputForLook) LookInput({input().axis("Mouse X"), input().axis("Mouse Y")});
}

void ThirdPersonInputs::onFocus(bool /*focused*/) {
    input().lockCursor(cursorLocked);
}

void ThirdPersonInputs::onDestroy() {
    input().lockCursor(false);
}

void ThirdPersonController::onCreate() {
    _mainCamera = findNodeWithTag("MainCamera");
}

void ThirdPersonController::onStart() {
    MoveSpeed = storedPlayerSpeed();
    _cameraTargetYaw = CameraTarget->yaw();
    _controller = node().require<CharacterController>();
    _input = node().require<ThirdPersonInputs>();
    _jumpTimeoutDelta = JumpTimeout;
    _fallTimeoutDelta = FallTimeout;

    _animator = node().get<Animator>();
    if (_animator) {
        _animator->on("OnFootstep", {this, &ThirdPersonController::OnFootstep});
        _animator->on("OnLand", {this, &ThirdPersonController::OnLand});
        _animator->on("PlayattackSOund", {this, [this](AnimEvent) { PlayattackSOund(); }});
    }

    if (kFirstTimeOpenSettings.get() == 0) {
        // A sensitivity that is already stored survives the first run.
        if (!kSensitivity.exists()) kSensitivity.set(kDefaultSensitivity);
        kFirstTimeOpenSettings.set(1);
        settings().flush();
    }
    mousesentitivy = storedSensitivity() * kLookFactorPerSensitivity;
}

void ThirdPersonController::onUpdate() {
    jumpAndFall();
    testGround();
    walk();
}

void ThirdPersonController::jumpAndFall() {
    if (Grounded) {
        _fallTimeoutDelta = FallTimeout;
        setAnimatorBool("Jump", false);
        setAnimatorBool("FreeFall", false);
        // Without this reset, gravity would add up for as long as the player stands. A rising
        // speed is left alone, because the ground test can still succeed just after a jump.
        if (_verticalVelocity < 0) _verticalVelocity = kGroundPressSpeed;
        if (_input->jump && _jumpTimeoutDelta <= 0) {
            // The take-off speed that reaches JumpHeight: 1.2 m with a gravity of -15 gives the
            // root of 36, so 6 m/s. Gravity must be negative.
            _verticalVelocity = std::sqrt(JumpHeight * -2 * Gravity);
            setAnimatorBool("Jump", true);
        }
        if (_jumpTimeoutDelta >= 0) _jumpTimeoutDelta -= deltaTime();
    } else {
        // The wait is rewound in the air, so it runs only from landing.
        _jumpTimeoutDelta = JumpTimeout;
        if (_fallTimeoutDelta >= 0) {
            _fallTimeoutDelta -= deltaTime();
        } else {
            setAnimatorBool("FreeFall", true);
        }
        _input->jump = false;
    }
    if (_verticalVelocity < _terminalVelocity) _verticalVelocity += Gravity * deltaTime();
}

void ThirdPersonController::testGround() {
    // A negative offset raises the sphere: with -0.14 and a radius of 0.28, it reaches from 0.14
    // below the node to 0.42 above it.
    Grounded = overlapsSphere(node().position() - kUp * GroundedOffset, GroundedRadius, GroundLayers);
    setAnimatorBool("Grounded", Grounded);
}

void ThirdPersonController::walk() {
    const bool moving = _input->isMoving();
    // The speed shop can make walking faster than the sprint.
    const float fullSpeed = _input->sprint ? std::max(SprintSpeed, MoveSpeed) : MoveSpeed;
    const float inputMagnitude = _input->analogMovement ? glm::length(_input->move) : 1;
    adjustSpeed(moving ? fullSpeed : 0, inputMagnitude);

    if (moving) {
        // The stick is read relative to the camera. The target is kept after release, so the
        // player slows down along the last heading.
        _targetRotation = yawOf({_input->move.x, 0, _input->move.y}) + _mainCamera->yaw();
        const float yaw =
            smoothDampAngle(node().yaw(), _targetRotation, _rotationVelocity, RotationSmoothTime, deltaTime());
        node().setRotation(euler(0, yaw, 0));
    }
    const Vec3 heading = euler(0, _targetRotation, 0) * kForward;
    // Runs without input too, since gravity acts through the same move. The walk takes the new
    // heading at once, while the body turns towards it smoothly.
    _controller->move((heading * _speed + kUp * _verticalVelocity) * deltaTime());
    // Must be read right after this move, before another one, such as a knockback, can replace the
    // velocity.
    walkedSpeed_ = glm::length(flat(_controller->velocity()));

    if (!_animator) return;
    _animator->setFloat("Speed", _animationBlend);
    _animator->setFloat("MotionSpeed", inputMagnitude);
}

void ThirdPersonController::adjustSpeed(float targetSpeed, float inputMagnitude) {
    const float share = deltaTime() * SpeedChangeRate;
    if (std::abs(walkedSpeed_ - targetSpeed) > kSpeedTolerance) {
        // Starts from the speed really made, so a wall that holds the player back also holds back
        // the speed. The result is rounded to thousandths: 1.23456 becomes 1.235.
        _speed = std::nearbyint(blend(walkedSpeed_, targetSpeed * inputMagnitude, share) * 1000) / 1000;
    } else {
        _speed = targetSpeed;
    }
    _animationBlend = blend(_animationBlend, targetSpeed, share);
    if (_animationBlend < 0.01F) _animationBlend = 0;
}

void ThirdPersonController::onLateUpdate() {
    // The threshold is compared with a squared length, so it stands for a look of 0.1. Look is
    // already a turn per frame and takes no frame time.
    if (lengthSquared(_input->look) >= kLookThreshold && !LockCameraPosition) {
        _cameraTargetYaw += _input->look.x * mousesentitivy;
        _cameraTargetPitch -= _input->look.y * mousesentitivy;
    }
    _cameraTargetYaw = withinOneTurn(_cameraTargetYaw);
    _cameraTargetPitch = std::clamp(withinOneTurn(_cameraTargetPitch), BottomClamp, TopClamp);
    CameraTarget->setRotation(euler(_cameraTargetPitch + CameraAngleOverride, _cameraTargetYaw, 0));
}

void ThirdPersonController::Attack() {
    // A call during a swing is dropped, so it can't reopen the swing for a second hit.
    if (ISAttack) return;
    ISAttack = true;
    hasDealtDamage = false;
    if (_animator) _animator->setTrigger("BatSwing");
    const auto endSwing = [this] { ISAttack = false; };
    callLater("endSwing", kSwingSeconds, endSwing, TimeBase::Real);
}

void ThirdPersonController::onTriggerStay(Collider& other) {
    auto* rival = ISAttack && !hasDealtDamage ? other.node().get<AIPlayer>() : nullptr;
    if (!rival) return;
    // The trigger reports for as long as the two touch; this flag limits a swing to one rival. The
    // source position is fixed now, although TakeHit waits before it pushes.
    hasDealtDamage = true;
    startRoutine(rival->TakeHit(node().position(), kBatKnockBack, kBatKnockUp));
}

void ThirdPersonController::PlayattackSOund() const {
    playSound(&AudioManager::attack);
}

void ThirdPersonController::setAnimatorBool(const char* name, bool value) const {
    if (_animator) _animator->setBool(name, value);
}

void ThirdPersonController::OnFootstep(AnimEvent event) const {
    // Blended clips each send their own events. With weights of 0.7 and 0.3, only the first is
    // heard.
    if (event.weight > kAudibleClipWeight && !FootstepAudioClips.empty()) playAtBody(randomElement(FootstepAudioClips));
}

void ThirdPersonController::OnLand(AnimEvent event) const {
    if (event.weight > kAudibleClipWeight) playAtBody(LandingAudioClip);
}

void ThirdPersonController::playAtBody(Sound clip) const {
    playSoundAt(clip, node().toWorld(_controller->center()), FootstepAudioVolume);
}

}  // namespace blorvik
