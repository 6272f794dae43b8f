/*
 * Takes an escape scene from its intro through play to a fail, a restart or the scene before it. A
 * level plays the cutscene or goes straight to openPlay, and from then on the update counts play
 * time and puts up a timed panel when it is due. Pause, fail and the timed panels all stop the
 * clock through pauseBehind, which records the panel; the update holds the clock at zero while
 * that panel is active. A punishment scene has neither intro nor timed panels.
 */
#include "escape/level/escape_hub.h"

#include <array>

#include "engine/anim/timeline.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/scenes.h"
#include "engine/scene/shown.h"
#include "engine/ui/text.h"
#include "escape/level/delayed_step.h"
#include "escape/player/player_controller.h"
#include "frontend/coins.h"
#include "services/ads/placements.h"
#include "services/ads/remove_ads.h"

namespace blorvik {
namespace {

constexpr float kSecondsBetweenBreaks = 45;
constexpr int kCoinsForBreak = 100;

constexpr std::size_t kOpeningLine = 0;
constexpr std::size_t kMomHasKeyLine = 2;

/// What the hubs of one run of the app hand on to each other.
struct RunState {
    bool cutsccene = true;  ///< The intro is still to play.
    std::size_t timedPanelIndex = 0;
};
RunStatic<RunState> run;

void say(AudioSource& voice, Sound line) {
    voice.clip = line;
    voice.play();
}

}  // namespace

void GameManger::onCreate() {
    if (!instance) instance = this;
}

void GameManger::onStart() {
    currentTime = 0;
    coinsmanager = CoinsManager::instance;
    ShowCoins();
    if (isPunishment) {
        setTimeScale(1);  // A pause or a break may have begun in the level's last frame.
    } else {
        beginLevel();
    }
}

void GameManger::onUpdate() {
    // An interstitial starts the clock again as it closes.
    if (pausedBy_ && pausedBy_->isActive()) setTimeScale(0);
    if (!isPunishment) countPlayTime();
}

// The intro

void GameManger::beginLevel() {
    // Reads and clears the flag in one step, so the intro plays once in a run of the app; after a
    // restart the level goes straight to play.
    if (!std::exchange(run->cutsccene, false)) {
        openPlay();
        return;
    }
    player->setActive(false);
    Player_Controller->setActive(false);
    startCutscene->setActive(true);
    startCutscene->require<Timeline>().speed = 1;
    callLater("After_Startcutscene", kCutsceneSeconds, &GameManger::After_Startcutscene);
}

void GameManger::On_Skip_FirstCutscene() {
    // Without a network the skip does nothing, and the intro runs on to its timer.
    if (!requireNetwork()) return;
    InterstialAd();
    After_Startcutscene();
}

void GameManger::After_Startcutscene() {
    // Reached by the timer or by the skip. After a skip the timer is still pending and would start
    // the opening of the level a second time in the middle of play.
    cancelCalls("After_Startcutscene");
    startCutscene->setActive(false);
    player->setActive(true);
    Player_Controller->setActive(true);
    currentTime = 0;
    // That the setting exists marks the panel as shown, whatever its value. The controls stay
    // hidden until RateUs::returnToLevel brings them back, and countPlayTime rests meanwhile, but
    // the clock runs on.
    if (!kInGameRating.exists() && RateusPannel) {
        kInGameRating.set(1);
        Player_Controller->setActive(false);
        RateusPannel->setActive(true);
    }
    openPlay();
}

void GameManger::openPlay() {
    // Counted from here, the opening line comes at 4 seconds and the father at 6.
    runLater(*this, "play_First_audio", 4, [this] { play_First_audio(); });
}

void GameManger::play_First_audio() {
    say(*au_gamemanager, Audios.at(kOpeningLine));
    runLater(*this, "FatherActive", 2, [this] { FatherActive(); });
}

void GameManger::FatherActive() {
    Father->setActive(true);
}

void GameManger::MOMhasKey() {
    say(*au_gamemanager, Audios.at(kMomHasKeyLine));
}

// Pause, fail and the ways out

void GameManger::pauseBehind(Node& panel) {
    setTimeScale(0);
    Player_Controller->setActive(false);
    panel.setActive(true);
    pausedBy_ = panel;
}

void GameManger::resumeFrom(Node& panel) {
    // `pausedBy_` may go on naming this panel: once inactive, it no longer holds the clock in
    // onUpdate.
    panel.setActive(false);
    Player_Controller->setActive(true);
    setTimeScale(1);
}

void GameManger::OnPause() {
    currentTime = 0;
    // The panel goes up before the ad, so that onUpdate can stop the clock again once the ad has
    // closed.
    pauseBehind(*Pause_Panel);
    InterstialAd();
}

void GameManger::OnResume() {
    resumeFrom(*Pause_Panel);
}

void GameManger::OnFail() {
    currentTime = 0;
    pauseBehind(*Fail_Panel);
    showInterstitial(placement::kEscapeFail);
}

void GameManger::OnSkip_Punishment() {
    // A skipped punishment ends at the same fail panel as a completed one.
    if (!isPunishment || !requireNetwork()) return;
    InterstialAd();
    OnFail();
}

void GameManger::OnRestart() {
    leaveFor(0);
}

void GameManger::OnHome() {
    InterstialAd();
    leaveFor(1);
}

// A punishment scene comes right after its level. From a punishment at index 5 the level is 4, so
// a restart loads 4 and home loads 3, the same two as from the level itself. `pausedBy_` is
// cleared first, or the next update could stop the clock again.
void GameManger::leaveFor(int scenesBack) {
    pausedBy_ = nullptr;
    setTimeScale(1);
    const int level = currentSceneIndex() - (isPunishment ? 1 : 0);
    loadScene(level - scenesBack);
}

// Breaks

void GameManger::countPlayTime() {
    // Without the controls there is no play to break off: a break would cover the win, and then bring them back.
    if (!Player_Controller->isActive()) return;
    // Nor while he is in her hands: the break would cut into the scolding with a tip on sneaking.
    if (const auto* boy = player ? player->get<PlayerController>() : nullptr; boy && boy->locked) return;
    currentTime += deltaTime();
    if (currentTime < kSecondsBetweenBreaks || adsRemoved()) return;

    currentTime = 0;
    const std::array panels{TimedPanel1, TimedPanel2, TimedPanel3};
    pauseBehind(*panels[run->timedPanelIndex]);
    // Goes 0, 1, 2 and back to 0. The index outlives the scene, so a restarted level continues
    // with the next panel.
    run->timedPanelIndex = (run->timedPanelIndex + 1) % panels.size();
}

void GameManger::WatchAdChoice() {
    if (requireNetwork()) {
        showInterstitial(placement::kEscapeBreak);
        payForBreak();
        if (coinsmanager && questcoinstext) questcoinstext->format("{}", coinsmanager->Get_Coins());
    }
    // Outside the condition, so that a player without a network gets no coins but is not left
    // behind the panel.
    resumeFrom(*TimedPanel1);
}

void GameManger::TimedPanel2_Cross() {
    crossOut(*TimedPanel2);
}

void GameManger::TimedPanel3_Cross() {
    crossOut(*TimedPanel3);
}

void GameManger::crossOut(Node& panel) {
    if (requireNetwork()) {
        InterstialAd();
        payForBreak();
    }
    resumeFrom(panel);
}

void GameManger::payForBreak() {
    OnScreenCoinsEffect();
    if (coinsmanager) coinsmanager->Add_Coins(kCoinsForBreak);
    ShowCoins();
}

void GameManger::AdBreakTimer() {
    // The active panel doubles as the sign that a countdown is running, so a second request
    // changes nothing.
    if (Ad_Break->isActive()) return;
    Ad_Break->setActive(true);
    startRoutine(adbreakcorotune(), "adbreakcorotune");
}

Routine GameManger::adbreakcorotune() {
    if (requireNetwork()) {
        adbreakTimer->setText("3");
        // The 3 stays for 1.8 seconds, the 2 and the 1 for a second each, so the ad comes after
        // 3.8 seconds.
        co_await seconds(1.8F);
        adbreakTimer->setText("2");
        co_await seconds(1);
        adbreakTimer->setText("1");
        co_await seconds(1);
        InterstialAd();
    }
    Ad_Break->setActive(false);
}

// Shared steps

void GameManger::InterstialAd() {
    showInterstitial();
}

void GameManger::ShowCoins() {
    if (coinsmanager) coinsText->format("{}", coinsmanager->Get_Coins());
}

void GameManger::OnScreenCoinsEffect() {
    setShown(onscreeneffect, true);
    runLater(*this, "onscreencoinsfalls", 2, [this] { onscreencoinsfalls(); });
}

void GameManger::onscreencoinsfalls() {
    setShown(onscreeneffect, false);
}

void GameManger::UnlockDoorImage() {
    setShown(DoorunlockImage, true);
    // A second unlock 2 seconds later does not prolong the image: the first call hides it at 3
    // seconds and cancels the other.
    runLater(*this, "offunlcokdoorimage", 3, [this] { offunlcokdoorimage(); });
}

void GameManger::offunlcokdoorimage() {
    setShown(DoorunlockImage, false);
}

}  // namespace blorvik
