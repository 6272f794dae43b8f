#pragma once

#include <string>

#include "engine/anim/clip.h"

namespace blorvik {

/// A looping clip, written as the movements that creatures share. `times` is how often a movement repeats in the
/// loop, and `phase` how far into it the loop begins, from 0 to 1. Angles are pitch, yaw and roll.
class Motion {
public:
    Motion(std::string name, float seconds);

    Motion& swing(const std::string& joint, Vec3 degrees, int times = 1, float phase = 0);
    Motion& drift(const std::string& joint, Vec3 metres, int times = 1, float phase = 0);
    /// Swells and shrinks by a share of its size.
    Motion& pulse(const std::string& joint, Vec3 share, int times = 1, float phase = 0);
    /// Stretches and squashes, keeping its volume.
    Motion& breathe(const std::string& joint, float share, int times = 1, float phase = 0);
    /// Leaves the ground and lands with a squash.
    Motion& hop(const std::string& joint, float metres, int times = 1, float squash = 0.1F);
    /// Whole turns about an axis.
    Motion& spin(const std::string& joint, Vec3 axis, int times = 1);
    /// Turns to a pose, holds it and comes back, between two shares of the loop.
    Motion& gesture(const std::string& joint, Vec3 degrees, float from, float to);

    // For a mirrored pair of joints, named without its "R" and "L".

    /// Both together, as mirror images.
    Motion& flap(const std::string& pair, Vec3 degrees, int times = 1, float phase = 0);
    /// Back and forth, in turn.
    Motion& stride(const std::string& pair, float degrees, float phase = 0);

    /// Blinks the "Eyes" once.
    Motion& blink();

    Clip clip;
};

}  // namespace blorvik
