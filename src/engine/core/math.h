#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Space is left-handed: +X right, +Y up, +Z forward. Lengths are metres and angles degrees. Positive yaw turns
// right and positive pitch looks down.
namespace blorvik {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979F;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kDown{0, -1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

constexpr float clamp01(float value) {
    return std::clamp(value, 0.0F, 1.0F);
}

/// From `a` to `b` as `t` goes from 0 to 1, and no further.
template <class T>
constexpr T blend(const T& a, const T& b, float t) {
    return a + (b - a) * clamp01(t);
}
Quat blend(const Quat& a, const Quat& b, float t);

/// Where `value` lies between `a` and `b`, from 0 to 1.
constexpr float fractionBetween(float a, float b, float value) {
    return a == b ? 0.0F : clamp01((value - a) / (b - a));
}

/// `value` wrapped into [0, length).
float wrap(float value, float length);
float moveTowards(float from, float to, float maxStep);
Vec3 moveTowards(Vec3 from, Vec3 to, float maxStep);
/// One step of a critically damped spring that takes about `smoothTime` to arrive. `velocity` is its state.
float smoothDamp(float from, float to, float& velocity, float smoothTime, float dt);
float smoothDampAngle(float from, float to, float& velocity, float smoothTime, float dt);
/// The shorter turn from one angle to another, from -180 to 180.
float deltaAngle(float from, float to);

inline float lengthSquared(Vec2 v) {
    return glm::dot(v, v);
}
inline float lengthSquared(Vec3 v) {
    return glm::dot(v, v);
}
/// `v` at length 1, or zero when it is too short to have a direction.
Vec3 unitOrZero(Vec3 v);
/// `v` without its height.
constexpr Vec3 flat(Vec3 v) {
    return {v.x, 0, v.z};
}
float angleBetween(Vec3 a, Vec3 b);
float angleBetween(const Quat& a, const Quat& b);
/// The yaw that faces along `direction`, from -180 to 180.
float yawOf(Vec3 direction);

/// Rolls, then pitches, then yaws.
Quat euler(float pitch, float yaw, float roll);
inline Quat euler(Vec3 angles) {
    return euler(angles.x, angles.y, angles.z);
}
/// Pitch, yaw and roll, each in [0, 360).
Vec3 eulerAnglesOf(const Quat& rotation);
Quat rotationAbout(Vec3 axis, float degrees);
/// Turns +Z along `forward`; no rotation for a zero `forward`.
Quat lookRotation(Vec3 forward, Vec3 up = kUp);
Quat rotateTowards(const Quat& from, const Quat& to, float maxDegrees);
/// Scales, then rotates, then moves.
Mat4 composeMatrix(Vec3 position, const Quat& rotation, Vec3 scale);

struct Ray {
    Vec3 origin{0};
    Vec3 direction = kForward;  ///< Of length 1.

    Vec3 at(float distance) const { return origin + direction * distance; }
};

/// An axis-aligned box, empty until something is added.
struct Bounds {
    Vec3 min{kInfinity};
    Vec3 max{-kInfinity};

    bool isEmpty() const { return min.x > max.x; }
    Vec3 center() const { return (min + max) * 0.5F; }
    Vec3 size() const { return max - min; }
    void add(Vec3 point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    bool contains(Vec3 point) const { return glm::clamp(point, min, max) == point; }
};

/// A colour as the screen shows it (sRGB), each channel from 0 to 1, alpha not premultiplied.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    /// Brighter above 1, darker below; the alpha stays.
    constexpr Color shaded(float factor) const { return {r * factor, g * factor, b * factor, a}; }
    constexpr Color operator*(const Color& tint) const { return {r * tint.r, g * tint.g, b * tint.b, a * tint.a}; }
    constexpr Vec3 toVec3() const { return {r, g, b}; }
    constexpr Vec4 toVec4() const { return {r, g, b, a}; }
    bool operator==(const Color&) const = default;
};

/// From 0xRRGGBB.
constexpr Color rgb(std::uint32_t hex, float alpha = 1) {
    const auto channel = [hex](int shift) { return static_cast<float>((hex >> shift) & 0xFF) / 255; };
    return {channel(16), channel(8), channel(0), alpha};
}
/// From hue, saturation and value, each from 0 to 1; the hue wraps.
Color hsv(float hue, float saturation, float value);

constexpr Color blend(const Color& from, const Color& to, float t) {
    return {blend(from.r, to.r, t), blend(from.g, to.g, t), blend(from.b, to.b, t), blend(from.a, to.a, t)};
}

}  // namespace blorvik
