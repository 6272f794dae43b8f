#pragma once

#include <string>

#include "content/models/kit/model.h"

namespace blorvik {

/// Gathers the things of a scene that never move or toggle apart, and merges them into a few chunks that can be
/// culled. Models bring their solids along as colliders.
///
///     Scenery garden(root, "Garden");
///     garden.floor({40, 40}, patterned(kGrass, Pattern::Grass));
///     garden.add(props::oak, {.at = {3, 0, 5}});
///     garden.build([&](Model& m) { m.block({8, 2, .4}, wallPaint, {.at = {0, 1, 20}}); });
///     garden.finish();
class Scenery {
public:
    Scenery(Node& parent, std::string name);

    // These hold for what is added after they are set.
    Material material;
    bool solid = true;              ///< Clear it for things out of reach, which need no colliders.
    float farDistance = 30;         ///< Metres at which the far meshes take over.
    float maxDistance = kInfinity;  ///< Set it for small things like flowers.

    void add(ModelFunction model, const Place& place = {});
    void add(const BakedModel& model, const Place& place = {});
    /// Shapes made on the spot. One call stays in one chunk, so make a call for each thing, not one for the world.
    void build(const std::function<void(Model&)>& shapes, const Place& place = {});
    /// A solid slab whose top is at its place. It casts no shadow.
    void floor(Vec2 size, const Paint& paint, const Place& place = {}, float thickness = 0.5F);
    /// An unseen wall.
    void barrier(Vec3 size, const Place& place = {});

    /// As a chunk size, for what is always seen together.
    static constexpr float kOneChunk = kInfinity;

    /// Merges all that was added. The node can then be hidden, moved or recoloured as a whole.
    Node& finish(float chunkSize = 20);

private:
    Node& root_;
};

}  // namespace blorvik
