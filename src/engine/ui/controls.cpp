/*
 * Turns touches into presses, values and scroll distances, and that state into what is drawn. The
 * touch handlers record it and fire the events, while the arrange methods derive scale, fill,
 * anchors or position from it. A scroll view also measures its speed while held and coasts on it
 * in onUpdate after the release.
 */
#include "engine/ui/controls.h"

#include "engine/core/time.h"
#include "engine/ui/image.h"

namespace blorvik {
namespace {

constexpr float kSquashSeconds = 0.05F;
constexpr float kReboundSeconds = 0.25F;
constexpr float kFlingFriction = 4;  ///< A second.
constexpr float kSlowestFling = 10;  ///< Canvas units a second.

/// 1 when fully squashed. A released button overshoots a little before it settles at 0.
float squashAmount(bool pressed, float secondsSinceChange) {
    if (pressed) return blend(0.5F, 1.0F, secondsSinceChange / kSquashSeconds);
    const float t = clamp01(secondsSinceChange / kReboundSeconds);
    // The cosine is negative after a third of the time, which is the overshoot: at two thirds the
    // result is -1/3, so a squash of 0.08 draws the button at about 1.027.
    return (1 - t) * std::cos(t * 1.5F * kPi);
}

}  // namespace

void Button::onCreate() {
    if (!image) image = node().get<Image>();
}

void Button::arrange(Frame& frame) {
    frame.greyed = (greyWhenDisabled && !interactable) || looksUnavailable;
    const float scale = 1 - squash * squashAmount(pressed_, static_cast<float>(realTime() - changedAt_));
    // The offset keeps the centre in place, as scale * c + c * (1 - scale) is c.
    frame.toDrawn = frame.toDrawn * Affine{{scale, 0}, {0, scale}, frame.area.center() * (1 - scale)};
}

void Button::onTouchDown(const Touch& /*touch*/) {
    setPressed(true);
    onPress();
}

void Button::onTouchEnd(bool completed) {
    setPressed(false);
    onRelease();
    if (completed) runLocated([this] { onClick(); });
}

void Button::setPressed(bool pressed) {
    pressed_ = pressed;
    changedAt_ = realTime();
}

float Slider::value() const {
    // value_ itself stays unclamped, so a value set before its range is widened is not lost. The
    // inner max keeps the bounds in the order that std::clamp requires.
    return std::clamp(value_, minValue, std::max(minValue, maxValue));
}

void Slider::setValue(float value) {
    value_ = value;
}

void Slider::arrange(Frame& /*frame*/) {
    const float fraction = fractionBetween(minValue, maxValue, value());
    if (fill) fill->setFill(fraction);
    if (handle) handle->anchorMin.x = handle->anchorMax.x = fraction;
}

void Slider::step(float fraction) {
    pick(blend(minValue, maxValue, fractionBetween(minValue, maxValue, value()) + fraction));
}

void Slider::onTouchMove(const Touch& touch) {
    pick(blend(minValue, maxValue, fractionBetween(touch.area.min.x, touch.area.max.x, touch.position.x)));
}

void Slider::pick(float value) {
    if (value == this->value()) return;
    value_ = value;
    onChanged(value);
}

void ScrollView::scrollTo(float distance) {
    scroll_ = std::max(distance, 0.0F);  // The far end is known once the view is arranged.
    speed_ = 0;
}

void ScrollView::arrange(Frame& frame) {
    frame.clip = frame.clip.intersect(frame.toScreen(frame.area));
    if (!content) return;

    const Vec2 overhang = content->wantedSize() - frame.area.size();
    // Content smaller than the view has a negative overhang, which becomes a limit of 0.
    scroll_ = std::clamp(scroll_, 0.0F, std::max(horizontal ? overhang.x : overhang.y, 0.0F));
    const Vec3 position = content->node().localPosition();
    content->node().setLocalPosition(horizontal ? Vec3(-scroll_, position.y, 0) : Vec3(position.x, scroll_, 0));
}

void ScrollView::onTouchDown(const Touch& /*touch*/) {
    speed_ = dragged_ = 0;
}

void ScrollView::onTouchMove(const Touch& touch) {
    dragged_ += along(touch.movement);
    scroll_ += along(touch.movement);
}

void ScrollView::onHeld() {
    // Averaged over the last few frames, since a finger does not report in every one.
    if (realDeltaTime() > 0) speed_ = blend(speed_, dragged_ / realDeltaTime(), 0.4F);
    dragged_ = 0;
    // Otherwise onUpdate would add the fling to the drag while the finger is down.
    setUpdating(false);
}

void ScrollView::onTouchEnd(bool /*completed*/) {
    setUpdating(true);
}

void ScrollView::onUpdate() {
    scroll_ = std::max(scroll_ + speed_ * realDeltaTime(), 0.0F);
    // The exponential makes the slowdown independent of the frame rate: from 1000 units a second
    // it takes about 1.15 seconds to reach the cutoff of 10.
    speed_ *= std::exp(-kFlingFriction * realDeltaTime());
    if (std::abs(speed_) < kSlowestFling) setUpdating(false);
}

}  // namespace blorvik
