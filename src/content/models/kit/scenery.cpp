/*
 * Hangs every piece under one root node, with the settings that hold at that moment, until
 * `finish` merges what is there. Call `finish` last, since it cannot merge pieces added later.
 */
#include "content/models/kit/scenery.h"

#include <utility>

#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"

namespace blorvik {

Scenery::Scenery(Node& parent, std::string name) : root_(parent.addChild(std::move(name))) {}

void Scenery::add(ModelFunction model, const Place& place) {
    add(baked(model), place);
}

void Scenery::add(const BakedModel& model, const Place& place) {
    // A copy, because the baked model may be cached and must keep its solids for other users.
    BakedModel piece = model;
    if (!solid) piece.solids.clear();
    MeshRenderer& renderer = addModel(addChild(root_, "Piece", place), piece, material);
    renderer.farDistance = farDistance;
    renderer.maxDistance = maxDistance;
    renderer.isStatic = true;
}

void Scenery::build(const std::function<void(Model&)>& shapes, const Place& place) {
    add(bake(shapes), place);
}

void Scenery::floor(Vec2 size, const Paint& paint, const Place& place, float thickness) {
    const bool castsShadows = std::exchange(material.castsShadows, false);
    // The block is centred on its place, so it is lowered by half: a thickness of 0.5 spans -0.5
    // to 0.
    build([&](Model& m) { m.block({size.x, thickness, size.y}, paint, {.at = {0, -thickness / 2, 0}}); }, place);
    material.castsShadows = castsShadows;
}

void Scenery::barrier(Vec3 size, const Place& place) {
    addChild(root_, "Barrier", place).add<BoxCollider>(size);
}

Node& Scenery::finish(float chunkSize) {
    mergeStatic(root_, chunkSize);
    return root_;
}

}  // namespace blorvik
