/*
 * Works out what a camera can see. A View builds its matrices from a pose and a Lens, and takes
 * its Frustum from their product; the box functions give the bounds that are tested against it.
 */
#include "engine/render/view.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace blorvik {

Bounds transformed(const Bounds& bounds, const Mat4& transform) {
    if (bounds.isEmpty()) return bounds;
    const Vec3 center = transform * Vec4(bounds.center(), 1);
    const Vec3 half = bounds.size() * 0.5F;
    // The absolute columns add up the most that each half side can contribute along an axis: a
    // cube of half size 1, turned by 45 degrees about one axis, reaches 1.41 along the other two.
    const Vec3 reach =
        glm::abs(transform[0]) * half.x + glm::abs(transform[1]) * half.y + glm::abs(transform[2]) * half.z;
    return {center - reach, center + reach};
}

float distanceTo(const Bounds& bounds, Vec3 point) {
    return glm::distance(glm::clamp(point, bounds.min, bounds.max), point);
}

bool overlap(const Bounds& a, const Bounds& b) {
    // Strictly less, so boxes that merely share a face do not overlap.
    return glm::all(glm::lessThan(glm::max(a.min, b.min), glm::min(a.max, b.max)));
}

Frustum::Frustum(const Mat4& viewProjection) {
    const Mat4 rows = glm::transpose(viewProjection);
    for (int axis = 0; axis < 3; ++axis) {
        // A visible point has -w <= x <= w, so w + x and w - x are both at least 0; likewise for y
        // and z. The planes are not normalised, as only the sign is used.
        planes_[2 * axis] = rows[3] + rows[axis];
        planes_[2 * axis + 1] = rows[3] - rows[axis];
    }
}

bool Frustum::touches(const Bounds& bounds) const {
    if (bounds.isEmpty()) return false;
    const Vec4 center(bounds.center(), 1);
    const Vec3 half = bounds.size() * 0.5F;
    return std::ranges::all_of(planes_, [&](const Vec4& plane) {
        // Tests the corner that lies farthest along the plane's normal.
        return glm::dot(plane, center) + glm::dot(glm::abs(Vec3(plane)), half) >= 0;
    });
}

namespace {

Mat4 projectionThrough(const Lens& lens, float widthOverHeight) {
    const float angle = glm::radians(lens.fieldOfView);
    if (widthOverHeight <= 0 || widthOverHeight >= lens.keepsWidthBelow) {
        return glm::perspectiveLH_NO(angle, widthOverHeight, lens.nearPlane, lens.farPlane);
    }
    // Two thirds of the height gained lie below the middle, where the ground is.
    const float halfWidth = std::tan(angle / 2) * lens.keepsWidthBelow;
    // Half of the height gained. With a tangent of 1, a limit of 1 and an aspect of 0.5, it is 1:
    // top becomes 1.67 and bottom -2.33, so 0.67 is added above and 1.33 below.
    const float gained = halfWidth / widthOverHeight - std::tan(angle / 2);
    const float top = std::tan(angle / 2) + gained * (2.0F / 3);
    const float bottom = top - 2 * halfWidth / widthOverHeight;
    const float near = lens.nearPlane;
    return glm::frustumLH_NO(-halfWidth * near, halfWidth * near, bottom * near, top * near, near, lens.farPlane);
}

}  // namespace

// Members are initialised in the order of their declaration, and the later ones read the earlier.
View::View(Vec3 position, const Quat& turn, const Lens& optics, float widthOverHeight)
    : eye(position),
      rotation(turn),
      lens(optics),
      aspect(widthOverHeight),
      toView(glm::inverse(composeMatrix(eye, rotation, Vec3(1)))),
      projection(projectionThrough(lens, aspect)),
      viewProjection(projection * toView),
      frustum(viewProjection) {}

}  // namespace blorvik
