/*
 * Moves the boy by the player's input and holds him when he is caught. A frame goes through
 * looking, leaving a hiding place, walking, falling, posture and dropping, in that order. `locked`
 * stops all of it, while `lockedMovement` still lets him look and leave a hiding place. A catch
 * sets the first and a broken leg the second; release clears both for a respawn. In a punishment
 * scene the crouch button also counts sit-ups, and the last one leads to the hub's fail panel.
 */
#include "escape/player/player_controller.h"

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/queries.h"
#include "engine/scene/scenes.h"
#include "engine/scene/shown.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "escape/family/mother.h"
#include "escape/items/inventory.h"
#include "escape/level/delayed_step.h"
#include "escape/level/escape_hub.h"
#include "escape/level/level_controller.h"
#include "escape/player/footsteps.h"
#include "escape/player/hide_place.h"
#include "escape/punishment/punishment.h"

namespace blorvik {
namespace {

// m/s
constexpr float kMovingSpeed = 0.5F;
constexpr float kHardFallSpeed = 7;
constexpr float kLoudestSpeed = 6;

constexpr float kHeadroomReach = 10;
// Stands for no ceiling at all. It must exceed the standing height, or he could not rise in the
// open.
constexpr float kOpenHeadroom = 3;

}  // namespace

void PlayerController::onCreate() {
    AS = node().require<AudioSource>();
    inventory = node().get<Inventory>();
    characterController = node().require<CharacterController>();
    clampX = 0;
    moveSpeed = walkSpeed;
    setShown(imageExitHidePlace, false);
}

void PlayerController::onUpdate() {
    // Comes before the test of the lock, so that it is also kept up to date while he is held.
    canBeCatchen = characterController->isGrounded();
    if (locked) return;

    look();
    if (hidePlace && input().pressed("Unhide")) hidePlace->ExitHidePlace();
    if (lockedMovement) return;

    move();
    checkFall();
    // checkFall may just have broken his legs and put him down, so the rest of the frame is
    // skipped.
    if (lockedMovement) return;
    approachPosture(deltaTime() * lerpSpeed);
    if (characterController->isGrounded() && input().pressed("Crouch")) SetCrouch();
    if (input().pressed("Drop")) dropItem();
}

// Looking and walking

void PlayerController::look() {
    // At the default sensitivity of 50, an axis value of 1 turns by 100 degrees a second, or 2
    // degrees in a frame of 20 ms.
    const float degreesPerUnit = mouseSensetivity * 2 * deltaTime();
    clampX = std::clamp(clampX + input().axis("Mouse Y") * degreesPerUnit, clampXaxis.min, clampXaxis.max);
    // `clampX` counts upwards as positive and the rotation downwards, hence the sign.
    cameraTransform->setLocalRotation(euler(-clampX, 0, 0));

    const float yawStep = input().axis("Mouse X") * degreesPerUnit;
    clampY += yawStep;
    // Within the limits the step is added to the node's present yaw. Beyond them the facing is set
    // outright: with a maximum of 60, a step of 5 from 58 gives 63 and is put back to 60.
    if (clampByY && (clampY < clampYaxis.min || clampY > clampYaxis.max)) {
        clampY = std::clamp(clampY, clampYaxis.min, clampYaxis.max);
        node().setRotation(euler(0, clampY, 0));
    } else if (yawStep != 0) {
        node().setRotation(euler(0, node().yaw() + yawStep, 0));
    }
}

Routine PlayerController::turnTo(Vec3 point, float duration) {
    const Quat fromFacing = node().rotation();
    const Quat toFacing = lookRotation(flat(point - node().position()));
    const float fromPitch = clampX;
    // A point level with the camera lies 90 degrees from up and gives a pitch of 0; one straight
    // above gives 90.
    const float toPitch = 90 - angleBetween(kUp, point - cameraTransform->position());
    for (float elapsed = 0;; elapsed += deltaTime()) {
        // A duration of 0 gives 1 at once, so nothing is divided by zero and the turn is done in
        // the first pass.
        const float progress = elapsed < duration ? elapsed / duration : 1;
        node().setRotation(blend(fromFacing, toFacing, progress));
        // Kept in step with the camera, so that look goes on from the new pitch instead of jumping
        // back to the old one.
        clampX = blend(fromPitch, toPitch, progress);
        cameraTransform->setLocalRotation(euler(-clampX, 0, 0));
        if (progress >= 1) break;
        co_await nextFrame();
    }
}

void PlayerController::move() {
    const Vec3 wish = node().forward() * input().axis("Vertical") + node().right() * input().axis("Horizontal");
    characterController->walk(wish * moveSpeed);

    playerMoving = glm::length(characterController->velocity()) > kMovingSpeed;
    cameraAnimation->play(playerMoving ? cameraMoveAnimName : cameraIdleAnimName);
    // The camera's sway follows the pace: a `moveSpeed` of 4 plays the clip at its normal speed, 2
    // at half.
    cameraAnimation->speed = playerMoving ? moveSpeed * 0.25F : 1;
}

void PlayerController::FootStepPlay() {
    // Half volume at 3 m/s and full from 6, so a slower gait sounds quieter.
    AS->volume = clamp01(moveSpeed / kLoudestSpeed);
    playFootstep(*AS, footSteps);
}

// Falling

void PlayerController::checkFall() {
    if (!characterController->isGrounded()) {
        // Remembers a fast fall until he lands, when the speed itself may be gone. Landing clears
        // the flag, so one fall breaks his legs once.
        legBreak |= characterController->velocity().y <= -kHardFallSpeed;
    } else if (std::exchange(legBreak, false)) {
        breakLegs();
    }
}

void PlayerController::breakLegs() {
    gameControll->ScreenBlood(1);
    lockedMovement = true;
    setCrouched(true);
    // The full share puts him down at once, because onUpdate does not reach the gradual approach
    // while movement is locked.
    approachPosture(1);
    cameraAnimation->play(cameraIdleAnimName);
    AS->playOnce(legBreakSound);
    startRoutine(healLegs());
}

Routine PlayerController::healLegs() {
    co_await seconds(legsFixTime);
    // He is still crouched at this point; rising is left to the crouch button.
    lockedMovement = false;
    gameControll->ScreenBlood(0);
}

// Crouching

void PlayerController::SetCrouch() {
    if (!crouch) {
        setCrouched(true);
    } else if (CheckDistance() > normalHeight) {
        setCrouched(false);
        // Counted on rising, so that one sit-up takes a full way down and up.
        if (isPunishment) countSitUp();
    }
}

void PlayerController::setCrouched(bool crouched) {
    crouch = crouched;
    moveSpeed = crouched ? crouchSpeed : walkSpeed;
    if (crouchbuttonIcon) crouchbuttonIcon->sprite = crouched ? standImage : sitImage;
}

void PlayerController::approachPosture(float share) {
    const float height = blend(characterController->height(), crouch ? crouchHeight : normalHeight, share);
    if (height != characterController->height()) {
        characterController->setHeight(height);
        // Lowers the centre by half the lost height, which keeps the soles in place: from 2 m to
        // 1.2 m the centre drops by 0.4, and the lower end stays at -1.
        characterController->setCenter({0, -(normalHeight - height) / 2, 0});
    }
    Vec3 eyes = cameraTransform->localPosition();
    eyes.y = blend(eyes.y, crouch ? cameraCrouchOffset : cameraNormalOffset, share);
    cameraTransform->setLocalPosition(eyes);
}

float PlayerController::CheckDistance() const {
    // Measured from the soles rather than the head, so the result compares directly with the
    // standing height, however low he is now.
    const Vec3 soles = node().position() + characterController->center() + kDown * (characterController->height() / 2);
    const auto hit = sphereCast(soles, characterController->radius(), node().up(), kHeadroomReach, obstacleLayers);
    return hit ? hit->distance : kOpenHeadroom;
}

void PlayerController::countSitUp() {
    // Presses after the last sit-up end here, so the fail is scheduled only once.
    if (punishmentCounter >= kSitUps) return;
    GameManger& hub = *GameManger::instance;
    // There may be fewer clips than sit-ups; past the last clip the count goes on in silence.
    if (punishmentCounter < std::ssize(countingClips)) {
        hub.au_gamemanager->playOnce(countingClips[static_cast<std::size_t>(punishmentCounter)]);
    }
    ++punishmentCounter;
    hub.punishmentslider->setFill(static_cast<float>(punishmentCounter) / kSitUps);
    hub.punishmentcounterText->format("{}", punishmentCounter);
    if (punishmentCounter < kSitUps) return;

    endScolding();
    callLater("FailGame", 6, &PlayerController::FailGame);
}

void PlayerController::FailGame() {
    if (GameManger::instance) GameManger::instance->OnFail();
}

// Hiding and being caught

void PlayerController::Hide(int state) {
    // Told only if she sees him go in; otherwise she gets no hint of the place.
    if (state == 1 && gameControll->enemy->seePlayer) gameControll->enemy->SendHidePlace();
    setShown(imageExitHidePlace, state == 1);
}

// kSeized holds him without taking a life, and kHit starts the 3 second wait that costs one.
// kFoundHiding does both in one call, with a wait of 4 seconds and the caller's camera clip.
// kPunished takes no life and leads to the punishment scene after 2 seconds.
void PlayerController::CatchPlayer(int state, std::string_view camHitName) {
    switch (state) {
        case kSeized:
            logInfo("Here");
            seize();
            dropItem();
            setCrouched(false);
            // Stands him up at once, since the locked update would no longer do it.
            approachPosture(1);
            break;
        case kHit:
            cameraAnimation->play(cameraHitAnimName);
            gameControll->ScreenFade(2);
            break;
        case kFoundHiding:
            // move ties this speed to his pace; left as it was, the clip would run at that rate.
            cameraAnimation->speed = 1;
            cameraAnimation->play(camHitName);
            dropItem();
            setCrouched(false);
            locked = true;
            gameControll->ScreenFade(3);
            break;
        case kPunished:
            gameControll->ScreenBlood(0);
            runLater(*this, "LoadPunishment", 2, [this] { LoadPunishment(); });
            break;
        default: break;
    }
}

void PlayerController::LoadPunishment() {
    kParent.set(kParent.get());
    // The punishment follows its level in the scene order, which GameManger::leaveFor relies on to
    // find the way back.
    loadScene(currentSceneIndex() + 1);
}

void PlayerController::seize() {
    locked = true;
    characterController->setEnabled(false);
    cameraAnimation->speed = 1;
    cameraAnimation->play(cameraIdleAnimName);  // Or his footsteps would go on.
}

// Undoes seize and also drops a pending leg break, so that a fall cut short by the catch does no
// harm after the respawn.
void PlayerController::release() {
    locked = lockedMovement = legBreak = false;
    characterController->setEnabled(true);
    clampX = 0;
    cameraTransform->setLocalRotation(kNoRotation);
    cameraAnimation->play(cameraIdleAnimName);
}

void PlayerController::dropItem() {
    if (gameControll && gameControll->inventory) gameControll->inventory->DropItem();
}

}  // namespace blorvik
