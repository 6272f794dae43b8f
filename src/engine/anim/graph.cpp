/*
 * Compiles a graph written with names into one whose parts refer to each other by index.
 * Parameters and joint slots are numbered as they are first met and shared by all layers, while
 * state numbers count within their own layer. Each layer adds its states first and then hangs its
 * transitions on them as exits. The finished graph is const, so many players can share it.
 */
#include "engine/anim/graph.h"

#include <algorithm>

#include "engine/anim/playback.h"
#include "engine/core/error.h"

namespace blorvik {
namespace {

using Test = AnimCondition::Test;

/// Turns the names of a graph's settings into indices.
class GraphCompiler {
public:
    AnimGraph compile(const AnimGraphSettings& settings) {
        graph_.playFade = settings.playFade;
        for (const auto& name : settings.parameters) parameter(name);
        for (const auto& layer : settings.layers) addLayer(layer);
        if (settings.head) graph_.headSlot = slot(*settings.head, Clip::Channel::Turn);
        // The graph is moved out, so one compiler serves for one graph.
        return std::move(graph_);
    }

private:
    int parameter(const std::string& name) {
        if (name.empty()) return AnimGraph::kNone;
        const auto index = std::ranges::find(graph_.parameters, AnimId(name)) - graph_.parameters.begin();
        if (index == std::ssize(graph_.parameters)) {
            // `defaults` grows in step with `parameters`, so that one index serves both.
            graph_.parameters.emplace_back(name);
            graph_.defaults.push_back(0);
        }
        return static_cast<int>(index);
    }

    int slot(const std::string& joint, Clip::Channel channel) {
        const auto same = [&](const AnimGraph::Slot& slot) { return slot.channel == channel && slot.joint == joint; };
        // Clips that drive the same joint on the same channel share a slot, while turning and
        // scaling one joint takes two.
        const auto index = std::ranges::find_if(graph_.slots, same) - graph_.slots.begin();
        if (index == std::ssize(graph_.slots)) graph_.slots.push_back({joint, channel});
        return static_cast<int>(index);
    }

    AnimGraph::Motion motion(const BlendClip& source) {
        const Clip& clip = source.clip;
        AnimGraph::Motion motion{source.at, clip.length(), clip.loops(), {}, {}};
        for (const auto& track : clip.tracks())
            motion.tracks.push_back({slot(track.joint, track.channel), track.curve});
        // Event times become shares of the clip's length: 0.5 s in a clip of 2 s is stored as
        // 0.25.
        for (const auto& event : clip.events()) motion.events.push_back({event.time / clip.length(), event.name});
        return motion;
    }

    static int stateIndex(const AnimLayer& layer, const std::string& name) {
        const auto found = std::ranges::find(layer.states, name, &AnimState::name);
        if (found == layer.states.end()) throw SceneError("A transition names the unknown state " + name);
        // The position in the settings is also the index in the compiled layer, because `addLayer`
        // pushes the states in the same order.
        return static_cast<int>(found - layer.states.begin());
    }

    void addLayer(const AnimLayer& layer) {
        if (layer.states.empty()) throw SceneError("An animation layer has no states");
        auto& states = graph_.layers.emplace_back();
        for (const auto& source : layer.states) {
            AnimGraph::State state{source.name, parameter(source.blendBy), parameter(source.speedBy), {}, {}};
            // A speed parameter starts at 1 even if the settings also list it, which by itself
            // would start it at 0. Otherwise the state would stand still until someone set it.
            if (state.speedBy != AnimGraph::kNone) graph_.defaults[state.speedBy] = 1;
            for (const auto& clip : source.clips) state.motions.push_back(motion(clip));
            states.push_back(std::move(state));
        }
        for (const auto& source : layer.transitions) {
            AnimGraph::Transition exit{stateIndex(layer, source.to), source.after, source.fade, {}};
            for (const auto& test : source.when)
                exit.when.push_back({parameter(test.parameter), test.test, test.value});
            if (!source.from.empty()) {
                states[stateIndex(layer, source.from)].exits.push_back(exit);
                continue;
            }
            // A transition without a `from` becomes an exit of every state, but of its own target
            // only if it tests a trigger. With the states Idle, Walk and Hit, `fired` to Hit is
            // added to all three, so a second hit can restart Hit. `isOn` to Walk is added to Idle
            // and Hit only, since a condition that stays true could restart Walk again and again.
            const bool triggered = std::ranges::count(source.when, Test::Fired, &AnimCondition::test) > 0;
            for (int i = 0; i < std::ssize(states); ++i) {
                if (i != exit.to || triggered) states[i].exits.push_back(exit);
            }
        }
    }

    AnimGraph graph_;
};

}  // namespace

AnimState stateOf(Clip clip) {
    // The name is copied before the next line moves the clip away.
    AnimState state{clip.name()};
    state.clips.push_back({std::move(clip)});
    return state;
}

AnimCondition isOn(std::string parameter) {
    // The test is for exactly 1, which is what `setBool` writes for true. A value of 0.5 is
    // neither on nor off.
    return {std::move(parameter), Test::Equals, 1};
}

AnimCondition isOff(std::string parameter) {
    return {std::move(parameter), Test::Equals, 0};
}

AnimCondition isAbove(std::string parameter, float value) {
    return {std::move(parameter), Test::Above, value};
}

AnimCondition isBelow(std::string parameter, float value) {
    return {std::move(parameter), Test::Below, value};
}

AnimCondition isEqual(std::string parameter, int value) {
    return {std::move(parameter), Test::Equals, static_cast<float>(value)};
}

AnimCondition fired(std::string trigger) {
    return {std::move(trigger), Test::Fired};
}

AnimGraphPtr makeAnimGraph(const AnimGraphSettings& settings) {
    return std::make_shared<const AnimGraph>(GraphCompiler().compile(settings));
}

AnimGraphPtr makeClipGraph(std::vector<Clip> clips) {
    // No empty state is put in front here, so the first clip is also the first state. An empty
    // list leaves the layer without states, and compiling it throws.
    AnimGraphSettings settings{.layers = {AnimLayer{}}};
    for (auto& clip : clips) settings.layers[0].states.push_back(stateOf(std::move(clip)));
    return makeAnimGraph(settings);
}

}  // namespace blorvik
