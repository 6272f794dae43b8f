/*
 * Takes a spin from the click to the payout. TurnWheel goes to spoinit at once or by way of an ad,
 * grantSpinReward draws the stopping place before the wheel moves, onUpdate turns it there, and
 * presentResult pays, shows the prize and closes the window. isCheck holds off further clicks from
 * the request onward, while _isStarted covers only the turning itself.
 */
#include "frontend/rewards/spin_wheel.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/shown.h"
#include "engine/ui/text.h"
#include "engine/ui/trigger_2d.h"
#include "frontend/rewards/prize.h"
#include "services/ads/placements.h"
#include "steal/audio_manager.h"
#include "steal/economy.h"

namespace blorvik::Korvanne {
namespace {

constexpr int kFewestTurns = 10;
constexpr int kMostTurns = 14;
constexpr float kShortestSpin = 5;  // Seconds, like the next three.
constexpr float kLongestSpin = 9;
constexpr float kClosingPause = 0.7F;
constexpr float kAdPatience = 0.5F;
constexpr std::string_view kGiveUpOnAd = "giveUpOnAd";

bool spinNeedsAd() {
    return kSpinWheelUsed.get() == 1;
}

}  // namespace

void SpinWheelController::onCreate() {
    HideResult();
    setShown(ad, spinNeedsAd());
}

void SpinWheelController::onEnable() {
    showMediumRectangle();
    setShown(spoinbtn, true);
    // A wheel that was closed while turning goes on from where it stood, and clicks stay blocked
    // until it is done.
    isCheck = _isStarted;
}

void SpinWheelController::onDisable() {
    // The result routine ends here, so it cannot tidy up after itself.
    HideResult();
    isCheck = false;
}

void SpinWheelController::TurnWheel() {
    if (isCheck) return;
    isCheck = true;
    if (!spinNeedsAd()) return spoinit();

    // An ad that does not pay says nothing, so the guard lapses by itself. A spin raises it again.
    const auto giveUp = [this] { isCheck = false; };
    // Real time runs on even when game time is stopped. grantSpinReward cancels this call, so it
    // cannot lower the guard in the middle of a spin.
    callLater(kGiveUpOnAd, kAdPatience, giveUp, TimeBase::Real);
    showRewardedAd({this, &SpinWheelController::spoinit});
}

void SpinWheelController::spoinit() {
    if (_isStarted) return;
    playButtonSound();
    grantSpinReward();
}

void SpinWheelController::forRewardAd() {
    logInfo("grantRewad");
    showInterstitial();
    grantSpinReward();
}

void SpinWheelController::grantSpinReward() {
    // An empty wheel would divide by zero below.
    if (rewards.empty()) throw SceneError("the wheel has no segments");
    cancelCalls(kGiveUpOnAd);
    isCheck = true;

    SpinWheelArrowCollider->node().setActive(true);
    SpinWheelArrowCollider->setEnabled(true);
    _isStarted = true;
    _startAngle = eulerAnglesOf(Wheel->localRotation()).z;
    _randomRewardIndex = randomInt(0, segmentCount());
    const int turns = randomInt(kFewestTurns, kMostTurns + 1);
    // With 10 segments, a draw of 3 and 12 turns give 3 * 360 / 10 + 12 * 360 = 4428, so the wheel
    // ends at -4428 degrees. That end does not depend on _startAngle, so the result holds wherever
    // the last spin stopped. Multiplying before dividing keeps the rounding under one degree.
    const int clockwise = _randomRewardIndex * 360 / segmentCount() + turns * 360;
    _endAngle = static_cast<float>(-clockwise);
    _currentRotationTime = 0;
    _maxRotationTime = randomFloat(kShortestSpin, kLongestSpin);
    playSound(&AudioManager::spinwheel);
}

void SpinWheelController::onUpdate() {
    if (!_isStarted) return;
    // The curve has to reach 1 at its end, or the spin never finishes.
    const float progress = Curve.at(fractionBetween(0, _maxRotationTime, _currentRotationTime));
    Wheel->setLocalRotation(euler(0, 0, blend(_startAngle, _endAngle, progress)));
    // Not the angle: rounding can leave that just short of its end for ever.
    if (progress >= 1) {
        // Cleared at once, so that the next frame does not show the result a second time.
        _isStarted = false;
        SpinWheelArrowCollider->setEnabled(false);
        ShowResult(_randomRewardIndex);
    }
    _currentRotationTime += deltaTime();
}

void SpinWheelController::ShowResult(int resultIndex) {
    startRoutine(presentResult(resultIndex));
}

// With 10 segments, a wheel stopped 3 past its whole turns shows segment 10 - 3 = 7, which pays
// 12. A draw of 0 gives 10, which the outer modulo brings back to 0.
Routine SpinWheelController::presentResult(int resultIndex) {
    if (ResultPanel && !rewards.empty()) {
        // Turning clockwise brings the segments under the needle backwards.
        const int segment = (segmentCount() - resultIndex % segmentCount()) % segmentCount();
        logInfo("{}", segment);
        pay(segment);
        drawPrize(*ResultIcon, *ResultCount, rewards[segment].icon, rewards[segment].count);
        openPrizePopup(*ResultPanel);
    }
    co_await seconds(kPrizeSeconds);
    HideResult();
    co_await seconds(kClosingPause);
    closeWindow();
    isCheck = false;
    // Has work left only if the payout above was skipped, as it is without a ResultPanel.
    useUpFreeSpin();
}

void SpinWheelController::pay(int segment) {
    if (GameEconomy::Instance && segment < std::ssize(kSegmentMoney)) {
        GameEconomy::Instance->AddMoney(static_cast<float>(kSegmentMoney[segment]));
    }
    // At once, or closing the window over the prize would give another free spin.
    useUpFreeSpin();
    playRewardSounds();
}

void SpinWheelController::useUpFreeSpin() {
    if (spinNeedsAd()) return;
    kSpinWheelUsed.set(1);
    logInfo("Spin_wheel-------{}", kSpinWheelUsed.get());
    setShown(ad, true);
}

void SpinWheelController::HideResult() {
    setShown(ResultPanel, false);
}

void SpinWheelController::Close() {
    playButtonSound();
    closeWindow();
}

void SpinWheelController::closeWindow() {
    hideMediumRectangles();
    wheelPanel->setActive(false);
}

void SpinWheelController::ApplyValues() {
    for (std::size_t i = 0; i < std::min(rewards.size(), rewardItemComponents.size()); ++i) {
        rewardItemComponents[i]->SetData(rewards[i]);
    }
}

void RewardItemComponent::SetData(const SpinWheelController::RewardItem& reward) {
    Icon->sprite = reward.icon;
    CountText->format("{}", reward.count);
}

void Needle::onCreate() {
    angle_ = _downAngle;
}

void Needle::onPeg(Trigger2D& peg) {
    if (_lastCollider == &peg) return;
    _StartRotation();
    _lastCollider = peg;
}

void Needle::_StartRotation() {
    _rotationStarted = true;
    _returnStarted = false;
}

void Needle::onLateUpdate() {
    constexpr float kKickRate = 6;  // Of the way that is left, each second.
    constexpr float kReturnRate = 4;
    constexpr float kSnapDegrees = 5;

    // Tested first because _rotationStarted stays set during the return.
    if (_returnStarted) {
        angle_ = blend(angle_, _downAngle, kReturnRate * deltaTime());
        if (angle_ <= _downAngle + kSnapDegrees) angle_ = _downAngle;
    } else if (_rotationStarted) {
        angle_ = blend(angle_, _upAngle, kKickRate * deltaTime());
        // Easing by a share of what is left never quite arrives, so the last 5 degrees are a snap.
        // From 40 on the angle becomes exactly 45, which the equality test below relies on.
        if (angle_ >= _upAngle - kSnapDegrees) angle_ = _upAngle;
    } else {
        return;
    }
    RectTransform->setLocalRotation(euler(0, 0, angle_));

    if (angle_ == _upAngle) {
        _Return();
    } else if (angle_ == _downAngle) {
        _rotationStarted = _returnStarted = false;
    }
}

}  // namespace blorvik::Korvanne
