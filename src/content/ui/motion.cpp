/*
 * Animates nodes in real time. PopIn starts a scale tween at each enable, while Wobble and Sway
 * work out the pose from the clock at each update, so no error adds up.
 */
#include "content/ui/motion.h"

#include "engine/anim/tween.h"
#include "engine/scene/node.h"

namespace blorvik {

void PopIn::onEnable() {
    constexpr float kFrom = 0.7F;
    constexpr float kSeconds = 0.25F;
    killTweens(node());
    node().setLocalScale(kFrom);
    tweenScale(node(), Vec3{1}, kSeconds).ease(Ease::OutBack).delay(delay_).realTime();
}

void Wobble::play() {
    startedAt_ = realTime();
}

void Wobble::onUpdate() {
    constexpr float kSeconds = 0.45F;
    constexpr float kDegrees = 9;
    constexpr float kSwingsPerSecond = 7;
    if (startedAt_ < 0) return;
    const auto t = static_cast<float>(realTime() - startedAt_);
    // The last update still writes a swing of 0, which leaves the node upright; after it the
    // rotation is left alone.
    if (t >= kSeconds) startedAt_ = -1;
    const float swing = t >= kSeconds ? 0 : kDegrees * (1 - t / kSeconds) * std::sin(t * kSwingsPerSecond * 2 * kPi);
    node().setLocalRotation(euler(0, 0, swing));
}

void Sway::onStart() {
    rest_ = node().localPosition();
}

void Sway::onUpdate() {
    const auto wave = static_cast<float>(std::sin(realTime() * 2 * kPi / style_.period));
    if (style_.pulse != 0) node().setLocalScale(1 + style_.pulse * wave);
    if (style_.bob != 0) node().setLocalPosition(rest_ + kUp * style_.bob * wave);
    if (style_.rock != 0 || style_.spin != 0) {
        // Wrapped to one turn before it is narrowed to float, so the angle stays fine however long
        // the clock has run.
        const auto turned = static_cast<float>(std::fmod(realTime() * style_.spin, 360.0));
        node().setLocalRotation(euler(0, 0, style_.rock * wave - turned));
    }
}

}  // namespace blorvik
