#include "engine/render/mesh_renderer.h"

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
    MeshData farShape{};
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
    appendTinted(chunk.nearShape, *renderer.mesh, transform, tint);
    appendTinted(chunk.farShape, renderer.farMesh ? *renderer.farMesh : *renderer.mesh, transform, tint);
    if (renderer.farMesh) chunk.farDistance = std::max(chunk.farDistance, renderer.farDistance);
}

/// Models are built from the body outwards, so drawn last to first their details hide it before it is shaded.
MeshPtr outsideFirst(MeshData shape) {
    shape.indices = lastToFirst(std::move(shape.indices));
    return makeMesh(std::move(shape));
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
        if (chunk.farDistance > 0) renderer.farMesh = outsideFirst(std::move(chunk.farShape));
        renderer.farDistance = chunk.farDistance;
        renderer.maxDistance = chunk.key.maxDistance;
        renderer.isStatic = true;
    }
}

}  // namespace blorvik
