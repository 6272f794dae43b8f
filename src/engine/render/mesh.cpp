/*
 * Merges triangles into larger meshes and derives from the finished ones what the mesh pass culls
 * by. Parts are gathered with `append`, then the `Mesh` constructor takes the data over and
 * measures it once. Nothing here measures again, so the geometry must be complete by then.
 */
#include "engine/render/mesh.h"

#include <algorithm>

#include <glm/gtc/matrix_inverse.hpp>

#include "engine/core/error.h"

namespace blorvik {
namespace {

/// The most triangles in one piece of a mesh's bounds: a merged room has a few dozen pieces.
constexpr std::size_t kTrianglesPerPiece = 32;

}  // namespace

Rgba8 toRgba8(const Color& color) {
    // Clamped first, since converting a float outside the byte's range is undefined; the half
    // rounds to nearest, so 0.5 gives 128.
    const auto byte = [](float channel) { return static_cast<std::uint8_t>(clamp01(channel) * 255 + 0.5F); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

Color toColor(Rgba8 color) {
    return {color.r / 255.0F, color.g / 255.0F, color.b / 255.0F, color.a / 255.0F};
}

void MeshData::append(const MeshData& other, const Mat4& transform) {
    const auto first = static_cast<std::uint32_t>(vertices.size());
    const glm::mat3 normalTransform = glm::inverseTranspose(glm::mat3(transform));
    for (Vertex vertex : other.vertices) {
        vertex.position = transform * Vec4(vertex.position, 1);
        vertex.normal = unitOrZero(normalTransform * vertex.normal);
        vertices.push_back(vertex);
    }
    // A mirroring transform reverses the winding, so the last two corners trade places: with
    // `first` at 10, triangle 0, 1, 2 becomes 10, 12, 11.
    const bool mirrored = glm::determinant(glm::mat3(transform)) < 0;
    for (std::size_t i = 0; i + 2 < other.indices.size(); i += 3) {
        indices.insert(indices.end(), {first + other.indices[i], first + other.indices[i + (mirrored ? 2 : 1)],
                                       first + other.indices[i + (mirrored ? 1 : 2)]});
    }
}

Mesh::Mesh(MeshData data) : MeshData(std::move(data)) {
    for (const Vertex& vertex : vertices) {
        // `MeshPass` fills an array of `kMaxJoints` matrices, one for each entry of `jointBounds`,
        // so this limit keeps it within bounds.
        if (vertex.joint >= kMaxJoints) throw SceneError("a mesh follows too many joints");
        if (vertex.joint >= jointBounds.size()) jointBounds.resize(vertex.joint + 1);
        jointBounds[vertex.joint].add(vertex.position);
        bounds.add(vertex.position);
        patterned |= vertex.pattern != Pattern::None;
    }
    // A piece ends where the next triangle does not touch it, which is mostly where one merged part ends.
    std::size_t inPiece = kTrianglesPerPiece;
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        Bounds triangle;
        for (std::size_t corner = i; corner < i + 3; ++corner) {
            // An index past the vertices throws here, before the mesh can be drawn.
            const Vertex& vertex = vertices.at(indices[corner]);
            triangle.add(vertex.position);
            normals.add(vertex.normal);
        }
        // Compares boxes, not triangles, and a shared border counts: x from 0 to 1 touches 1 to 2.
        const bool touches = !pieces.empty() && glm::all(glm::lessThanEqual(glm::max(pieces.back().min, triangle.min),
                                                                            glm::min(pieces.back().max, triangle.max)));
        if (inPiece == kTrianglesPerPiece || !touches) {
            pieces.push_back(triangle);
            inPiece = 0;
        } else {
            pieces.back().add(triangle.min);
            pieces.back().add(triangle.max);
        }
        ++inPiece;
    }
}

std::vector<std::uint32_t> Mesh::opaqueOrder() const {
    return builtOutwards ? lastToFirst(indices) : indices;
}

std::vector<std::uint32_t> lastToFirst(std::vector<std::uint32_t> indices) {
    // Reversing also flips each triangle, which the swaps undo: 0 1 2 3 4 5 becomes 5 4 3 2 1 0,
    // then 3 4 5 0 1 2.
    std::ranges::reverse(indices);
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) std::swap(indices[i], indices[i + 2]);
    return indices;
}

MeshPtr makeMesh(MeshData data) {
    // Shared ownership is what lets `GpuMesh` watch the mesh through `weak_from_this`.
    return std::make_shared<const Mesh>(std::move(data));
}

}  // namespace blorvik
