/*
 * Makes tweens and moves them on. A tween is a `TweenState` kept by `animation()`; `Tween` holds
 * only an id and looks the state up on each call, so changing a tween that is gone does nothing.
 * `TweenState::advance` turns elapsed time into eased progress. A sequence keeps no list: its
 * steps are ordinary tweens that carry its id and a delay worked out when they are added. Killing
 * only sets the `ended` mark.
 */
#include "engine/anim/tween.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/anim/animation.h"
#include "engine/anim/tween_state.h"
#include "engine/scene/node.h"

namespace blorvik {
namespace {

/// Frames summed in floats can fall a hair short of the time that they make up.
constexpr double kSlack = 1e-5;

TweenState* find(std::uint64_t id) {
    return id == 0 ? nullptr : animation().find(id);
}

Tween start(TweenState state) {
    state.id = animation().newId();
    return Tween(animation().add(std::move(state)).id);
}

template <class Visit>
void forEachStep(std::uint64_t sequence, Visit visit) {
    if (sequence == 0) return;
    animation().forEachTween([&](TweenState& tween) {
        if (tween.sequence == sequence) visit(tween);
    });
}

template <int Axis>
Tween tweenPositionAxis(Node& node, float to, float seconds) {
    const auto set = [&node](float value) {
        // Reads the whole position anew each time, so tweens of different axes can run on one node
        // together.
        Vec3 position = node.localPosition();
        position[Axis] = value;
        node.setLocalPosition(position);
    };
    return tweenValue(
        node, [&node] { return node.localPosition()[Axis]; }, set, to, seconds);
}

/// Calls `apply` with what `get` gave when the tween began, and with the eased progress.
template <class Get, class Apply>
Tween tweenFrom(Node& node, Get get, float seconds, Apply apply) {
    // `from` is taken at the first call, after any delay, so a step of a sequence starts where the
    // earlier ones left the node.
    return tweenProgress(node, seconds, [get, apply, from = std::optional<decltype(get())>()](float t) mutable {
        if (!from) from = get();
        apply(*from, t);
    });
}

}  // namespace

void TweenState::advance(float step) {
    elapsed += step;
    const double time = elapsed - delay + kSlack;
    if (time < 0) return;
    // Read once the delay has passed, so it is the value at the real start and not at the making
    // of the tween.
    if (!started && get) from = get();
    started = true;

    const bool over = seconds <= 0 || (passes != kForever && time >= static_cast<double>(seconds) * passes);
    // With 2 seconds, 3 passes and a time of 3, `played` is 1.5: pass 1, halfway through. A
    // finished tween lands on t = 1 of its last pass, which `PingPong` turns into 0 when the
    // number of passes is even. A length of 0 counts as over, so it is never divided by.
    const double played = over ? std::max(passes, 1) : std::max(0.0, time - kSlack) / seconds;
    const double pass = over ? played - 1 : std::floor(played);
    float t = static_cast<float>(played - pass);
    if (loop == Loop::PingPong && std::fmod(pass, 2) == 1) t = 1 - t;

    const float progress = eased(ease, t);
    if (apply) apply(progress);
    if (set) set(glm::mix(from, to, progress));
    // `apply` or `set` may have killed the tween, and then `onComplete` is not called.
    if (over && !ended) {
        ended = true;
        onComplete();
    }
}

Tween Tween::ease(Ease ease) const {
    if (auto* state = find(id_)) state->ease = ease;
    return *this;
}

Tween Tween::loops(int count, Loop loop) const {
    if (auto* state = find(id_)) {
        state->passes = count;
        state->loop = loop;
    }
    return *this;
}

Tween Tween::delay(float seconds) const {
    if (auto* state = find(id_)) state->delay = seconds;
    return *this;
}

Tween Tween::realTime() const {
    if (auto* state = find(id_)) state->timeBase = TimeBase::Real;
    return *this;
}

Tween Tween::onComplete(Action action) const {
    if (auto* state = find(id_)) state->onComplete = std::move(action);
    return *this;
}

bool Tween::running() const {
    return find(id_) != nullptr;
}

void Tween::kill() const {
    if (auto* state = find(id_)) state->ended = true;
}

Sequence::Sequence(Object& target) : id_(animation().newId()), target_(target) {}

// Starts when everything added so far has ended, while `with` starts beside the latest `then`.
Sequence& Sequence::then(Tween tween) {
    lastStart_ = length_;
    return with(tween);
}

Sequence& Sequence::with(Tween tween) {
    TweenState* state = find(tween.id_);
    if (!state) return *this;
    // Added anew, so that the steps that fall into one frame move in their order, whenever they were made.
    TweenState step = std::move(*state);
    // Marked only after the move, or the step would be ended as well.
    state->ended = true;
    step.sequence = id_;
    step.sequenceTarget = target_;
    step.delay += lastStart_;
    step.timeBase = TimeBase::Game;
    // A step of 1 second with 2 passes and a delay of 0.5, put after 2 seconds, gets a delay of
    // 2.5 and makes the length 4.5. Set delay and passes before adding a tween, since later
    // changes do not reach the length.
    length_ = std::max(length_, step.delay + step.seconds * static_cast<float>(std::max(step.passes, 1)));
    animation().add(std::move(step));
    return *this;
}

Sequence& Sequence::wait(float seconds) {
    return then(start({.target = target_, .seconds = seconds}));
}

// The action is the `onComplete` of a step that moves nothing.
Sequence& Sequence::call(Action action) {
    return then(start({.target = target_}).onComplete(std::move(action)));
}

bool Sequence::running() const {
    bool running = false;
    forEachStep(id_, [&running](TweenState& step) { running |= step.alive(); });
    return running;
}

void Sequence::kill() const {
    forEachStep(id_, [](TweenState& step) { step.ended = true; });
}

Tween tweenProgress(Object& target, float seconds, std::function<void(float)> apply) {
    return start({.target = &target, .seconds = seconds, .apply = std::move(apply)});
}

Tween tweenVector(Object& target, std::function<Vec4()> get, std::function<void(Vec4)> set, Vec4 to, float seconds) {
    return start({.target = &target, .seconds = seconds, .get = std::move(get), .set = std::move(set), .to = to});
}

Tween tweenPosition(Node& node, Vec3 to, float seconds) {
    return tweenValue(
        node, [&node] { return node.localPosition(); }, [&node](Vec3 v) { node.setLocalPosition(v); }, to, seconds);
}

Tween tweenPositionY(Node& node, float to, float seconds) {
    return tweenPositionAxis<1>(node, to, seconds);
}

Tween tweenPositionZ(Node& node, float to, float seconds) {
    return tweenPositionAxis<2>(node, to, seconds);
}

Tween tweenScale(Node& node, Vec3 to, float seconds) {
    return tweenValue(
        node, [&node] { return node.localScale(); }, [&node](Vec3 v) { node.setLocalScale(v); }, to, seconds);
}

Tween tweenScaleZ(Node& node, float to, float seconds) {
    return tweenValue(
        node, [&node] { return node.localScale().z; },
        [&node](float z) { node.setLocalScale(Vec3(Vec2(node.localScale()), z)); }, to, seconds);
}

// `slerp` takes the shorter way round, so a turn of 270 degrees goes 90 the other way. `tweenSpin`
// makes full turns.
Tween tweenRotation(Node& node, Vec3 toDegrees, float seconds) {
    return tweenFrom(
        node, [&node] { return node.localRotation(); }, seconds,
        [&node, to = euler(toDegrees)](Quat from, float t) { node.setLocalRotation(glm::slerp(from, to, t)); });
}

// Scales the angles before making the rotation, so 360 degrees is one whole turn. Multiplying from
// the left turns the node about its parent's axes.
Tween tweenSpin(Node& node, Vec3 byDegrees, float seconds) {
    return tweenFrom(
        node, [&node] { return node.localRotation(); }, seconds,
        [&node, byDegrees](Quat from, float t) { node.setLocalRotation(euler(byDegrees * t) * from); });
}

Tween punchScale(Node& node, Vec3 amount, float seconds, int vibrato, float elasticity) {
    // A swing is half a sine wave, and a whole number of them ends the shake back at `from`. A
    // vibrato of 10 for 0.5 seconds gives 5 swings: the first peaks at t = 0.1 with full strength,
    // the second at 0.3 with 0.7 / 0.9, about 0.78.
    const float swings = std::max(2.0F, std::floor(static_cast<float>(vibrato) * seconds));
    const auto shake = [&node, amount, swings, elasticity](Vec3 from, float t) {
        // The first swing reaches `amount`, and each later one is weaker.
        const float strength = std::min(1.0F, (1 - t) / (1 - 0.5F / swings));
        const float offset = std::sin(glm::radians(180 * swings * t)) * strength;
        // Swings to the opposite side are scaled by `elasticity`; 0 leaves them out.
        node.setLocalScale(from + amount * (offset < 0 ? offset * elasticity : offset));
    };
    // The swings are spaced evenly over t, so any other ease would bunch them up.
    return tweenFrom(
               node, [&node] { return node.localScale(); }, seconds, shake)
        .ease(Ease::Linear);
}

void killTweens(const Object& target) {
    animation().forEachTween([&target](TweenState& tween) {
        // Killing a sequence's target ends all of its steps, whatever they move; killing the
        // target of a single step ends just that step.
        tween.ended |= tween.target.get() == &target || tween.sequenceTarget.get() == &target;
    });
}

}  // namespace blorvik
