#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

// Small movements that keep a screen alive. They count real time, so they go on while the game is paused.
namespace blorvik {

/// Springs its node up to full size each time it is shown.
class PopIn : public Component {
public:
    explicit PopIn(float delay = 0) : delay_(delay) {}

private:
    void onEnable() override;

    float delay_;
};

/// Shakes its node from side to side for a moment, as a head says no.
class Wobble : public Component {
public:
    void play();

private:
    void onUpdate() override;

    double startedAt_ = -1;  ///< Real time; negative while still.
};

/// How a `Sway` moves. It drives only what is not 0, so a node can also pop in unless it pulses.
struct SwayStyle {
    float pulse = 0;  ///< A fraction of the size.
    float bob = 0;    ///< Up and down, in the parent's units.
    float rock = 0;   ///< Degrees each way.
    float spin = 0;   ///< Degrees a second, clockwise.
    float period = 1.6F;
};

/// Moves its node gently for as long as it is shown.
class Sway : public Component {
public:
    explicit Sway(const SwayStyle& style) : style_(style) {}

private:
    void onStart() override;
    void onUpdate() override;

    SwayStyle style_;
    Vec3 rest_{0};
};

}  // namespace blorvik
