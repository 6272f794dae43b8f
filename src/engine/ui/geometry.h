#pragma once

#include "engine/core/math.h"

namespace blorvik {

// The UI measures in canvas units, with x to the right and y up. A positive roll turns counter-clockwise.

/// The part of the screen that is always there: the canvas grows beyond it along one axis to fill the window.
inline constexpr Vec2 kReferenceSize{1280, 720};

/// Points of a rectangle, as fractions of its size.
namespace anchor {
inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5F, 1}, kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5F}, kCenter{0.5F, 0.5F}, kRight{1, 0.5F};
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5F, 0}, kBottomRight{1, 0};
}  // namespace anchor

/// Distances inwards from the four sides of a rectangle.
struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;

    static constexpr Insets all(float inset) { return {inset, inset, inset, inset}; }
    Vec2 total() const { return {left + right, top + bottom}; }
};

/// An upright rectangle.
struct Area {
    Vec2 min{0};
    Vec2 max{0};

    Vec2 size() const { return max - min; }
    Vec2 at(Vec2 fraction) const { return min + size() * fraction; }
    Vec2 center() const { return at(anchor::kCenter); }
    bool contains(Vec2 point) const {
        return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
    }
    Area inset(const Insets& by) const { return {min + Vec2(by.left, by.bottom), max - Vec2(by.right, by.top)}; }
    Area intersect(const Area& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
};

/// Moves, turns and scales the plane.
struct Affine {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin{0};

    Vec2 operator()(Vec2 point) const { return origin + x * point.x + y * point.y; }
    Affine operator*(const Affine& inner) const {
        return {x * inner.x.x + y * inner.x.y, x * inner.y.x + y * inner.y.y, (*this)(inner.origin)};
    }
    float determinant() const { return x.x * y.y - x.y * y.x; }
    /// The point that lands on `point`. The determinant must not be 0.
    Vec2 undo(Vec2 point) const {
        const Vec2 away = point - origin;
        return Vec2(away.x * y.y - away.y * y.x, away.y * x.x - away.x * x.y) / determinant();
    }
    /// The smallest upright rectangle round the moved one.
    Area operator()(const Area& area) const {
        const Vec2 reach = (glm::abs(x) * area.size().x + glm::abs(y) * area.size().y) / 2.0F;
        const Vec2 center = (*this)(area.center());
        return {center - reach, center + reach};
    }
};

}  // namespace blorvik
