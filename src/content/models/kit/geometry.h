#pragma once

#include <vector>

#include "content/models/kit/outline.h"
#include "engine/render/mesh.h"

namespace blorvik {

/// Which faces of a box to build, by the way each faces. Leave out only those that nothing can ever see: one that
/// stands against another shape, or in a wall, is still shaded wherever it is drawn before what hides it.
struct BoxFaces {
    bool left = true, right = true;  ///< -X, +X
    bool bottom = true, top = true;  ///< -Y, +Y
    bool back = true, front = true;  ///< -Z, +Z
};

}  // namespace blorvik

/// The bare triangles behind `Model`: positions and normals, with no paint.
namespace blorvik::geometry {

MeshData box(Vec3 size);
/// Keeps the corners of the faces left out, so that a fade still runs over the whole box.
MeshData box(Vec3 size, const BoxFaces& faces);
/// `steps` faces round each edge.
MeshData roundedBox(Vec3 size, float radius, int steps, Vec2 taper);
/// Bends sharper than `creaseAngle` degrees keep an edge.
MeshData lathe(const Outline& profile, int sides, float creaseAngle);
MeshData extrusion(Outline outline, float depth);
MeshData cushion(Outline outline, float depth, int rings);
MeshData tube(const std::vector<Vec3>& path, float fromRadius, float toRadius, int sides);

/// A fan of rings round `center` that faces +Z and rises to `bulge` in the middle.
MeshData patch(Outline outline, Vec2 center, float bulge, int rings);
/// A band along the points that faces +Z and narrows to its ends.
MeshData ribbon(const Outline& points, Vec2 offset, float width);
/// Lays a patch or ribbon on the front of `target`, as seen from +Z once `toMark` has moved it. False if it misses.
bool drape(MeshData& mark, const MeshData& target, const Mat4& toMark);

/// The points with one more between each two, on a smooth curve through them all.
template <class Point>
std::vector<Point> refined(const std::vector<Point>& points) {
    if (points.size() < 3) return points;
    std::vector<Point> result{points.front()};
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const Point from = points[i];
        const Point to = points[i + 1];
        // At the ends, the curve carries on as the parabola through the last three points.
        const Point before = i > 0 ? points[i - 1] : (from - to) * 3.0F + points[i + 2];
        const Point after = i + 2 < points.size() ? points[i + 2] : (to - from) * 3.0F + points[i - 1];
        result.insert(result.end(), {((from + to) * 9.0F - before - after) / 16.0F, to});
    }
    return result;
}

}  // namespace blorvik::geometry
