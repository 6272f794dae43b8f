#pragma once

#include "engine/core/callback.h"
#include "engine/scene/node.h"

namespace blorvik {

class AIPlayer;
class BasedUnlockedOnreward;
class Label3D;

/// A rival's base: its lock, and the volume in which an intruder brings the owner running.
class AIBase : public Component {
public:
    Ref<AIPlayer> aIPlayer;
    Ref<Node> BaseLocks;             ///< Active while the base is locked.
    bool unlockedByDefault = false;  ///< Opens a second into the scene, for good.
    Ref<Label3D> LeftovertimerText;  ///< May be absent.

    bool isLocked() const { return BaseLocks && BaseLocks->isActive(); }
    /// Counts down the time that an ad has bought, and then locks the base again.
    Routine AutoUnlockBase();
    void StartAutoUnlockIfNeeded();

private:
    void onStart() override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;
    Routine unlockByDefault();

    Ref<BasedUnlockedOnreward> _BasedUnlockedOnreward;
    bool once = false;  ///< This visit has been handled.
    bool _isAutoUnlockRunning = false;
};

/// The volume before a rival's gate, below its AIBase, in which the HUD offers to open it for an ad.
class BasedUnlockedOnreward : public Component {
public:
    Ref<blorvik::AIBase> AIBase;
    bool isUnlocked = false;
    Event<> onUnlocked;  ///< By an ad.

    void ShowUnlockPopup();
    void HideUnlockPopup() const;
    void OnUnlockButtonClicked();
    void OnRewardedAdCompleted() { UnlockBase(); }
    void UnlockBase();
    void AutoLockBase();
    void LockBase();
    bool IsBaseLocked() const { return !isUnlocked; }

private:
    void onStart() override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;

    bool isPlayerInRange = false;
};

/// Lets the player out of a base that has locked behind them: the bars are not solid for one who is in this volume.
class OneWayBars : public Component {
public:
    Ref<Collider> bars;

private:
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;
};

}  // namespace blorvik
