#include "engine/render/mesh_renderer.h"

#include <optional>

#include "engine/render/view.h"
#include "engine/scene/node.h"

namespace blorvik {
namespace {

/// What renderers must have in common to be drawn as one.
struct ChunkKey {
    Material material;
    glm::ivec3 cell;
    float maxDistance;
    int layer;
    bool patterned;  ///< Apart from plain surfaces, which have a cheaper shader.

    bool operator==(const ChunkKey&) const = default;
};

struct Chunk {
    ChunkKey key;
    MeshData nearShape{};
    /// Begun only once a renderer with a far mesh joins: until then it would be the near shape over again.
    std::optional<MeshData> farShape{};
    float farDistance = 0;
};

bool canMerge(const MeshRenderer& renderer) {
    return renderer.isEnabled() && renderer.mesh && !renderer.mesh->indices.empty() && renderer.joints.empty() &&
           renderer.material.blend == Blend::Opaque;
}

void appendTinted(MeshData& shape, const Mesh& mesh, const Mat4& transform, const Color& tint) {
    const std::size_t first = shape.vertices.size();
    shape.append(mesh, transform);
    if (tint == Color{}) return;
    for (Vertex& vertex : std::span(shape.vertices).subspan(first))
        vertex.color = toRgba8(toColor(vertex.color) * tint);
}

void addToChunk(std::vector<Chunk>& chunks, const MeshRenderer& renderer, const Mat4& transform, float chunkSize) {
    const Vec3 center = transform * Vec4(renderer.mesh->bounds.center(), 1);
    // Half a cell down, so that what lies on the ground and what stands on it share a cell.
    ChunkKey key{renderer.material, glm::floor(center / chunkSize + Vec3(0, 0.5F, 0)), renderer.maxDistance,
                 renderer.node().layer(), renderer.mesh->patterned};
    // A plain tint moves into the vertices, so that things of any colour can share a chunk.
    const Color tint = key.material.recolor == 0 ? std::exchange(key.material.tint, {}) : Color{};

    const auto found = std::ranges::find(chunks, key, &Chunk::key);
    Chunk& chunk = found != chunks.end() ? *found : chunks.emplace_back(Chunk{key});
    if (renderer.farMesh && !chunk.farShape) chunk.farShape = chunk.nearShape;
    appendTinted(chunk.nearShape, *renderer.mesh, transform, tint);
    if (chunk.farShape)
        appendTinted(*chunk.farShape, renderer.farMesh ? *renderer.farMesh : *renderer.mesh, transform, tint);
    if (renderer.farMesh) chunk.farDistance = std::max(chunk.farDistance, renderer.farDistance);
}

/// Models are built from the body outwards, so drawn last to first their details hide it before it is shaded.
MeshPtr outsideFirst(MeshData shape) {
    shape.indices = lastToFirst(std::move(shape.indices));
    return makeMesh(std::move(shape));
}

/// The triangles of `shape` that `keep` picks, with only the corners that they use, in the order that they were.
MeshPtr trianglesOf(const Mesh& shape, const std::vector<bool>& keep) {
    MeshData kept;
    kept.builtOutwards = shape.builtOutwards;
    std::vector<std::uint32_t> renumbered(shape.vertices.size(), UINT32_MAX);
    for (std::size_t i = 0; i + 2 < shape.indices.size(); i += 3) {
        if (!keep[i / 3]) continue;
        for (std::size_t corner = i; corner < i + 3; ++corner) {
            std::uint32_t& number = renumbered[shape.indices[corner]];
            if (number == UINT32_MAX) {
                number = static_cast<std::uint32_t>(kept.vertices.size());
                kept.vertices.push_back(shape.vertices[shape.indices[corner]]);
            }
            kept.indices.push_back(number);
        }
    }
    return makeMesh(std::move(kept));
}

}  // namespace

Bounds MeshRenderer::worldBounds() const {
    if (!mesh) return {};
    if (joints.empty()) return transformed(mesh->bounds, node().worldMatrix());
    Bounds whole;
    // An inactive joint hides its vertices, so a renderer whose joints are all hidden has nothing to draw. While the
    // renderer is itself out of the scene, as it is while being built, all of it counts.
    const bool shown = node().isActiveInHierarchy();
    for (std::size_t i = 0; i < std::min(joints.size(), mesh->jointBounds.size()); ++i) {
        if (!joints[i] || (shown && !joints[i]->isActiveInHierarchy()) || mesh->jointBounds[i].isEmpty()) continue;
        const Bounds part = transformed(mesh->jointBounds[i], joints[i]->worldMatrix());
        whole.add(part.min);
        whole.add(part.max);
    }
    return whole;
}

void mergeStatic(Node& root, float chunkSize) {
    const Mat4 toRoot = glm::inverse(root.worldMatrix());
    std::vector<Chunk> chunks;
    for (MeshRenderer* renderer : root.getAllInChildren<MeshRenderer>()) {
        if (!canMerge(*renderer)) continue;
        addToChunk(chunks, *renderer, toRoot * renderer->node().worldMatrix(), chunkSize);
        renderer->mesh = renderer->farMesh = nullptr;
        renderer->setEnabled(false);
    }
    for (Chunk& chunk : chunks) {
        Node& node = root.addChild("Chunk").setLayer(chunk.key.layer);
        auto& renderer = node.add<MeshRenderer>(outsideFirst(std::move(chunk.nearShape)), chunk.key.material);
        if (chunk.farDistance > 0) renderer.farMesh = outsideFirst(std::move(*chunk.farShape));
        renderer.farDistance = chunk.farDistance;
        renderer.maxDistance = chunk.key.maxDistance;
        renderer.isStatic = true;
    }
}

void splitOffTurnedFrom(Node& root, Vec3 way) {
    for (MeshRenderer* renderer : root.getAllInChildren<MeshRenderer>()) {
        // Merged scenery is only ever moved, so its normals are those of the world. A far mesh would need its own.
        if (!renderer->mesh || renderer->farMesh || !renderer->joints.empty() ||
            glm::mat3(renderer->node().worldMatrix()) != glm::mat3(1))
            continue;
        const Mesh& shape = *renderer->mesh;
        std::vector<bool> turned(shape.indices.size() / 3, true);
        for (std::size_t i = 0; i < shape.indices.size(); ++i) {
            const Vec3 normal = shape.vertices[shape.indices[i]].normal;
            if (glm::any(glm::greaterThan(normal * way, Vec3(0)))) turned[i / 3] = false;
        }
        if (std::ranges::none_of(turned, std::identity{}) || std::ranges::all_of(turned, std::identity{})) continue;

        std::vector<bool> facing = turned;
        facing.flip();
        Node& node = renderer->node().addChild("Turned away").setLayer(renderer->node().layer());
        auto& away = node.add<MeshRenderer>(trianglesOf(shape, turned), renderer->material);
        away.farDistance = renderer->farDistance;
        away.maxDistance = renderer->maxDistance;
        away.isStatic = renderer->isStatic;
        renderer->mesh = trianglesOf(shape, facing);
    }
}

}  // namespace blorvik
