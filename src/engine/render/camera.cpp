/*
 * Builds the views that pictures are drawn from, and finds the camera or stage that applies. Each
 * search goes through the live objects again, so a changed tag, priority or parent counts from the
 * next call. The constraint uses the same camera search when it has no target.
 */
#include "engine/render/camera.h"

#include "engine/scene/node.h"
#include "engine/scene/scene_graph.h"

namespace blorvik {

View Camera::view(float aspect) const {
    return {node().position(), node().rotation(), lens, aspect};
}

std::optional<Vec2> Camera::toScreen(Vec3 point, Vec2 screenSize) const {
    const Vec4 clip = view(screenSize.x / screenSize.y).viewProjection * Vec4(point, 1);
    // A w of zero or less cannot be divided by without failing or mirroring a point behind the eye
    // onto the screen. A clip x and y of 0 land in the middle.
    if (clip.w <= 0) return std::nullopt;
    return (Vec2(clip.x, -clip.y) / clip.w + 1.0F) * 0.5F * screenSize;
}

Camera* mainCamera() {
    for (Camera* camera : Camera::all()) {
        if (camera->node().hasTag(kMainCameraTag)) return camera;
    }
    // While a scene is being activated, its camera may not be on the list yet.
    const Node* tagged = findNodeWithTag(kMainCameraTag);
    return tagged ? tagged->get<Camera>() : nullptr;
}

Camera* drawingCamera() {
    Camera* best = nullptr;
    for (Camera* camera : Camera::all()) {
        // Of priorities 1, 5 and 5 the last is kept, because an equal replaces the earlier one.
        if (!best || camera->priority >= best->priority) best = camera;
    }
    return best;
}

void LookAtConstraint::onLateUpdate() {
    const Camera* camera = target ? nullptr : drawingCamera();
    const Node* watched = camera ? &camera->node() : target.get();
    if (!watched) return;
    const Vec3 towards = watched->position() - node().position();
    node().setRotation(lookRotation(upright ? flat(towards) : towards));
}

View Stage::view(float aspect) const {
    const Vec3 from = node().toWorld(eye);
    return {from, lookRotation(node().toWorld(target) - from), lens, aspect};
}

const Stage* stageOf(const Node& node) {
    for (const Stage* stage : Stage::all()) {
        if (node.isInside(stage->node())) return stage;
    }
    return nullptr;
}

}  // namespace blorvik
