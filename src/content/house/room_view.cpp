/*
 * Lays soft dark patches under things, dims a room's surfaces through their material tint, and
 * switches a storey's contents off by where the camera stands. `contactShadow` makes only mesh
 * data, so that many patches can be gathered before `addShadowPatches` gives them a single
 * renderer. `StoreyCulling` looks at the camera in each late update but touches its contents only
 * when the answer changes.
 */
#include "content/house/room_view.h"

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"

namespace blorvik::house {
namespace {

/// Between the two an eye is on the stairs, and may look into rooms of both storeys.
constexpr Bounds kDownstairsEyes{{kFootprint.west, 0, kGarden.south}, {kFootprint.east, 2.4, kFootprint.north}};
constexpr Bounds kUpstairsEyes{{kFootprint.west, kUpstairs + .3, kFootprint.south},
                               {kFootprint.east, kUpstairs + kCeiling, kFootprint.north}};

}  // namespace

MeshData contactShadow(const Bounds& bounds) {
    constexpr float kFade = .2F;
    constexpr float kLift = .028F;  // Clear of the rugs.
    // At most 30% in from either side, so the dark middle keeps some width under small things: a
    // box .5 wide gets .15, one 2 wide the full .2.
    const Vec3 inset = glm::min(bounds.size() * .3F, Vec3{kFade});
    const float xs[]{bounds.min.x - kFade, bounds.min.x + inset.x, bounds.max.x - inset.x, bounds.max.x + kFade};
    const float zs[]{bounds.min.z - kFade, bounds.min.z + inset.z, bounds.max.z - inset.z, bounds.max.z + kFade};
    MeshData patch;
    for (std::uint32_t i = 0; i < 16; ++i) {
        const std::uint32_t column = i % 4;
        const std::uint32_t row = i / 4;
        // Dark at the four middle points of the 4 by 4 grid, clear at the twelve round the rim.
        const bool inner = column % 3 != 0 && row % 3 != 0;
        patch.vertices.push_back(
            {.position = {xs[column], kLift, zs[row]}, .color = toRgba8(rgb(0x401c30, inner ? .4F : 0))});
        if (column == 3 || row == 3) continue;
        // A corner is split so that one half has no dark vertex, which rounds it.
        if (column == row)
            patch.indices.insert(patch.indices.end(), {i, i + 4, i + 1, i + 1, i + 4, i + 5});
        else
            patch.indices.insert(patch.indices.end(), {i, i + 4, i + 5, i, i + 5, i + 1});
    }
    return patch;
}

void addShadowPatches(Node& parent, MeshData patches) {
    const Material shade{.blend = Blend::Transparent, .unlit = true};
    parent.addChild("Shadows").add<MeshRenderer>(makeMesh(std::move(patches)), shade).maxDistance = 12;
}

void addFootShadow(Node& feet, float radius) {
    addShadowPatches(feet, contactShadow({Vec3{-radius}, Vec3{radius}}));
}

void RoomLight::tint(Color color) {
    for (MeshRenderer* surface : surfaces) {
        if (surface) surface->material.tint = color;
    }
}

void StoreyCulling::onLateUpdate() {
    const Camera* camera = drawingCamera();
    // With no camera nothing is hidden. An eye on the stairs lies in neither box, so both storeys
    // stay on.
    const bool hidden = camera && (upstairs ? kDownstairsEyes : kUpstairsEyes).contains(camera->node().position());
    if (hidden == hidden_) return;
    hidden_ = hidden;
    for (Component* content : contents) content->setEnabled(!hidden);
}

}  // namespace blorvik::house
