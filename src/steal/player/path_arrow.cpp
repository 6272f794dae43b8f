/*
 * Traces a navigation path into the line renderer's points, with both ends first dropped to the
 * ground. Stop() clears the line and halts the timed redraws until somebody calls Draw() again.
 */
#include "steal/player/path_arrow.h"

#include "engine/nav/queries.h"
#include "engine/physics/collider.h"
#include "engine/physics/queries.h"
#include "engine/render/effects.h"

namespace blorvik {

void NavmeshPathDraw::onCreate() {
    lr = node().require<LineRenderer>();
    lr->worldSpace = true;
    Draw();
}

void NavmeshPathDraw::onUpdate() {
    if (!recalculatePath || stopped) return;
    time += deltaTime();
    if (time < recalculationTime) return;
    time = 0;
    Draw();
}

void NavmeshPathDraw::Draw() {
    if (!destination) return;
    stopped = false;
    // The locked gate stops only rivals.
    findNavPathThroughObstacles(grounded(node().position()), grounded(destination->position()), lr->points);
}

void NavmeshPathDraw::Stop() {
    stopped = true;
    lr->points.clear();
}

Vec3 NavmeshPathDraw::grounded(Vec3 point) const {
    // The height is that of the hit collider's node, not of the hit point; without a hit, the
    // point keeps its own.
    if (const auto hit = raycast(point, kDown, kInfinity, groundLayers)) point.y = hit->collider->node().position().y;
    return point;
}

}  // namespace blorvik
