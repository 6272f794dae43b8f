/*
 * Builds a ball from a grid of 6 by 12 patches on the first call, and returns that same shared
 * mesh from then on.
 */
#include "engine/render/primitives.h"

namespace blorvik {
namespace {

MeshData sphereShape() {
    constexpr unsigned kRings = 6, kSides = 12;
    MeshData shape;
    for (unsigned ring = 0; ring <= kRings; ++ring) {
        for (unsigned side = 0; side <= kSides; ++side) {
            const Vec3 normal = euler(180.0F * ring / kRings, 360.0F * side / kSides, 0) * kUp;
            shape.vertices.push_back({.position = normal / 2.0F, .normal = normal});
            if (ring == kRings || side == kSides) continue;
            // A ring has 13 vertices, the last repeating the first's place. Ring 1, side 2 gives
            // here 15 and below 28.
            const unsigned here = ring * (kSides + 1) + side, below = here + kSides + 1;
            shape.indices.insert(shape.indices.end(), {here, below, here + 1, here + 1, below, below + 1});
        }
    }
    return shape;
}

}  // namespace

MeshPtr unitSphere() {
    static const MeshPtr sphere = makeMesh(sphereShape());
    return sphere;
}

}  // namespace blorvik
