#pragma once

#include <string>
#include <string_view>

#include "engine/audio/sound.h"
#include "engine/core/callback.h"
#include "engine/scene/component.h"

namespace blorvik {

class ClipPlayer;
class GameManger;
class QuestManager;

/// A hinged door that swings away from whoever opens it. A key and any number of padlocks can hold it shut.
class Door : public Component {
public:
    static constexpr int kClosed = 0;
    static constexpr int kOpenA = 1;
    static constexpr int kOpenB = 2;

    Ref<ClipPlayer> animationDoor;
    std::string openNameA = "OpenA", openNameB = "OpenB";
    std::string closeNameA = "CloseA", closeNameB = "CloseB";
    std::string tryOpenName = "TryOpen";
    Sound openSound, closeSound, tryOpenSound, unlockSound;

    bool locked = false;
    int keyID = -1;      ///< The `Item::itemID` that unlocks it.
    int locksCount = 0;  ///< Padlocks that are still closed.
    int state = kClosed;
    Event<> unlocked;

    /// The player's try: it only rattles while locked or padlocked.
    void InteractDoor(int side);
    /// The mother has a key to everything.
    void InteractEnemyDoor(int side);
    void UnlockDoor();
    /// Lets a door that has a rigid body fall once its last padlock is off.
    void UpdateState();
    /// Shows the fields that a saved level restored.
    void LoadState();

private:
    void onCreate() override { state = kClosed; }
    void onStart() override;
    void swing(int side);
    void rattle();
    void play(Sound sound, const std::string& clip);

    Ref<GameManger> gamemanager;
    Ref<QuestManager> questmanager;
};

/// One face of a door: what the player aims at, and what the mother walks into.
class DoorSiders : public Component {
public:
    int doorSideID = 0;  ///< 0 is side A.
    Ref<Door> genDoor;

    /// `who` is "Enemy" for the mother; anything else is the player.
    void InteractWithDoor(std::string_view who);
};

/// A padlock, or anything else that opens once to the item in the player's hand.
class Lock : public Component {
public:
    Ref<Door> door;  ///< May be null.
    int needItem = -1;
    bool removeAfterOpen = false;  ///< The item is used up.
    bool isOpen = false;
    Ref<ClipPlayer> lockAnimation;  ///< The node's own, if it has one.
    std::string unlockAnim;
    bool playItemAnim = false;
    std::string itemAnimation;  ///< Played on the player's hand.
    Sound unlockSound;
    Event<> opened;  ///< Also when a saved level restores it open.

    void UnlockLock();
    /// Drops the padlock and plays its clip.
    void UnlockEvent();
    void LoadState();

private:
    void onCreate() override;
};

}  // namespace blorvik
