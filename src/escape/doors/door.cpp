/*
 * Runs hinged doors and the padlocks on them. A `DoorSiders` passes on who came and from which
 * side; the player's try is checked against the key lock and the padlock count, the enemy's is
 * not. Opening a `Lock` lowers its door's count and has the door check whether it should fall. The
 * `LoadState` methods replay the visible result from restored fields.
 */
#include "escape/doors/door.h"

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/rigid_body.h"
#include "escape/level/escape_hub.h"
#include "escape/quests/quest_manager.h"

namespace blorvik {
namespace {

void letFall(const Node& node) {
    if (auto* body = node.get<RigidBody>()) body->setKinematic(false);
}

}  // namespace

void Door::onStart() {
    gamemanager = GameManger::instance;
    questmanager = QuestManager::instance;
}

void Door::InteractDoor(int side) {
    // A door in motion ignores the call, so `state` cannot flip again before the current clip has
    // ended.
    if (animationDoor->isPlaying()) return;
    if (locked || locksCount != 0) {
        rattle();
    } else {
        swing(side);
    }
}

void Door::InteractEnemyDoor(int side) {
    if (!animationDoor->isPlaying()) swing(side);
}

void Door::swing(int side) {
    if (state == kClosed) {
        play(openSound, side == 0 ? openNameA : openNameB);
        state = side == 0 ? kOpenA : kOpenB;
    } else {
        // Closing goes by how the door was opened, not by `side`: opened from side 0, it plays
        // `closeNameA` even when closed from side 1.
        play(closeSound, state == kOpenA ? closeNameA : closeNameB);
        state = kClosed;
    }
}

void Door::rattle() {
    if (questmanager) questmanager->InfoMessage("Door is Locked.");
    if (gamemanager) gamemanager->ingameRandomsounds->playOnce(gamemanager->findkey);
    play(tryOpenSound, tryOpenName);
}

void Door::play(Sound sound, const std::string& clip) {
    audio().playAt(sound, node().position());
    animationDoor->play(clip);
}

void Door::UnlockDoor() {
    audio().playAt(unlockSound, node().position());
    locked = false;
    unlocked();
}

void Door::UpdateState() {
    if (locksCount <= 0) letFall(node());
}

void Door::LoadState() {
    // Plays the clip directly, not through `swing`, which would make a sound and toggle the
    // restored state back to closed.
    if (state == kOpenA) animationDoor->play(openNameA);
    if (state == kOpenB) animationDoor->play(openNameB);
    UpdateState();
}

void DoorSiders::InteractWithDoor(std::string_view who) {
    if (who == "Enemy") {
        genDoor->InteractEnemyDoor(doorSideID);
    } else {
        genDoor->InteractDoor(doorSideID);
    }
}

void Lock::onCreate() {
    if (auto* own = node().get<ClipPlayer>()) lockAnimation = own;
}

void Lock::UnlockLock() {
    if (door) {
        --door->locksCount;
        door->UpdateState();
    }
    isOpen = true;
    audio().playAt(unlockSound, node().position());
    UnlockEvent();
}

void Lock::UnlockEvent() {
    letFall(node());
    if (lockAnimation) lockAnimation->play(unlockAnim);
    opened();
}

void Lock::LoadState() {
    // Goes to `UnlockEvent` and not `UnlockLock`, which would lower the door's count again and
    // replay the sound.
    if (isOpen) UnlockEvent();
}

}  // namespace blorvik
