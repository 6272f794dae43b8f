#pragma once

#include "engine/anim/animator.h"

namespace blorvik {

/// How the steal mode's players and rivals move.
///
/// Floats "Speed" (m/s) and "MotionSpeed"; bools "Grounded", "Jump", "FreeFall", "IsPicked" and "Flying"; triggers
/// "BatSwing" (the blow lands after 0.5 s) and "HitEffect". The states "Wave" and "Cheer" can be played by name.
/// Events: "OnFootstep", "OnLand", "PlayattackSOund".
AnimGraphPtr playerGraph();
/// The same, with a sly walk and a shorter daze.
AnimGraphPtr rivalGraph();

}  // namespace blorvik
