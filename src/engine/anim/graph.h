#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/anim/animator.h"

namespace blorvik {

/// One clip of a state, at full weight when the state's `blendBy` parameter equals `at`.
struct BlendClip {
    Clip clip;
    float at = 0;
};

/// Something a body can be doing. Blended clips run in step, so they should put the same foot down at the same time.
struct AnimState {
    std::string name;
    std::vector<BlendClip> clips;  ///< In rising order of `at`. With none, the layers below show through.
    std::string blendBy;           ///< A float parameter.
    std::string speedBy;           ///< A float parameter that multiplies the pace; it starts at 1.
};

/// A state that plays one clip and takes its name.
AnimState stateOf(Clip clip);

/// A test of one parameter; make it with the functions below.
struct AnimCondition {
    enum class Test : std::uint8_t { Above, Below, Equals, Fired };

    std::string parameter;
    Test test;
    float value = 0;
};

AnimCondition isOn(std::string parameter);
AnimCondition isOff(std::string parameter);
AnimCondition isAbove(std::string parameter, float value);
AnimCondition isBelow(std::string parameter, float value);
AnimCondition isEqual(std::string parameter, int value);
/// The trigger stays set until a transition uses it up.
AnimCondition fired(std::string trigger);

/// A way from one state to another. The first one in the list that holds is taken, one a frame.
struct AnimTransition {
    /// Empty for any state. Only a trigger leads from any state into the one that is already playing.
    std::string from;
    std::string to;
    std::vector<AnimCondition> when;
    float after = 0;     ///< How much of `from` must have played; 1 is once through.
    float fade = 0.15F;  ///< Seconds.
};

/// A state machine that starts in its first state. It overrides the layers before it on just the tracks that its
/// clips have, so a clip that keys only the arms carries something while the legs walk on.
struct AnimLayer {
    std::vector<AnimState> states;
    std::vector<AnimTransition> transitions;
};

/// Everything an `Animator` can do. A parameter exists by being named anywhere in it.
struct AnimGraphSettings {
    std::vector<AnimLayer> layers;
    std::vector<std::string> parameters;  ///< Those that nothing in the layers reads.
    float playFade = 0;                   ///< Seconds of cross-fade when a state is played by name.
    std::optional<std::string> head;      ///< The joint that `lookAt` turns.
};

/// Throws if a transition names a state that its layer lacks.
AnimGraphPtr makeAnimGraph(const AnimGraphSettings& settings);
/// One layer with a state for each clip and no transitions; the first plays by itself.
AnimGraphPtr makeClipGraph(std::vector<Clip> clips);

}  // namespace blorvik
