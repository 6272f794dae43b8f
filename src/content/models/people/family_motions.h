#pragma once

#include "content/models/people/rig.h"
#include "engine/anim/animator.h"

// Everyone in the family can be told by name to "Talk", "Scold", "Drink", "Sit", "Sleep" (seated) or "Lie" (on the
// back, head towards -Z), until told otherwise. "Idle" stands, walks or runs by the float "Magnitude" (m/s), with
// the event "FootStepPlay". The head can look at a point.
namespace blorvik {

inline constexpr Build kMotherBuild{
    .leg = 0.6F, .arm = 0.46F, .torso = 0.52F, .shoulders = 0.2F, .belly = 0.19F, .head = 0.95F};
inline constexpr Build kFatherBuild{
    .leg = 0.58F, .arm = 0.48F, .torso = 0.62F, .shoulders = 0.26F, .belly = 0.33F, .head = 0.95F};
// The children are scaled down as a whole.
inline constexpr Build kBoyBuild{};

inline constexpr Build kBabyBuild{
    .leg = 0.26F, .arm = 0.3F, .torso = 0.42F, .shoulders = 0.2F, .belly = 0.26F, .head = 1.35F};

/// The top of the seat under a seated adult, whose hips are above the node's origin.
inline constexpr float kSeatHeight = 0.4F;

/// The bool "Patrol" has her look around, and "Yelling" is played by name. The trigger "HitPlayer" swings the rolling
/// pin, with the event "PlayAnimationSound", while the int "HitID" is 0; at 1 she reaches into a hiding place.
/// Like the father she has the punishment's states "idle" and "yelling1" to "yelling5".
AnimGraphPtr motherGraph();
/// Begins in "Sit". The bool "isChasing" has him run, and then the bool "slap" lands a blow after 0.75 s.
AnimGraphPtr fatherGraph();
/// Sits until the trigger "readyToRun", and toddles while "isWalk". "Cry" plays on top of either.
AnimGraphPtr babyGraph();
/// "Angry" is a state and the bool that holds him in it. "Scared" and "SitUp" are played by name.
AnimGraphPtr boyGraph();

}  // namespace blorvik
