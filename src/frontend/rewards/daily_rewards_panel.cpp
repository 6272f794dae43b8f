/*
 * Draws the calendar window from DailyRewardsManager and turns its clicks into claims. Each redraw
 * refreshes the manager, then sets up the cells and the triple offer afresh. A cell claims at
 * once, while the triple offer claims from the ad's callback; both end in claim(), which plays the
 * effects and schedules another redraw. DailyRewardsAutoShow opens the same window by itself and
 * remembers the date.
 */
#include "frontend/rewards/daily_rewards_panel.h"

#include "engine/anim/tween.h"
#include "frontend/panels.h"
#include "frontend/rewards/prize.h"
#include "services/ads/placements.h"

namespace blorvik {
namespace {

using DayStatus = DailyRewardsManager::DayStatus;

constexpr float kAdMultiplier = 3;
constexpr float kOfferPulseSeconds = 0.5F;
constexpr float kEffectSeconds = 2;
constexpr float kRedrawSeconds = 0.1F;

void stopPulse(const Node* node) {
    if (node) killTweens(*node);
}

void pulse(Node* node, float scale, float seconds, Ease ease) {
    if (node) tweenScale(*node, Vec3{scale}, seconds).ease(ease).loops(kForever);
}

// Old listeners go first because every redraw comes through here; otherwise they would pile up and
// one click would run several handlers.
void offer(Button* button, bool offered, Action handler) {
    if (!button) return;
    button->interactable = offered;
    button->onClick.removeAllListeners();
    if (offered) button->onClick.add(std::move(handler));
}

}  // namespace

void DailyRewardsPanel::onEnable() {
    RefreshAll();
    rebindClick(closeButton, this, &DailyRewardsPanel::Hide);
}

void DailyRewardsPanel::Show() {
    setOpen(true);
    RefreshAll();
}

void DailyRewardsPanel::setOpen(bool open) {
    setShown(panelRoot, open);
    node().setActive(open);
}

void DailyRewardsPanel::RefreshAll() {
    DailyRewardsManager* calendar = DailyRewardsManager::Instance;
    if (!calendar) return;
    calendar->RefreshDailyAvailability();
    for (int day = 0; day < std::ssize(days); ++day) drawCell(days[day], calendar->GetDayStatus(day));
    drawTripleOffer(calendar->GetDayStatus(calendar->GetCurrentDayIndex()) == DayStatus::Claimable);
}

void DailyRewardsPanel::drawCell(const DayCell& cell, DayStatus status) {
    const bool claimable = status == DayStatus::Claimable;
    // The button stays visible in every state; offer() decides whether it can be pressed.
    setShown(cell.claimButton, true);
    offer(cell.claimButton, claimable, {this, [this, container = cell.dayContainer] { claim(container, 1); }});
    setShown(cell.claimedOverlay, status == DayStatus::Claimed);
    setShown(cell.highlight, claimable);
    setShown(cell.notClaimedYet, status == DayStatus::Locked);
    setShown(cell.notClaimedYetlocked, status == DayStatus::Locked);
    // The pulse loops for ever, so the old one is stopped before each redraw, or today's cell
    // would gather a new one every time.
    stopPulse(cell.dayContainer);
    if (claimable) pulse(cell.dayContainer, currentDayScale, scaleAnimationDuration, Ease::OutBack);
}

void DailyRewardsPanel::drawTripleOffer(bool offered) {
    setShown(threeXRewardBtn, offered);
    offer(threeXRewardBtn, offered, {this, &DailyRewardsPanel::askForTriple});
    stopPulse(threeXButtonContainer);
    if (offered) pulse(threeXButtonContainer, 1, kOfferPulseSeconds, Ease::InElastic);
}

void DailyRewardsPanel::askForTriple() {
    showRewardedAd({this, &DailyRewardsPanel::claimTriple});
}

void DailyRewardsPanel::claimTriple() {
    // The window may have been closed by the time the ad pays out, so it is opened again before
    // the claim.
    setOpen(true);
    claim(threeXButtonContainer, kAdMultiplier);
}

// The manager has the last word: if the day was claimed in the meantime, for instance from the
// cell while the ad was pending, it refuses and no effect plays. With the multiplier of 3, a day
// worth 200 pays 600.
void DailyRewardsPanel::claim(Node* pulsing, float multiplier) {
    DailyRewardsManager* calendar = DailyRewardsManager::Instance;
    if (!calendar || !calendar->TryClaimTodayWithMultiplier(multiplier)) return;
    stopPulse(pulsing);
    playRewardSounds();
    setShown(coinsEffect, true);
    const auto hideEffect = [this] { setShown(coinsEffect, false); };
    callLater("hideEffect", kEffectSeconds, hideEffect, TimeBase::Real);
    // This redraw marks the cell as claimed and takes the triple offer away.
    callLater("RefreshAll", kRedrawSeconds, &DailyRewardsPanel::RefreshAll, TimeBase::Real);
}

void DailyRewardsAutoShow::onStart() {
    if (showOnStart) TriggerCheck();
}

void DailyRewardsAutoShow::TriggerCheck() {
    DailyRewardsManager* calendar = DailyRewardsManager::Instance;
    const int today = DailyRewardsManager::GetTodayYMD();
    if (today == KeyLastAutoShowYmd.get() || !dailyRewardsPanel || !calendar) return;
    // The availability check stands first so that it runs, and refreshes the streak, even when the
    // window is to open regardless.
    if (!calendar->IsClaimAvailable() && showOnlyWhenClaimAvailable) return;
    dailyRewardsPanel->Show();
    // Stored only after the window has been shown, so a check that was turned down does not use up
    // the day.
    KeyLastAutoShowYmd.set(today);
    settings().flush();
}

}  // namespace blorvik
