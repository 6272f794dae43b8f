/*
 * Projects the newest marker's target into clip space and sets the widget's frame from it. A
 * target within the margins gets the arrow's tip; any other is reduced to a direction. Without a
 * camera or marker only alpha changes.
 */
#include "engine/ui/target_pointer.h"

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/ui/ui.h"

namespace blorvik {
namespace {

constexpr float kBobUnits = 14;
constexpr double kBobRadiansPerSecond = 4;

}  // namespace

void TargetPointer::arrange(Frame& frame) {
    const Camera* camera = drawingCamera();
    if (!camera || TargetMarker::all().empty()) {
        frame.alpha = 0;
        return;
    }

    const TargetMarker& marker = *TargetMarker::all().back();
    const Vec2 half = ui().size() / 2.0F;
    const Vec3 target = marker.node().position() + kUp * marker.height;
    const Vec4 clip = camera->view(half.x / half.y).viewProjection * Vec4(route ? route(target) : target, 1);
    // How high or low a thing lies is no help in finding it while it is behind the camera.
    const Vec2 behind = pointsBack ? Vec2(clip.x, std::min(clip.w, -1.0F)) : Vec2(std::copysign(half.x, clip.x), 0);
    const Vec2 way = clip.w > 0 ? Vec2(clip) * half : behind;
    const Vec2 reach = glm::abs(way) / (half - margin);
    const float toEdge = std::max(reach.x, reach.y);
    const bool inView = clip.w > toEdge;

    // In view this is the perspective divide; otherwise it shrinks `way` onto the margin's
    // rectangle. With half.x 960, margin 110, way (1700, 0) and w 1, toEdge is 2 and the tip lands
    // 850 right of centre.
    const Vec2 tip = half + way / std::max(clip.w, toEdge);
    const Vec2 up = inView ? Vec2(0, 1) : -glm::normalize(way);
    const float bob = kBobUnits * static_cast<float>(std::abs(std::sin(realTime() * kBobRadiansPerSecond)));
    frame.toScreen = frame.toDrawn = {.x = {up.y, -up.x}, .y = up, .origin = tip + up * (bob - frame.area.min.y)};
}

}  // namespace blorvik
