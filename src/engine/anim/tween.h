#pragma once

#include <cstdint>
#include <functional>
#include <type_traits>

#include "engine/anim/curve.h"
#include "engine/core/callback.h"

namespace blorvik {

class Node;

enum class Loop : std::uint8_t { Restart, PingPong };
inline constexpr int kForever = -1;

/// A handle on a value that is gliding to a goal. The tween runs whether or not the handle is kept and whether or not
/// its target is active, and dies with the target. It reads its start value when its delay is over. An empty or
/// finished handle ignores every call.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::uint64_t id) : id_(id) {}

    Tween ease(Ease ease) const;  ///< `OutQuad` unless set.
    /// `count` passes in all, or `kForever`; there and back is two.
    Tween loops(int count, Loop loop = Loop::Restart) const;
    Tween delay(float seconds) const;
    Tween realTime() const;  ///< Ignores the time scale.
    Tween onComplete(Action action) const;

    bool running() const;
    /// Leaves the value where it stands; the completion callback does not run.
    void kill() const;

private:
    friend class Sequence;
    std::uint64_t id_ = 0;
};

/// Tweens, waits and calls one after another. Build it in one go; it starts at once and dies with its target.
class Sequence {
public:
    Sequence() = default;
    explicit Sequence(Object& target);

    Sequence& then(Tween tween);  ///< After everything so far.
    Sequence& with(Tween tween);  ///< Together with the last `then`.
    Sequence& wait(float seconds);
    Sequence& call(Action action);

    bool running() const;
    void kill() const;

private:
    std::uint64_t id_ = 0;
    Ref<Object> target_;
    float lastStart_ = 0, length_ = 0;
};

/// Calls `apply` each frame with the eased progress from 0 to 1.
Tween tweenProgress(Object& target, float seconds, std::function<void(float)> apply);

/// The general form, for up to four floats. `get` and `set` only run while `target` lives, so they may point into it.
Tween tweenVector(Object& target, std::function<Vec4()> get, std::function<void(Vec4)> set, Vec4 to, float seconds);

namespace detail {
inline Vec4 widen(float v) {
    return {v, 0, 0, 0};
}
inline Vec4 widen(Vec2 v) {
    return {v, 0, 0};
}
inline Vec4 widen(Vec3 v) {
    return {v, 0};
}
inline Vec4 widen(const Color& v) {
    return v.toVec4();
}

template <class T>
T narrow(Vec4 v) {
    if constexpr (std::is_same_v<T, float>)
        return v.x;
    else if constexpr (std::is_same_v<T, Color>)
        return Color{v.x, v.y, v.z, v.w};
    else
        return T(v);
}
}  // namespace detail

/// Glides a float, Vec2, Vec3 or Color that `target` gives through a getter and a setter.
template <class Get, class Set, class T = std::decay_t<std::invoke_result_t<Get>>>
Tween tweenValue(Object& target, Get get, Set set, std::type_identity_t<T> to, float seconds) {
    return tweenVector(
        target, [get] { return detail::widen(get()); }, [set](Vec4 v) { set(detail::narrow<T>(v)); }, detail::widen(to),
        seconds);
}

/// Glides a field of `target`: `tweenField(image, image.fill, 1, 2)`.
template <class T>
Tween tweenField(Object& target, T& field, std::type_identity_t<T> to, float seconds) {
    return tweenValue(
        target, [&field] { return field; }, [&field](const T& v) { field = v; }, to, seconds);
}

// A node's transform, in its parent's space. The node is the target.
Tween tweenPosition(Node& node, Vec3 to, float seconds);
Tween tweenPositionY(Node& node, float to, float seconds);
Tween tweenPositionZ(Node& node, float to, float seconds);
Tween tweenScale(Node& node, Vec3 to, float seconds);
Tween tweenScaleZ(Node& node, float to, float seconds);
/// Turns the short way round to these Euler angles.
Tween tweenRotation(Node& node, Vec3 toDegrees, float seconds);
/// Turns by these Euler angles about the parent's axes, whole turns included.
Tween tweenSpin(Node& node, Vec3 byDegrees, float seconds);
/// Springs the scale out by `amount` and shakes it back to what it was, at `vibrato` swings a second. `elasticity`,
/// from 0 to 1, is how far it swings to the other side.
Tween punchScale(Node& node, Vec3 amount, float seconds, int vibrato = 10, float elasticity = 1);

/// Kills every tween and sequence of this very target: a node's are not its components'.
void killTweens(const Object& target);

}  // namespace blorvik
