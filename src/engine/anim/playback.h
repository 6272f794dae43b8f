#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/graph.h"

namespace blorvik {

/// A graph with every name turned into an index, so that playing it compares no strings.
struct AnimGraph {
    static constexpr int kNone = -1;

    /// One thing that some clip drives: a joint's position, rotation or scale, or a value.
    struct Slot {
        std::string joint;
        Clip::Channel channel;
    };
    struct Track {
        int slot;
        Curve3 curve;
    };
    struct Marker {
        float phase;
        AnimId name;
    };
    struct Motion {
        float at, length;
        bool loops;
        std::vector<Track> tracks;
        std::vector<Marker> events;
    };
    struct Condition {
        int parameter;
        AnimCondition::Test test;
        float value;
    };
    struct Transition {
        int to;
        float after, fade;
        std::vector<Condition> when;
    };
    struct State {
        AnimId name;
        int blendBy, speedBy;
        std::vector<Motion> motions;
        std::vector<Transition> exits;
    };

    std::vector<std::vector<State>> layers;
    std::vector<Slot> slots;
    std::vector<AnimId> parameters;
    std::vector<float> defaults;
    int headSlot = kNone;
    float playFade = 0;
};

/// One body's place in a graph, and the joints it poses. Private to the animation module.
class Playback {
public:
    struct Fired {
        AnimId name;
        float weight;
    };

    Playback();

    void setGraph(AnimGraphPtr graph);
    float* parameter(AnimId name);
    /// Every layer goes back to its first state; parameters stay.
    void restart();
    bool play(AnimId state);
    bool isIn(AnimId state) const;
    /// Whether the first layer's state has a clip that has not run out.
    bool running() const;
    float length(AnimId state) const;
    void lookAt(Vec3 point);
    void bindValue(AnimId name, Callback<float> set);

    /// Moves time on and takes transitions. The events passed are in `fired` until the next call.
    void advance(float seconds);
    /// Writes whatever changed since the last call to the joints under `root`.
    void pose(Node& root);
    /// Returns the joints to their rest pose and forgets them.
    void unbind();

    std::vector<Fired> fired;

private:
    /// A state being played. `phase` counts passes through it.
    struct Voice {
        int state = 0;
        double phase = 0;
        float weight = 1;
    };
    /// The current state comes first, then those still fading out.
    struct Layer {
        std::array<Voice, 4> voices;
        std::size_t count = 1;
        float fadeRate = 0;
    };
    /// The two clips of a state on either side of its blend parameter.
    struct Mix {
        const AnimGraph::Motion *low, *high;
        float share;  ///< Of `high`.
    };
    struct Binding {
        Ref<Node> joint;
        Vec3 rest{0};
        Quat restRotation = kNoRotation;
        std::optional<Vec3> shown;
    };

    using States = std::vector<AnimGraph::State>;

    void takeTransition(Layer& layer, const States& states);
    bool holds(const AnimGraph::Condition& condition) const;
    void enter(Layer& layer, int state, float fade);
    void advanceFade(Layer& layer, float seconds);
    void advanceVoice(Voice& voice, const AnimGraph::State& state, float seconds);
    Mix mixOf(const AnimGraph::State& state) const;
    void addMotion(const AnimGraph::Motion& motion, double phase, float weight);
    void turnHead();
    void bind(Node& root);
    void write(std::size_t slot, Vec3 offset);

    AnimGraphPtr graph_;
    std::vector<float> parameters_;
    std::vector<Layer> layers_;
    std::vector<Binding> bindings_;
    std::vector<Vec3> pose_, below_;
    std::vector<std::pair<AnimId, Callback<float>>> values_;
    Vec3 lookPoint_{0};
    float lookWeight_ = 0;
    bool looking_ = false;
    bool stale_ = true;
};

}  // namespace blorvik
