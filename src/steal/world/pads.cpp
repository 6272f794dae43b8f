/*
 * Trigger volumes that react to the player alone, most of them paying out for a rewarded ad. The
 * base pad turns raw trigger events into visits, and the other pads hang their behaviour on those:
 * entering offers a button or starts a wait, a request shows the ad, and the ad's callback hands
 * over the prize. Ending a visit takes the offer back, whether the player walked off or the pad
 * retired. The buttons, the fill image and the spin wheel belong to the shared UI, so each pad has
 * to clear away what it showed there.
 */
#include "steal/world/pads.h"

#include "engine/anim/animator.h"
#include "engine/anim/tween.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/ui/image.h"
#include "frontend/rewards/spin_wheel.h"
#include "services/ads/placements.h"
#include "steal/audio_manager.h"
#include "steal/base/player_base.h"
#include "steal/creatures/creature.h"
#include "steal/entitlements.h"
#include "steal/grants.h"
#include "steal/hud/hud.h"
#include "steal/player/player_hub.h"
#include "steal/player/third_person_controller.h"
#include "steal/world/lucky_box.h"
#include "steal/world/weather.h"
#include "steal/world_mode.h"

namespace blorvik {
namespace {

constexpr float kMountingLift = 2;  // Metres, so that the lowered capsule is clear of the ground.
constexpr float kGateWaitSeconds = 2;

Button* padUnlockButton() {
    const GamePlayPannel* panel = hudIfPresent();
    return panel ? panel->PadUnlockBtn.get() : nullptr;
}

Image& emptiedGateFill() {
    Image& fill = *hud().adloading;
    killTweens(fill);
    fill.setFill(0);
    return fill;
}

}  // namespace

// The visit is marked before the hook runs, so a pad that retires inside its own hook still gets
// its exit.
void Pad::onTriggerEnter(Collider& other) {
    if (!isEnabled() || !isPlayer(other)) return;
    visited_ = true;
    onPlayerEnter(other);
}

void Pad::onTriggerExit(Collider& other) {
    if (isPlayer(other)) endVisit();
}

// Clears the mark before the call, so a visit ends once even if the player later walks out of a
// pad that has retired under them.
void Pad::endVisit() {
    if (std::exchange(visited_, false)) onPlayerExit();
}

// Ends the visit at once instead of waiting for the player to walk off, so the pad's button goes
// together with the offer.
void Pad::retire() {
    endVisit();
    setEnabled(false);
}

void RewardedPad::onPlayerEnter(Collider& /*player*/) {
    offerButton(*hud().RewardAdButton, {this, &RewardedPad::request});
}

void RewardedPad::onPlayerExit() {
    setShown(hud().RewardAdButton, false);
}

// Asks before the ad, so that nobody watches one for a prize that cannot be given.
void RewardedPad::request() {
    if (canGive()) showRewardedAd({this, &RewardedPad::reward});
}

// Hides the button itself, because not every give() retires the pad: HoveringItem's does not.
void RewardedPad::reward() {
    setShown(hud().RewardAdButton, false);
    give();
    setShown(fanfare, true);
}

void ActiveSpinner::onPlayerEnter(Collider& /*player*/) {
    if (!std::exchange(once, true)) setShown(GamePlayUIManager::Instance->SpinWheelController, true);
}

void ActiveSpinner::onPlayerExit() {
    setShown(GamePlayUIManager::Instance->SpinWheelController, false);
    hideMediumRectangles();
    once = false;
}

void ENVRewardedStuff::onEnable() {
    const bool cars = selectedMode() == WorldMode::Cars;
    setShown(RewardedBlorvikCar, cars);
    setShown(RewardedBlorvikCharacters, !cars);
}

// A display named "Foo" is stored as "BlorvikCharFoo". Renaming a display therefore forgets that
// it was won, and two of the same name share one win.
std::string CheckIsBoughtViaRewarded::wonKey() const {
    return "BlorvikChar" + node().parent()->name();
}

void CheckIsBoughtViaRewarded::onEnable() {
    if (settings().getInt(wonKey()) == 1) node().parent()->setActive(false);
}

void CheckIsBoughtViaRewarded::onPlayerEnter(Collider& player) {
    logInfo("this");
    RewardedPad::onPlayerEnter(player);
}

bool CheckIsBoughtViaRewarded::canGive() const {
    return requireRoomIn(playerBase());
}

void CheckIsBoughtViaRewarded::give() {
    // The display and the key are taken before the award, so nothing later depends on the creature
    // still being a child of its display.
    Node& display = *node().parent();
    const std::string won = wonKey();
    retire();  // In the base it is a creature like any other.
    // The display must not come back for a creature that is at home, nor go without one.
    saveTogether([this, &won] {
        settings().set(won, 1);
        node().require<BlorvikCharacter>().awardToPlayer();
    });
    playSound(&AudioManager::Cash);
    playSound(audio);
    display.setActive(false);
}

void GalaxyModeONReward::onStart() {
    if (selectedMode() == WorldMode::Galaxy) node().setActive(false);
}

void GalaxyModeONReward::onPlayerEnter(Collider& /*player*/) {
    if (std::exchange(once, true)) return;
    if (Button* button = padUnlockButton()) offerButton(*button, {this, &GalaxyModeONReward::request});
}

void GalaxyModeONReward::onPlayerExit() {
    once = false;
    setShown(padUnlockButton(), false);
}

void GalaxyModeONReward::request() {
    setShown(padUnlockButton(), false);
    playButtonSound();
    showRewardedAd({this, &GalaxyModeONReward::reward});
}

void GalaxyModeONReward::reward() {
    kSelectedMode.set(static_cast<int>(WorldMode::Galaxy));
    // Flushed at once, so that the mode the ad has paid for does not wait for a later save.
    settings().flush();
    if (WeatherController::Instance) WeatherController::Instance->ApplyGalaxy();
    setShown(fanfare, true);
    node().setActive(false);
}

void HoveringItem::onStart() {
    restHeight_ = ride().position().y;
}

void HoveringItem::onUpdate() {
    if (isriding) {
        if (anim) anim->setFloat("Speed", MainPlayerRef::Instance->node().require<ThirdPersonController>()._speed);
        return;
    }
    Vec3 position = ride().position();
    // Works from the rest height, not the current one, so the bobbing cannot drift. With the
    // defaults the ride swings 0.25 either way, once in 2 pi / 1.5, or about 4.2 seconds.
    position.y = restHeight_ + hoverAmplitude * static_cast<float>(std::sin(gameTime() * hoverFrequency));
    ride().setPose(position, rotationAbout(kUp, rotationSpeed * deltaTime()) * ride().rotation());
}

void HoveringItem::give() {
    const MainPlayerRef& player = *MainPlayerRef::Instance;
    node().require<BoxCollider>().setEnabled(false);
    // From here on onUpdate leaves the ride's pose alone; otherwise it would pull the ride back to
    // its resting height.
    isriding = true;
    setShown(hud().jump, false);
    player.node().setPosition(player.node().position() + kUp * kMountingLift);
    // The parent comes before the pose, since `pos` and `rotation` are relative to the player's
    // model.
    ride().setParent(&player.GetcurrentPlayerModel());
    ride().setLocalPose(pos, euler(rotation));
    player.switchFlying(playerypos);
    setShown(particals, false);
}

void VIPSafSafeArea::onPlayerEnter(Collider& /*player*/) {
    Image& fill = emptiedGateFill();
    tweenProgress(fill, kGateWaitSeconds, [&fill](float progress) {
        fill.setFill(progress);
    }).onComplete({this, [this] {
                       showRewardedAd({this, &VIPSafSafeArea::open});
                   }});
}

// Emptying the fill also kills its tween, which is what calls off the ad for a player who leaves
// early.
void VIPSafSafeArea::onPlayerExit() {
    emptiedGateFill();
}

void VIPSafSafeArea::open() {
    setShown(fanfare, true);
    node().setActive(false);
    emptiedGateFill();
}

void GrantPad::onUpdate() {
    // The shop has the golden base too.
    if (kind != GrantKind::GoldenBase) return setUpdating(false);
    // Polls the stored value, so the offer also closes when the base was bought elsewhere. Pads of
    // other kinds stop updating at their first update.
    if (kGoldenBased.get() == 1) close();
}

bool GrantPad::canGive() const {
    const bool fillsSlot = kind == GrantKind::LuckyBox || kind == GrantKind::UnlockPendingCharacter;
    return !fillsSlot || requireRoomIn(playerBase());
}

void GrantPad::give() {
    if (const auto* box = node().get<LuckyBox>()) {
        MainPlayerRef& player = *MainPlayerRef::Instance;
        player.SelectedLuckyBoxIndex =
            static_cast<int>(std::ranges::find(player.LuckyBoxes, box) - player.LuckyBoxes.begin());
    }
    if (auto* creature = node().get<BlorvikCharacter>()) PlayerPrefManager::Instance->SelectPendingCharacter(*creature);
    // The grant is told only its kind, so the box or the creature has to be chosen before this
    // call. The third box in the list, for example, is chosen as index 2.
    ApplyGrant(kind);
    close();
}

void GrantPad::close() {
    setShown(stand, false);
    retire();
}

}  // namespace blorvik
