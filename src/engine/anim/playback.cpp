/*
 * Plays an animation graph on one body. `advance` takes transitions, moves fades and clip phases
 * on and collects the events passed; `pose` blends the playing clips into `pose_`, layer over
 * layer, and writes the result to the joints. `stale_` links the two: whatever changes the picture
 * sets it, and `pose` does nothing without it. `layers_` runs parallel to the graph's layers, and
 * `pose_`, `below_` and, once bound, `bindings_` to its slots. Joints are looked up at the first
 * `pose`, which takes the transforms they have then as their rest pose.
 */
#include "engine/anim/playback.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/node.h"

namespace blorvik {
namespace {

using Channel = Clip::Channel;

// Seconds for the head to turn fully to a look point, and to ease back. The limits below are
// degrees to either side.
constexpr float kLookSeconds = 0.3F;
constexpr float kMaxLookPitch = 40;
constexpr float kMaxLookYaw = 75;

// Slots hold offsets from the rest pose. `write` adds a move but multiplies a scale, so an
// untouched scale is 1 and not 0.
Vec3 restValue(Channel channel) {
    return Vec3(channel == Channel::Scale ? 1.0F : 0.0F);
}

/// Skips hidden models and whatever another driver moves, such as a carried creature whose joints have the same names.
Node* findOwnJoint(Node& parent, const std::string& name) {
    for (const auto& child : parent.children()) {
        // Leaving out a child leaves out everything below it too, since the search goes down only
        // through children that pass.
        if (!child->isActive() || child->get<ClipDriver>()) continue;
        if (child->name() == name) return child.get();
        if (Node* found = findOwnJoint(*child, name)) return found;
    }
    return nullptr;
}

}  // namespace

// Starts on a shared graph without layers or slots, so `graph_` can be read before `setGraph` is
// called.
Playback::Playback() {
    static const auto kEmpty = std::make_shared<const AnimGraph>();
    graph_ = kEmpty;
    fired.reserve(4);
}

// `graph` must not be null. The old joints go back to rest first, because `unbind` reads their
// channels from the graph that is about to be replaced. Parameters take the new graph's defaults.
void Playback::setGraph(AnimGraphPtr graph) {
    unbind();
    graph_ = std::move(graph);
    parameters_ = graph_->defaults;
    layers_.resize(graph_->layers.size());
    pose_.resize(graph_->slots.size());
    below_.resize(graph_->slots.size());

    restart();
}

// Null when the graph lacks the parameter. The pointer leads into `parameters_`, so fetch it anew
// after `setGraph`, which may move that storage.
float* Playback::parameter(AnimId name) {
    const auto found = std::ranges::find(graph_->parameters, name);
    return found == graph_->parameters.end() ? nullptr : &parameters_[found - graph_->parameters.begin()];
}

void Playback::restart() {
    std::ranges::fill(layers_, Layer{});
    lookWeight_ = 0;
    stale_ = true;
}

// The first layer that has the state plays it, and the others carry on. Playing the state that is
// already current starts it over from phase 0.
bool Playback::play(AnimId state) {
    for (std::size_t i = 0; i < layers_.size(); ++i) {
        const States& states = graph_->layers[i];
        const auto found = std::ranges::find(states, state, &AnimGraph::State::name);
        if (found == states.end()) continue;
        // A body that has not been posed yet has nothing to fade from.
        enter(layers_[i], static_cast<int>(found - states.begin()), bindings_.empty() ? 0 : graph_->playFade);
        return true;
    }
    return false;
}

// A state counts from the moment it is entered, even at weight 0; one that is only fading out does
// not.
bool Playback::isIn(AnimId state) const {
    for (std::size_t i = 0; i < layers_.size(); ++i) {
        if (graph_->layers[i][layers_[i].voices[0].state].name == state) return true;
    }
    return false;
}

// A blended state is judged by its first clip alone.
bool Playback::running() const {
    if (layers_.empty()) return false;
    const Voice& voice = layers_[0].voices[0];
    const auto& motions = graph_->layers[0][voice.state].motions;
    return !motions.empty() && (motions[0].loops || voice.phase < 1);
}

// Seconds of the state's first clip at normal pace, whatever `speedBy` says; 0 if no layer has the
// state with a clip.
float Playback::length(AnimId state) const {
    for (const States& states : graph_->layers) {
        const auto found = std::ranges::find(states, state, &AnimGraph::State::name);
        if (found != states.end() && !found->motions.empty()) return found->motions[0].length;
    }
    return 0;
}

// Lasts for one `advance`, which clears `looking_`, so call it every frame to hold the gaze. After
// that the head eases back from the last point.
void Playback::lookAt(Vec3 point) {
    lookPoint_ = point;
    looking_ = graph_->headSlot != AnimGraph::kNone;
}

void Playback::bindValue(AnimId name, Callback<float> set) {
    values_.emplace_back(name, std::move(set));
}

void Playback::advance(float seconds) {
    fired.clear();
    for (std::size_t i = 0; i < layers_.size(); ++i) {
        Layer& layer = layers_[i];
        const States& states = graph_->layers[i];
        // Exits are tested on the phase that the last call left, before time moves. A state
        // entered here already gets this frame's time.
        takeTransition(layer, states);
        if (layer.count > 1) advanceFade(layer, seconds);
        for (std::size_t v = 0; v < layer.count; ++v) {
            advanceVoice(layer.voices[v], states[layer.voices[v].state], seconds);
        }
    }
    if (looking_ || lookWeight_ > 0) {
        lookWeight_ = clamp01(lookWeight_ + (looking_ ? seconds : -seconds) / kLookSeconds);
        looking_ = false;
        stale_ = true;
    }
}

void Playback::takeTransition(Layer& layer, const States& states) {
    const Voice& current = layer.voices[0];
    for (const auto& exit : states[current.state].exits) {
        if (current.phase < exit.after) continue;
        if (!std::ranges::all_of(exit.when, [this](const auto& condition) { return holds(condition); })) continue;
        // Triggers are used up only when the whole exit holds. Layers share the parameters, so a
        // later layer no longer sees a trigger that an earlier one took.
        for (const auto& condition : exit.when) {
            if (condition.test == AnimCondition::Test::Fired) parameters_[condition.parameter] = 0;
        }
        // `current` refers to `voices[0]`, which `enter` overwrites, so nothing may rely on it
        // after this.
        enter(layer, exit.to, exit.fade);
        return;
    }
}

bool Playback::holds(const AnimGraph::Condition& condition) const {
    const float value = parameters_[condition.parameter];
    switch (condition.test) {
        case AnimCondition::Test::Above: return value > condition.value;
        case AnimCondition::Test::Below: return value < condition.value;
        case AnimCondition::Test::Equals: return value == condition.value;
        case AnimCondition::Test::Fired: return value != 0;
    }
    return false;
}

void Playback::enter(Layer& layer, int state, float fade) {
    stale_ = true;
    auto& voices = layer.voices;
    if (fade <= 0) {
        voices[0] = {.state = state};
        layer.count = 1;
        return;
    }
    // Whatever was showing fades out together, so cutting a fade short does not jerk the pose.
    if (layer.count == voices.size()) {
        // No room: the two that show least become one.
        std::ranges::sort(voices, std::greater{}, &Voice::weight);
        // Weights of 0.4, 0.3, 0.2 and 0.1 become 0.4, 0.3 and 0.3, so the total stays 1. The
        // merged voice keeps the state and phase of the stronger one.
        --layer.count;
        voices[layer.count - 1].weight += voices[layer.count].weight;
    }
    // Frees the front, where the other methods expect the current state.
    std::shift_right(voices.begin(), voices.end(), 1);
    ++layer.count;
    voices[0] = {.state = state, .weight = 0};
    layer.fadeRate = 1 / fade;
}

void Playback::advanceFade(Layer& layer, float seconds) {
    stale_ = true;
    float& weight = layer.voices[0].weight;
    const float leftBefore = 1 - weight;
    weight = std::min(1.0F, weight + seconds * layer.fadeRate);
    // Dropping the faded voices at full weight also keeps `leftBefore` above 0, since this is
    // called only while there are several.
    if (weight == 1) layer.count = 1;
    // One factor for all older voices keeps the sum of the weights at 1. When the new one goes
    // from 0.25 to 0.5, the rest are multiplied by 0.5 / 0.75 and shrink from 0.75 to 0.5
    // together.
    for (std::size_t v = 1; v < layer.count; ++v) layer.voices[v].weight *= (1 - weight) / leftBefore;
}

void Playback::advanceVoice(Voice& voice, const AnimGraph::State& state, float seconds) {
    if (state.motions.empty()) return;
    const Mix mix = mixOf(state);
    // Only the clip with the greater share sends events, so a blend of two walks gives one set of
    // footsteps.
    const AnimGraph::Motion& lead = mix.share > 0.5F ? *mix.high : *mix.low;
    const float pace = state.speedBy == AnimGraph::kNone ? 1 : parameters_[state.speedBy];
    const double before = voice.phase;
    // Both clips share one phase, whose rate is the mix of theirs: between clips of 1 and 0.5
    // seconds, a share of 0.5 gives 1.5 passes a second. A negative pace stands still. The phase
    // grows on past the end of a clip, so an exit's `after` may exceed 1.
    voice.phase += std::max(0.0F, seconds * pace) * std::lerp(1 / mix.low->length, 1 / mix.high->length, mix.share);

    // A clip that has run out holds its pose at no cost.
    if (!lead.loops && before >= 1 && state.motions.size() == 1) return;
    stale_ = true;
    for (const auto& event : lead.events) {
        // For a loop, this is the marker's first passing at or after `before`. With a marker at
        // 0.25 and a step from 1.9 to 2.3 it is 0.25 + 2 = 2.25, which fires. The range includes
        // its start but not its end, so a marker on the border between two frames of a loop fires
        // once.
        const double next = event.phase + (lead.loops ? std::ceil(before - event.phase) : 0);
        // Lets a marker at phase 1 fire when the clip stops exactly there.
        const bool ranOut = !lead.loops && voice.phase >= 1;
        if (next >= before && (next < voice.phase || ranOut)) fired.push_back({event.name, voice.weight});
    }
}

// Clips at 0, 2 and 6 with a value of 3 give the pair 2 and 6 and a share of 0.25. Outside the
// range the nearest clip plays alone. The search steps past equal `at` values, so the division
// never meets a gap of zero.
Playback::Mix Playback::mixOf(const AnimGraph::State& state) const {
    const AnimGraph::Motion* low = &state.motions.front();
    if (state.blendBy == AnimGraph::kNone) return {low, low, 0};
    const float value = parameters_[state.blendBy];
    const AnimGraph::Motion* last = &state.motions.back();
    while (low != last && low[1].at <= value) ++low;
    if (low == last || !(value > low->at)) return {low, low, 0};
    return {low, low + 1, (value - low->at) / (low[1].at - low->at)};
}

void Playback::pose(Node& root) {
    if (!stale_) return;
    stale_ = false;
    if (bindings_.empty()) bind(root);

    for (std::size_t slot = 0; slot < pose_.size(); ++slot) pose_[slot] = restValue(graph_->slots[slot].channel);
    for (std::size_t i = 0; i < layers_.size(); ++i) {
        // Each voice of the layer is measured against this copy, not against what the voices
        // before it have added, so their order does not matter.
        below_ = pose_;
        for (std::size_t v = 0; v < layers_[i].count; ++v) {
            const Voice& voice = layers_[i].voices[v];
            const AnimGraph::State& state = graph_->layers[i][voice.state];
            if (state.motions.empty()) continue;
            const Mix mix = mixOf(state);
            addMotion(*mix.low, voice.phase, voice.weight * (1 - mix.share));
            if (mix.share > 0) addMotion(*mix.high, voice.phase, voice.weight * mix.share);
        }
    }
    if (lookWeight_ > 0) turnHead();
    for (std::size_t slot = 0; slot < pose_.size(); ++slot) write(slot, pose_[slot]);
}

void Playback::addMotion(const AnimGraph::Motion& motion, double phase, float weight) {
    const float time = motion.length * static_cast<float>(motion.loops ? phase - std::floor(phase) : phase);
    for (const auto& track : motion.tracks) pose_[track.slot] += (track.curve.at(time) - below_[track.slot]) * weight;
}

void Playback::turnHead() {
    const Binding& head = bindings_[graph_->headSlot];
    if (!head.joint || !head.joint->parent()) return;
    // Angles are measured from the head's rest orientation, so they replace the clip's pitch and
    // yaw instead of adding to them. Roll stays with the clip.
    const Quat atRest = head.joint->parent()->rotation() * head.restRotation;
    const Vec3 to = glm::inverse(atRest) * (lookPoint_ - head.joint->position());
    const float pitch = glm::degrees(std::atan2(-to.y, std::hypot(to.x, to.z)));
    Vec3& angles = pose_[graph_->headSlot];
    const Vec3 goal(std::clamp(pitch, -kMaxLookPitch, kMaxLookPitch), std::clamp(yawOf(to), -kMaxLookYaw, kMaxLookYaw),
                    angles.z);
    angles = glm::mix(angles, goal, eased(Ease::InOutSine, lookWeight_));
}

void Playback::bind(Node& root) {
    for (const auto& slot : graph_->slots) {
        // Every slot gets a binding, even a value or one whose joint is absent, so that the
        // indexes match `slots`.
        Binding& binding = bindings_.emplace_back();
        if (slot.channel == Channel::Value) continue;
        Node* joint = slot.joint.empty() ? &root : findOwnJoint(root, slot.joint);
        if (!joint) joint = root.find(slot.joint);
        // Bodies that share clips need not have every joint: not everyone has a ponytail.
        if (!joint) continue;
        binding.joint = joint;
        binding.rest = slot.channel == Channel::Scale ? joint->localScale() : joint->localPosition();
        binding.restRotation = joint->localRotation();
        // The joint is at rest now, so writing rest to it first would be skipped. Values leave
        // `shown` empty, which lets their first write through.
        binding.shown = restValue(slot.channel);
    }
}

// Writing rest before forgetting matters, as the next `bind` takes whatever transforms it finds
// for the rest pose. Bound values keep what they were last given.
void Playback::unbind() {
    for (std::size_t slot = 0; slot < bindings_.size(); ++slot) {
        if (bindings_[slot].joint) write(slot, restValue(graph_->slots[slot].channel));
    }
    bindings_.clear();
    stale_ = true;
}

void Playback::write(std::size_t slot, Vec3 offset) {
    Binding& binding = bindings_[slot];
    if (binding.shown == offset) return;
    binding.shown = offset;

    const AnimGraph::Slot& driven = graph_->slots[slot];
    if (driven.channel == Channel::Value) {
        // For a value, `joint` holds its name and x alone carries it. Every setter bound to that
        // name is called.
        for (const auto& [name, set] : values_) {
            if (name == driven.joint) set(offset.x);
        }
    } else if (Node* joint = binding.joint.get()) {
        if (driven.channel == Channel::Move) joint->setLocalPosition(binding.rest + offset);
        if (driven.channel == Channel::Turn) joint->setLocalRotation(binding.restRotation * euler(offset));
        if (driven.channel == Channel::Scale) joint->setLocalScale(binding.rest * offset);
    }
}

}  // namespace blorvik
