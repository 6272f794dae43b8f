/*
 * Runs the HUD's countdown to an ad break. onStart chooses the interval, onUpdate counts it down,
 * and at zero ShowAdPanel opens the panel and pauses. The countdown then stands still until
 * OnAdCompleted or ResetTimer fills it up again from adInterval.
 */
#include "steal/hud/ad_timer.h"

#include "engine/core/log.h"
#include "engine/ui/text.h"
#include "frontend/menu/small_panels.h"
#include "services/ads/placements.h"
#include "services/ads/remove_ads.h"
#include "services/remote_configuration.h"
#include "services/review_and_update.h"
#include "steal/hud/hud.h"

namespace blorvik {
namespace {

const Setting<int> FIRST_TIMER_KEY{"InGameAdTimer_Initialized", 0};
constexpr float kFirstIntervalSeconds = 60;
constexpr float kReviewAfterSeconds = 130;

/// A remote delay outside these seconds is a mistake in the switches: at or below zero the countdown would never run,
/// and a huge one would never end and fill the HUD with digits.
constexpr float kShortestDelaySeconds = 10;
constexpr float kLongestDelaySeconds = 600;

float sensibleDelay(float seconds) {
    // Both limits are included: 10 and 600 pass, while 5 and 900 give the default. NaN fails both
    // comparisons and gives the default too.
    const bool sensible = seconds >= kShortestDelaySeconds && seconds <= kLongestDelaySeconds;
    return sensible ? seconds : RemoteSwitches::kDefaultInGameDelay;
}

void requestReview() {
    if (GoogleReviewAndUpdate::Instace) GoogleReviewAndUpdate::Instace->RequestReview();
}

}  // namespace

void INGAMEADTIMER::onStart() {
    callLater("RequestReview", kReviewAfterSeconds, requestReview, TimeBase::Real);
    if (FIRST_TIMER_KEY.get() != 0) {
        const RemoteSwitches* remote = RemoteConfigurationSetting::instance;
        // Without remote switches the interval is 0, and onUpdate then returns at once, so no ad
        // break comes by itself.
        adInterval = remote ? sensibleDelay(remote->InGameIntertitalDealy) : 0;
    } else {
        // Holds for every countdown of this component's life, since ResetTimer reuses adInterval.
        // The remote delay applies from the next start on.
        adInterval = kFirstIntervalSeconds;
        FIRST_TIMER_KEY.set(1);
        settings().flush();
    }
    timer = adInterval;
    showTime();
    node().setActive(!adsRemoved());
}

void INGAMEADTIMER::onUpdate() {
    if (isPaused || timer <= 0) return;
    timer = std::max(timer - deltaTime(), 0.0F);
    // The text is rebuilt only when the shown second changes: 12.4 and 12.1 both show as 13.
    if (std::ceil(timer) != lastShownSeconds) showTime();
    // Reached once per countdown, because the guard above returns while the timer stays at 0.
    if (timer <= 0) ShowAdPanel();
}

void INGAMEADTIMER::showTime() {
    lastShownSeconds = std::ceil(timer);
    if (timerText) timerText->format("AD IN: {}", FormatTime(timer));
}

std::string INGAMEADTIMER::FormatTime(float seconds) {
    return fmt::format("00:{:02.0f}", std::ceil(seconds));
}

void INGAMEADTIMER::ResetTimer() {
    isPaused = false;
    timer = adInterval;
}

void INGAMEADTIMER::OnAdCompleted() {
    hideMediumRectangles();
    ResetTimer();
}

void INGAMEADTIMER::ShowAdPanel() {
    // Checked before pausing, so that without a panel no ad rectangle is left up with nothing to
    // close it.
    if (!GamePlayUIManager::Instance || !GamePlayUIManager::Instance->REMOVEADSpANNEL) return;
    isPaused = true;
    showMediumRectangle();
    GamePlayUIManager::Instance->REMOVEADSpANNEL->node().setActive(true);
    logInfo("Ad Panel Shown!");
}

}  // namespace blorvik
