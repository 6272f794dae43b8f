#pragma once

#include <array>

#include "engine/core/math.h"

namespace blorvik {

/// The box around a moved box.
Bounds transformed(const Bounds& bounds, const Mat4& transform);

/// Zero inside the box.
float distanceTo(const Bounds& bounds, Vec3 point);
bool overlap(const Bounds& a, const Bounds& b);

/// The space that a projection shows.
class Frustum {
public:
    explicit Frustum(const Mat4& viewProjection);

    /// May err towards true.
    bool touches(const Bounds& bounds) const;

private:
    std::array<Vec4, 6> planes_;
};

struct Lens {
    float fieldOfView = 55;  ///< From the bottom of the picture to the top, in degrees.
    float nearPlane = 0.1F;
    float farPlane = 400;
    /// A picture narrower than this, as width over height, keeps the width that it would have at this shape and
    /// sees more above and below instead, two thirds of it below the middle. 0 keeps the height at every shape.
    float keepsWidthBelow = 0;
};

/// Where one picture is taken from.
struct View {
    View(Vec3 position, const Quat& turn, const Lens& optics, float widthOverHeight);

    Vec3 eye;
    Quat rotation;
    Lens lens;
    float aspect;
    Mat4 toView;
    Mat4 projection;
    Mat4 viewProjection;
    Frustum frustum;
};

}  // namespace blorvik
