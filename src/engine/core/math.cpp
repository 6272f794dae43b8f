/*
 * Implements the rotation, angle, easing and colour helpers for the left-handed space of the
 * header. Angles pass through wrap and deltaAngle, so that turns take the short way round, and
 * directions through unitOrZero, so that a vector without direction gives zero instead of NaN. The
 * functions keep no state; a spring's velocity belongs to the caller.
 */
#include "engine/core/math.h"

namespace blorvik {
namespace {
constexpr float kTinyLength = 1e-5F;
}

Quat blend(const Quat& a, const Quat& b, float t) {
    return glm::normalize(glm::slerp(a, b, clamp01(t)));
}

float wrap(float value, float length) {
    const float wrapped = value - std::floor(value / length) * length;
    // Rounding can land on length itself, as for a tiny negative value, and a zero length gives
    // NaN; both become 0. Otherwise -90 in 360 gives floor(-0.25) = -1, so 270.
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

float moveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(maxStep, to - from);
}

Vec3 moveTowards(Vec3 from, Vec3 to, float maxStep) {
    const float distance = glm::distance(from, to);
    return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

// Uses the spring's exact solution, not an Euler step, so a long frame can't make it blow up. From
// 0 to 1 at rest, with smoothTime 1 and dt 1: omega 2, decay 0.135, offset -1, drift -2, result 1
// - 3 * 0.135 = 0.59.
float smoothDamp(float from, float to, float& velocity, float smoothTime, float dt) {
    const float omega = 2 / std::max(smoothTime, 1e-4F);
    const float decay = std::exp(-omega * dt);
    const float offset = from - to;
    const float drift = (velocity + omega * offset) * dt;
    velocity = (velocity - omega * drift) * decay;
    return to + (offset + drift) * decay;
}

float smoothDampAngle(float from, float to, float& velocity, float smoothTime, float dt) {
    // From 350 to 10 the target becomes 370, so the result may leave [0, 360).
    return smoothDamp(from, from + deltaAngle(from, to), velocity, smoothTime, dt);
}

float deltaAngle(float from, float to) {
    // From 10 to 350 wraps to 340 and becomes -20; exactly 180 stays positive.
    const float turn = wrap(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

Vec3 unitOrZero(Vec3 v) {
    const float length = glm::length(v);
    return length > kTinyLength ? v / length : Vec3{0};
}

float angleBetween(Vec3 a, Vec3 b) {
    // Needs no unit vectors, and stays accurate near 0 and 180 degrees, where an arc cosine does
    // not.
    return glm::degrees(std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b)));
}

float angleBetween(const Quat& a, const Quat& b) {
    const Quat turn = glm::conjugate(a) * b;
    // A quaternion and its negative are the same rotation; the absolute w picks the shorter turn,
    // at most 180.
    return glm::degrees(2 * std::atan2(glm::length(Vec3{turn.x, turn.y, turn.z}), std::abs(turn.w)));
}

float yawOf(Vec3 direction) {
    return glm::degrees(std::atan2(direction.x, direction.z));
}

Quat rotationAbout(Vec3 axis, float degrees) {
    return glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
}

Quat euler(float pitch, float yaw, float roll) {
    return glm::angleAxis(glm::radians(yaw), kUp) * glm::angleAxis(glm::radians(pitch), kRight) *
           glm::angleAxis(glm::radians(roll), kForward);
}

Vec3 eulerAnglesOf(const Quat& rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const Vec3 right = axes[0];
    const Vec3 up = axes[1];
    const Vec3 forward = axes[2];
    const float level = glm::length(flat(forward));
    // Between -90 and 90 before wrapping, so looking up by 30 degrees is returned as 330.
    const float pitch = glm::degrees(std::atan2(-forward.y, level));
    // Looking straight up or down, yaw and roll are the same turn: call all of it yaw.
    const bool upright = level < 1e-4F;
    const float yaw = upright ? yawOf(right) - 90 : yawOf(forward);
    const float roll = upright ? 0 : glm::degrees(std::atan2(right.y, up.y));
    return {wrap(pitch, 360), wrap(yaw, 360), wrap(roll, 360)};
}

Quat lookRotation(Vec3 forward, Vec3 up) {
    forward = unitOrZero(forward);
    if (forward == Vec3{0}) return kNoRotation;
    Vec3 right = unitOrZero(glm::cross(up, forward));
    // With up parallel to forward any sideways axis will do, as long as it isn't nearly parallel
    // to forward too. It need not be perpendicular, since the matrix below derives its right axis
    // anew.
    if (right == Vec3{0}) right = std::abs(forward.x) < 0.9F ? kRight : kForward;
    const Vec3 trueUp = glm::normalize(glm::cross(forward, right));
    return glm::quat_cast(glm::mat3{glm::cross(trueUp, forward), trueUp, forward});
}

Quat rotateTowards(const Quat& from, const Quat& to, float maxDegrees) {
    const float angle = angleBetween(from, to);
    // Equal rotations return here, so the division never sees a zero angle unless maxDegrees is
    // negative.
    return angle <= maxDegrees ? to : blend(from, to, maxDegrees / angle);
}

Mat4 composeMatrix(Vec3 position, const Quat& rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4{axes[0] * scale.x, 0}, Vec4{axes[1] * scale.y, 0}, Vec4{axes[2] * scale.z, 0}, Vec4{position, 1}};
}

Color hsv(float hue, float saturation, float value) {
    const auto channel = [&](float offset) {
        // A trapezoid over the hue circle: at hue 0 red gets |0 - 3| - 1 = 2, clamped to 1, while
        // green gets |4 - 3| - 1 = 0.
        const float pure = clamp01(std::abs(wrap(hue + offset, 1) * 6 - 3) - 1);
        return value * blend(1.0F, pure, saturation);
    };
    return {channel(0), channel(2.0F / 3), channel(1.0F / 3), 1};
}

}  // namespace blorvik
