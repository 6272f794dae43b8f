/*
 * Shows the lock button while the player is inside the trigger; a tap on it shuts the gate for 90
 * seconds. Locking and unlocking share one method, so the visible locks and the obstacle that
 * blocks rivals change together.
 */
#include "steal/base/base_lock.h"

#include "engine/nav/nav_surface.h"
#include "steal/audio_manager.h"
#include "steal/hud/hud.h"
#include "steal/player/player_hub.h"

namespace blorvik {
namespace {
constexpr float kLockSeconds = 90;
}

void BaseSecurityHandling::onStart() {
    hud().MybaseLocked->onClick.add(this, &BaseSecurityHandling::lock);
}

void BaseSecurityHandling::onTriggerEnter(Collider& other) {
    if (isPlayer(other)) setShown(hud().MybaseLocked, true);
}

void BaseSecurityHandling::onTriggerExit(Collider& other) {
    if (isPlayer(other)) setShown(hud().MybaseLocked, false);
}

void BaseSecurityHandling::lock() {
    playSound(&AudioManager::glass);
    setLocked(true);
    startRoutine(BaseReUnlocked());
}

Routine BaseSecurityHandling::BaseReUnlocked() {
    co_await seconds(kLockSeconds);
    setLocked(false);
}

void BaseSecurityHandling::setLocked(bool locked) {
    Locks->setActive(locked);
    maingateobjstical->setEnabled(locked);
}

}  // namespace blorvik
