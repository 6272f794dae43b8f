#pragma once

#include <string>
#include <vector>

#include "content/models/people/rig.h"
#include "engine/anim/graph.h"

namespace blorvik {

/// An arm or a leg, in degrees from hanging straight. The same numbers mean the same on either side.
struct Limb {
    float forward = 0;
    float out = 0;
    float bend = 0;    ///< Of the elbow or the knee.
    float inward = 0;  ///< Swings the whole limb across the body.
    float twist = 0;   ///< Makes the elbow bend towards the body instead of forward.
    float tip = 0;     ///< Points the toes, or what the hand holds, down.
    float reach = 1;   ///< Stretches an arm, as only a cartoon's can.
};

struct Expression {
    float eyes = 1;   ///< How wide open; 0 is shut.
    float anger = 0;  ///< From -1, worried, to 1.
    float brows = 0;  ///< From -1, lowered, to 1.
    float smile = 1;
    float shout = 0;
    float frown = 0;
};

/// A whole body at one moment. Turns are (lean forward, turn right, lean left) in degrees. The lower foot is put on
/// the ground by itself.
struct Pose {
    Vec3 shift{0};
    Vec3 body{0};  ///< About the feet.
    float squash = 0;
    Vec3 hips{0}, chest{0}, head{0};
    Limb armL{.out = 12, .bend = 10}, armR{.out = 12, .bend = 10};
    Limb legL, legR;
    Expression face;
    float held = 1;  ///< The scale of what is in the hand.

    /// Left for right.
    Pose mirrored() const;
};

/// Which joints a clip keys.
enum PoseMask : unsigned { kLegs = 1, kTrunk = 2, kLeftArm = 4, kRightArm = 8, kFace = 16, kArms = 12, kWhole = 31 };

struct Posing {
    bool looped = false;
    unsigned mask = kWhole;
};

/// A clip through the poses, as long as the last one's time.
Clip clipOf(std::string name, const Build& build, const std::vector<Key<Pose>>& poses, Posing posing = {});
/// Loops through the poses at even steps.
Clip loopOf(std::string name, const Build& build, float seconds, const std::vector<Pose>& poses,
            unsigned mask = kWhole);

/// A way of walking or running.
struct Gait {
    float seconds;  ///< For two steps.
    float stride = 30;
    float kick = 45;  ///< How far the knee folds.
    float bounce = 0;
    float swing = 30;    ///< Of the arms.
    bool armed = false;  ///< The right arm is steadier for holding something.
    float waddle = 2;
    Pose carriage;  ///< What the steps are added to.
    const char* footstep = "OnFootstep";
};

Clip gaitClip(std::string name, const Build& build, const Gait& gait);
/// Breathes and glances about in `stance`.
Clip idleClip(std::string name, const Build& build, const Pose& stance);
/// A layer that blinks now and then.
AnimLayer blinkLayer();

}  // namespace blorvik
