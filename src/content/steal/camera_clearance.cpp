#include "content/steal/camera_clearance.h"

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "steal/player/player_hub.h"

namespace blorvik {
namespace {

constexpr float kGhost = 0.3F;                    ///< Its opacity while in the way.
constexpr float kFadesPerSecond = 4;              ///< From whole to gone.
constexpr float kNoticedWithin = 10;              ///< Metres from the player; the camera is never farther.
constexpr float kSlimmer = 0.8F;                  ///< Of its bounds, which are a loose fit.
constexpr float kPlayerPoints[]{.3F, .9F, 1.6F};  ///< Heights on the player that must stay in view.

/// Whether the segment from `from` to `to` passes through the box.
bool crosses(const Vec3& from, const Vec3& to, const Bounds& box) {
    float enter = 0, leave = 1;
    for (int axis = 0; axis < 3; ++axis) {
        const float start = from[axis], way = to[axis] - from[axis];
        if (std::abs(way) < 1e-6F) {
            if (start < box.min[axis] || start > box.max[axis]) return false;
            continue;
        }
        float near = (box.min[axis] - start) / way, far = (box.max[axis] - start) / way;
        if (near > far) std::swap(near, far);
        enter = std::max(enter, near);
        leave = std::min(leave, far);
        if (enter > leave) return false;
    }
    return true;
}

}  // namespace

void GivesWayToTheCamera::onLateUpdate() {
    const MainPlayerRef* player = MainPlayerRef::Instance;
    const Camera* camera = drawingCamera();
    const bool near = player && camera &&
                      lengthSquared(player->node().position() - node().position()) < kNoticedWithin * kNoticedWithin;
    if (!near && alpha_ == 1) return;
    const bool inTheWay = near && standsInTheWay(camera->node().position(), player->node().position());
    const float wanted = inTheWay ? kGhost : 1;
    if (alpha_ != wanted) show(moveTowards(alpha_, wanted, kFadesPerSecond * realDeltaTime()));
}

bool GivesWayToTheCamera::standsInTheWay(const Vec3& eye, const Vec3& feet) const {
    for (const MeshRenderer* renderer : renderers) {
        if (!renderer || !renderer->isLive()) continue;
        Bounds box = renderer->worldBounds();
        if (box.isEmpty()) continue;
        const Vec3 middle = box.center(), half = box.size() * (kSlimmer / 2);
        box = {middle - half, middle + half};
        // What the player stands in or carries is not in the way.
        if (box.contains(feet + kUp * kPlayerPoints[1])) continue;
        for (const float height : kPlayerPoints) {
            if (crosses(eye, feet + kUp * height, box)) return true;
        }
    }
    return false;
}

void GivesWayToTheCamera::show(float alpha) {
    if (looks_.empty()) {
        for (const MeshRenderer* renderer : renderers) looks_.push_back(renderer ? renderer->material : Material{});
    }
    alpha_ = alpha;
    for (std::size_t i = 0; i < renderers.size(); ++i) {
        MeshRenderer* renderer = renderers[i].get();
        if (!renderer) continue;
        Material& look = renderer->material;
        const Material& whole = looks_[i];
        look.blend = alpha < 1 ? Blend::Transparent : whole.blend;
        look.tint.a = whole.tint.a * alpha;
    }
    if (alpha == 1) looks_.clear();
}

}  // namespace blorvik
