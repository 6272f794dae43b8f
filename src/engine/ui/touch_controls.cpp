/*
 * Turns touches and keys into named axis and button input. The stick's touch and key paths both
 * store a tilt, which `onHeld` feeds to the axes; the pad sends movement as it comes, once enough
 * has gathered. On the stick a finger outranks the keys until it lifts.
 */
#include "engine/ui/touch_controls.h"

#include "engine/core/time.h"
#include "engine/ui/ui.h"

namespace blorvik {
namespace {

/// A finger within this many radii of the resting base tilts the stick at once; a farther one moves the base.
constexpr float kBaseReach = 1.5F;

Vec2 atMostUnit(Vec2 v) {
    return v / std::max(glm::length(v), 1.0F);
}

}  // namespace

void Joystick::steerByKeys(Vec2 direction) {
    if (touched_) return;
    tiltTo(direction);
    onHeld();
}

void Joystick::onTouchDown(const Touch& touch) {
    touched_ = true;
    center_ = touch.area.center();
    if (base) {
        baseRest_ = base->node().localPosition();
        const Ui::Placed* placedBase = ui().find(base->node());
        if (placedBase) center_ = ui().find(node())->frame.toScreen.undo(placedBase->frame.screenCenter());
        // With a radius of 70, a finger 100 units off tilts fully at once, while one 120 off
        // brings the base along and starts from zero tilt.
        if (glm::distance(touch.position, center_) > radius * kBaseReach) {
            base->node().setLocalPosition(baseRest_ + Vec3(touch.position - center_, 0));
            center_ = touch.position;
        }
    }
    onTouchMove(touch);
}

void Joystick::onTouchMove(const Touch& touch) {
    tiltTo((touch.position - center_) / radius);
}

void Joystick::onTouchEnd(bool /*completed*/) {
    touched_ = false;
    tiltTo(Vec2(0));
    if (base) base->node().setLocalPosition(baseRest_);
}

void Joystick::onHeld() {
    if (glm::length(tilt_) <= deadZone) return;
    input().addToAxis(xAxis, tilt_.x);
    input().addToAxis(yAxis, tilt_.y);
}

void Joystick::tiltTo(Vec2 tilt) {
    tilt_ = atMostUnit(tilt);
    if (knob) knob->node().setLocalPosition({tilt_ * radius, 0});
}

void LookPad::look(Vec2 movement) {
    constexpr float kUsualFrame = 1.0F / 60;
    saved_ += movement * sensitivity;
    if (glm::length(saved_) < smallestStep) return;
    // Scaled after the threshold test, so the frame rate does not change what counts as enough: at
    // 30 frames a second 0.12 passes and goes out as 0.06.
    if (asSpeed && realDeltaTime() > 0) saved_ *= kUsualFrame / realDeltaTime();
    input().addToAxis(xAxis, saved_.x);
    input().addToAxis(yAxis, saved_.y);
    saved_ = Vec2(0);
}

void HoldButton::onTouchDown(const Touch& touch) {
    input().press(action);
    Button::onTouchDown(touch);
}

void HoldButton::onHeld() {
    input().hold(action);
}

}  // namespace blorvik
