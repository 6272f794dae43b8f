/*
 * Opens a rival's base for a watched ad and locks it again when the time is up, and sends the
 * owner home when the player walks in. The gate volume makes the offer; a completed ad leads to
 * UnlockBase, which hides the bars and starts the countdown of the AIBase, and the countdown ends
 * by calling LockBase back on the gate. The open state is held twice, in isUnlocked and in whether
 * BaseLocks is active, so the two must change together.
 */
#include "steal/rivals/rival_base.h"

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/ui/text.h"
#include "services/ads/placements.h"
#include "steal/hud/hud.h"
#include "steal/player/player_hub.h"
#include "steal/rivals/rival.h"

namespace blorvik {
namespace {

constexpr float kOpenSeconds = 100;

const char* trueOrFalse(bool value) {
    return value ? "True" : "False";
}

}  // namespace

void AIBase::onStart() {
    _BasedUnlockedOnreward = node().getInChildren<BasedUnlockedOnreward>();
    logInfo("[AIBase] {0} unlockedByDefault={1}, _BasedUnlockedOnreward={2}, BaseLocks={3}", node().name(),
            trueOrFalse(unlockedByDefault), trueOrFalse(_BasedUnlockedOnreward), trueOrFalse(BaseLocks));
    if (unlockedByDefault && BaseLocks) startRoutine(unlockByDefault());
}

// The wait outlasts the gate's onStart, which shows the locks and would undo an earlier opening.
// No countdown starts here.
Routine AIBase::unlockByDefault() {
    co_await seconds(1);
    _BasedUnlockedOnreward->isUnlocked = true;
    BaseLocks->setActive(false);
    logInfo("[AIBase] {} unlocked by default after 1 second", node().name());
}

void AIBase::onTriggerEnter(Collider& other) {
    // The collider is tested first, so that something other than the player cannot use up the
    // visit.
    if (!isPlayer(other) || std::exchange(once, true)) return;
    aIPlayer->SetStateToBaseLock();
    setShown(hud().backtohome, false);
}

void AIBase::onTriggerExit(Collider& other) {
    if (!isPlayer(other)) return;
    once = false;
    setShown(hud().backtohome, true);
}

void AIBase::StartAutoUnlockIfNeeded() {
    if (!_isAutoUnlockRunning) startRoutine(AutoUnlockBase());
}

Routine AIBase::AutoUnlockBase() {
    // AutoLockBase starts this routine directly, so the guard must be here too. A second start
    // during a countdown ends at once and adds no time.
    if (std::exchange(_isAutoUnlockRunning, true)) co_return;
    for (float remaining = kOpenSeconds; remaining > 0;) {
        // Rounding up shows 1 while 0.3 seconds are left, so the text never reads 0 before the
        // lock falls.
        if (LeftovertimerText) LeftovertimerText->format("Auto Lock IN: {0}s", static_cast<int>(std::ceil(remaining)));
        remaining -= deltaTime();
        co_await nextFrame();
    }
    if (LeftovertimerText) LeftovertimerText->setText("");
    _BasedUnlockedOnreward->LockBase();
    _isAutoUnlockRunning = false;
}

void BasedUnlockedOnreward::onStart() {
    setShown(AIBase->BaseLocks, true);
}

void BasedUnlockedOnreward::onTriggerEnter(Collider& other) {
    if (!isPlayer(other) || isUnlocked) return;
    isPlayerInRange = true;
    ShowUnlockPopup();
}

void BasedUnlockedOnreward::onTriggerExit(Collider& other) {
    if (!isPlayer(other)) return;
    isPlayerInRange = false;
    HideUnlockPopup();
}

void BasedUnlockedOnreward::ShowUnlockPopup() {
    const GamePlayPannel& panel = hud();
    if (!panel.RewardBaseUnlockPopup || isUnlocked) return;
    // The popup is shared with the offer of the upper storey.
    setShown(panel.UnlockallstoriesonRewardButton, false);
    if (panel.unlockButton) offerButton(*panel.unlockButton, {this, &BasedUnlockedOnreward::OnUnlockButtonClicked});
    panel.RewardBaseUnlockPopup->setActive(true);
}

void BasedUnlockedOnreward::HideUnlockPopup() const {
    const GamePlayPannel& panel = hud();
    if (!panel.RewardBaseUnlockPopup) return;
    panel.RewardBaseUnlockPopup->setActive(false);
    // The button outlives this offer. A listener left on it would still answer for this gate when
    // the popup serves another offer.
    if (panel.unlockButton) panel.unlockButton->onClick.removeAllListeners();
}

void BasedUnlockedOnreward::OnUnlockButtonClicked() {
    // The base may have opened while the popup was up, as unlockByDefault can do.
    if (!isUnlocked) showRewardedAd({this, &BasedUnlockedOnreward::OnRewardedAdCompleted});
}

void BasedUnlockedOnreward::UnlockBase() {
    isUnlocked = true;
    HideUnlockPopup();
    setShown(AIBase->BaseLocks, false);
    onUnlocked();
    AutoLockBase();
}

void BasedUnlockedOnreward::AutoLockBase() {
    startRoutine(AIBase->AutoUnlockBase());
    if (isPlayerInRange) ShowUnlockPopup();
}

void BasedUnlockedOnreward::LockBase() {
    isUnlocked = false;
    setShown(AIBase->BaseLocks, true);
}

void OneWayBars::onTriggerEnter(Collider& other) {
    // This switches off the whole collider, so meanwhile the bars stop nobody else either.
    if (isPlayer(other)) bars->setEnabled(false);
}

void OneWayBars::onTriggerExit(Collider& other) {
    if (isPlayer(other)) bars->setEnabled(true);
}

}  // namespace blorvik
