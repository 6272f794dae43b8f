/*
 * Drives the steal scene's HUD: opening and closing its windows, the rewarded-ad buttons, and
 * buttons that world objects borrow. The window handlers meet in setWindowOpen, which swaps the
 * controls and holds the ad countdown; shop and bag also switch the player's camera. Rewarded
 * buttons only ask for an ad on the click, and the benefit is given in the callback passed to
 * showRewardedAd. Cooldowns and timed hints run as routines or delayed calls.
 */
#include "steal/hud/hud.h"

#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "platform/analytics/analytics.h"
#include "services/ads/placements.h"
#include "steal/audio_manager.h"
#include "steal/base/player_base.h"
#include "steal/economy.h"
#include "steal/entitlements.h"
#include "steal/hud/ad_timer.h"
#include "steal/player/player_hub.h"
#include "steal/world/weather.h"
#include "steal/world_mode.h"

namespace blorvik {
namespace {

const Setting<int> kIsHowToPlay{"isHowtoplay", 0};
constexpr float kHowToPlaySeconds = 5;
constexpr float kSlotsFullSeconds = 2;
constexpr float kRewardMoney = 200;
constexpr float kRewardCooldownSeconds = 60;

/// The later modes keep whatever was playing.
void playMusicOfMode() {
    // Without an audio manager nothing is played, and the panel still opens.
    const AudioManager* service = AudioManager::Instance;
    const auto mode = static_cast<WorldMode>(kSelectedMode.get());
    if (!service) return;
    if (mode == WorldMode::Galaxy) service->PlayGalaxyMusic();
    if (mode >= WorldMode::Day && mode <= WorldMode::Cars) service->PlayMusic(service->GameplayMusic);
}

void setCameraFollowing(bool following) {
    // Needs a player in the scene, unlike setShown's other uses here, which touch only the panel's
    // own nodes.
    setShown(MainPlayerRef::Instance->MainPlayercamea, following);
}

}  // namespace

void GamePlayPannel::onEnable() {
    if (kIsHowToPlay.get() == 0) {
        setShown(howtoplaypannel, true);
        // Stored as soon as the hint is shown, not when it goes away, so leaving within those five
        // seconds doesn't bring it back next time.
        kIsHowToPlay.set(1);
        startRoutine(Auctivedisable());
    }
    playMusicOfMode();
    bindClick(Shope, this, &GamePlayPannel::OnShopeButtonClicked);
    bindClick(bag, this, &GamePlayPannel::OnBAgButtonClicked);
    bindClick(setting, this, &GamePlayPannel::OnSettingButtonClicked);
    hideMediumRectangles();
    analytics().logEvent("Active_GamePlay");
    rebindClick(UnlockallstoriesonRewardButton, this, &GamePlayPannel::askToUnlockUpperStorey);
}

Routine GamePlayPannel::Auctivedisable() {
    co_await seconds(kHowToPlaySeconds);
    setShown(howtoplaypannel, false);
}

void GamePlayPannel::setWindowOpen(bool open) const {
    basicControlls->setActive(!open);
    // Sets the pause outright and keeps no count of open windows, so closing one window lets the
    // countdown run even if another is still open.
    iNGAMEADTIMER->isPaused = open;
    playButtonSound();
}

void GamePlayPannel::OnShopeButtonClicked() {
    setCameraFollowing(false);
    setWindowOpen(true);
}

void GamePlayPannel::OnCloaseShopeButtonClicked() {
    setCameraFollowing(true);
    setWindowOpen(false);
}

void GamePlayPannel::OnBAgButtonClicked() {
    // The bag opens just as the shop does, camera and controls included, and adds the ad
    // rectangle. Its close handler undoes both.
    OnShopeButtonClicked();
    showMediumRectangle();
}

void GamePlayPannel::OnCloaseBagButtonClicked() {
    OnCloaseShopeButtonClicked();
    hideMediumRectangles();
}

// The settings window leaves the camera alone, unlike the shop and the bag.
void GamePlayPannel::OnSettingButtonClicked() {
    settingpannel->setActive(true);
    showMediumRectangle();
    setWindowOpen(true);
}

void GamePlayPannel::OnSettingCloseButtonClicked() {
    settingpannel->setActive(false);
    hideMediumRectangles();
    setWindowOpen(false);
}

void GamePlayPannel::playbuttonSOunds() {
    playButtonSound();
}

void GamePlayPannel::closeSpeedShop() {
    // Goes through the normal close handler, so that the camera, controls and countdown come back
    // before the shop's node is hidden.
    OnCloaseShopeButtonClicked();
    setShown(SPEEDUPGRADEShope, false);
}

void GamePlayPannel::offerUpperStorey() const {
    setShown(RewardBaseUnlockPopup, true);
    setShown(UnlockallstoriesonRewardButton, true);
    // The popup is shared with the offer for a rival's base, so that offer's button must be hidden
    // here.
    setShown(unlockButton, false);
}

void GamePlayPannel::showAllSlotsFull() {
    setShown(AllslotsfullPleaseselllowcostBlorvikbeforebuyingtext, true);
    const auto hide = [this] { setShown(AllslotsfullPleaseselllowcostBlorvikbeforebuyingtext, false); };
    // Runs on real time, so the hint goes away after two seconds whatever the game's time scale.
    callLater("hideSlotsFull", kSlotsFullSeconds, hide, TimeBase::Real);
}

void GamePlayPannel::askToUnlockUpperStorey() {
    logInfo("Unlocking all stories on reward button clicked!");
    // The click itself opens nothing; the storey waits for unlockUpperStorey.
    showRewardedAd({this, &GamePlayPannel::unlockUpperStorey});
}

void GamePlayPannel::unlockUpperStorey() const {
    showUpperStorey();
    openUpperStorey();
    setShown(UnlockallstoriesonRewardButton, false);
}

void GamePlayPannel::DoubleReward() {
    playButtonSound();
    showRewardedAd({this, &GamePlayPannel::payReward});
}

void GamePlayPannel::payReward() {
    playSound(&AudioManager::Cash);
    // Locked before the money is added and unlocked only at the end of Resetrewardbtn, so the
    // button can't be clicked for another reward during the cooldown.
    DoubleRewardbtn->interactable = false;
    DoubleRewardbtn->image->setFill(0);
    GameEconomy::Instance->AddMoney(kRewardMoney);
    startRoutine(Resetrewardbtn());
    logInfo("Player rewarded with double coins!");
}

Routine GamePlayPannel::Resetrewardbtn() {
    for (float elapsed = 0; elapsed < kRewardCooldownSeconds;) {
        elapsed += deltaTime();
        // The fill is the elapsed share of the cooldown: 15 of 60 seconds gives 0.25.
        DoubleRewardbtn->image->setFill(elapsed / kRewardCooldownSeconds);
        co_await nextFrame();
    }
    DoubleRewardbtn->interactable = true;
    // The last frame usually overshoots 60 seconds, so the fill is set to exactly 1.
    DoubleRewardbtn->image->setFill(1);
}

void offerButton(Button& button, Action handler) {
    button.node().setActive(true);
    // A button has one owner at a time. Without this, the previous object's handler would run
    // along with the new one.
    button.onClick.removeAllListeners();
    button.onClick.add(std::move(handler));
}

void withdrawButton(Button& button) {
    // Clears whatever handler is bound, even another object's, so call it only while your own
    // offer stands.
    button.onClick.removeAllListeners();
    button.node().setActive(false);
}

}  // namespace blorvik
