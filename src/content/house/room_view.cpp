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

void RoomLight::tint(Color color) {
    for (MeshRenderer* surface : surfaces) {
        if (surface) surface->material.tint = color;
    }
}

void StoreyCulling::onLateUpdate() {
    const Camera* camera = drawingCamera();
    const bool hidden = camera && (upstairs ? kDownstairsEyes : kUpstairsEyes).contains(camera->node().position());
    if (hidden == hidden_) return;
    hidden_ = hidden;
    for (Component* content : contents) content->setEnabled(!hidden);
}

}  // namespace blorvik::house
