/*
 * Plays the coin burst from poses recorded once at creation. Each time it is enabled, every coin
 * goes back to its recorded pose and gets its own delayed chain of tweens, with a jingle at the
 * start and another a second later.
 */
#include "steal/hud/coin_burst.h"

#include "engine/anim/tween.h"
#include "engine/audio/audio_source.h"

namespace blorvik {
namespace {

// Seconds.
constexpr float kBetweenCoins = 0.1F;
constexpr float kPop = 0.3F;
// This and kShrinkStart count from the coin's own delay. The coin at index 3 pops at 0.3 s, flies
// from 0.8 to 1.3 s and shrinks from 1.8 s.
constexpr float kFlightStart = 0.5F;
constexpr float kFlight = 0.5F;
constexpr float kShrinkStart = 1.5F;
constexpr float kSecondJingle = 1;

}  // namespace

void coinReward::onCreate() {
    instance = this;
    // Not at start: the first burst comes before that, and needs to know where the coins lie.
    for (const auto& coin : pileOfCoins->children()) {
        initialPos.push_back(coin->localPosition());
        initialRotation.push_back(coin->localRotation());
    }
}

void coinReward::onEnable() {
    pileOfCoins->setActive(true);
    // Goes by the recorded poses, so the pile must not lose children after creation.
    for (int i = 0; i < std::ssize(initialPos); ++i) {
        Node& coin = pileOfCoins->child(i);
        // Tweens left from a burst that was cut short would otherwise pull against the new ones.
        killTweens(coin);
        coin.setLocalPose(initialPos[i], initialRotation[i]).setLocalScale(0);
        const float delay = kBetweenCoins * static_cast<float>(i);
        tweenScale(coin, Vec3{1}, kPop).delay(delay).ease(Ease::OutBack);
        tweenPosition(coin, Target->localPosition(), kFlight).delay(delay + kFlightStart).ease(Ease::InBack);
        tweenRotation(coin, Vec3{0}, kFlight).delay(delay + kFlightStart).ease(Ease::Flash);
        tweenScale(coin, Vec3{0}, kPop).delay(delay + kShrinkStart).ease(Ease::OutBack);
    }
    jingle();
    callLater("jingle", kSecondJingle, &coinReward::jingle);
}

void coinReward::jingle() {
    if (au) au->playOnce(coinsCollection);
}

}  // namespace blorvik
