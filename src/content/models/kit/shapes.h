#pragma once

#include <functional>
#include <vector>

#include "content/models/kit/model.h"

// The shapes that every model is composed of. They come out white and smooth; `addShape` paints and places them.
// `sides` is the number of facets around, and the way to spend or save triangles.
namespace blorvik {

struct SurfacePoint {
    Vec3 position;
    Vec3 normal;
};

/// A sheet of `columns` by `rows` quads, facing the way its normals point. `at` gets u and v from 0 to 1.
MeshData surface(int columns, int rows, const std::function<SurfacePoint(float u, float v)>& at);

/// Turns a profile of (radius, height) points about +Y. List it from the bottom up for an outer face; a point given
/// twice is a sharp edge.
MeshData lathe(const std::vector<Vec2>& profile, int sides = 10);
MeshData ellipsoid(Vec3 radii, int sides = 10);
/// Closed, standing on the origin. Equal radii make a cylinder.
MeshData cone(float bottomRadius, float topRadius, float height, int sides = 10);
/// Around the origin. Each rounded edge has `steps` facets, 1 or an even number.
MeshData roundedBox(Vec3 size, float radius, int steps = 1);
/// Lying flat around the origin.
MeshData torus(float radius, float thickness, int sides = 12, int crossSides = 5);

struct TubePoint {
    Vec3 position;
    float radius;
};
/// A bent rod through two or more points, with round ends.
MeshData tube(const std::vector<TubePoint>& points, int sides = 8);
MeshData capsule(Vec3 from, Vec3 to, float radius, int sides = 8);

/// A flat outline in the XY plane that does not cross itself, given a `depth` around z = 0.
MeshData extrusion(std::vector<Vec2> outline, float depth);
/// The outline of a star with one point up.
std::vector<Vec2> starOutline(float outerRadius, float innerRadius, int points = 5);

/// Adds a painted and placed copy of `shape` to `model`, following `joint`.
void addShape(MeshData& model, const MeshData& shape, const Paint& paint, const Mat4& transform, int joint = 0);

}  // namespace blorvik
