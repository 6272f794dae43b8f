#pragma once

#include <string>

#include "engine/ui/controls.h"

namespace blorvik {

/// Feeds two axes, together no longer than 1, from a finger or the direction keys. Its rectangle is the zone that
/// takes the finger.
class Joystick : public Control {
public:
    std::string xAxis;
    std::string yAxis;
    Ref<Widget> base;        ///< A child. It jumps under a finger that lands away from it, and returns afterwards.
    Ref<Widget> knob;        ///< A centred child of `base`.
    float radius = 70;       ///< The knob's travel.
    float deadZone = 0.12F;  ///< As a fraction of the radius.

    /// Steers for this frame, unless a finger does.
    void steerByKeys(Vec2 direction);

    void onTouchDown(const Touch& touch) override;
    void onTouchMove(const Touch& touch) override;
    void onTouchEnd(bool completed) override;
    void onHeld() override;

private:
    void tiltTo(Vec2 tilt);

    Vec2 center_{0};
    Vec2 tilt_{0};
    Vec3 baseRest_{0};
    bool touched_ = false;
};

/// Feeds two axes with how far a finger, or the captured mouse, moved in this frame; right and up are positive.
class LookPad : public Control {
public:
    std::string xAxis;
    std::string yAxis;
    float sensitivity = 0.06F;  ///< Axis units for each canvas unit.
    /// Movement is saved up until it is this long on the axes, so that a reader's dead zone cannot eat a slow drag.
    float smallestStep = 0.101F;
    /// For readers that multiply by the frame time: scales the axes to a frame of 1/60 s, so that one drag turns
    /// equally far at any frame rate.
    bool asSpeed = false;

    void look(Vec2 movement);

    void onTouchMove(const Touch& touch) override { look(touch.movement); }

private:
    Vec2 saved_{0};
};

/// A button that also holds a named button of `input()` down, even when the finger slides off it.
class HoldButton : public Button {
public:
    std::string action;

    void onTouchDown(const Touch& touch) override;
    void onHeld() override;
};

}  // namespace blorvik
