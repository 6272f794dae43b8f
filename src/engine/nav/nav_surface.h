#pragma once

#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/node.h"

namespace blorvik {

/// Who the navigation mesh is for, and where. The defaults suit open ground; rooms want a finer grid.
struct NavSettings {
    float agentRadius = 0.5F;  ///< m kept from walls, rounded up to whole cells.
    float agentHeight = 1.8F;
    float stepHeight = 0.4F;
    float slopeLimit = 45;   ///< Degrees.
    float cellSize = 0.25F;  ///< m. The bake's time grows with the number of cells.
    LayerMask layers = kAllLayers;
    /// What to cover, in world space; by default everything. Set it if the ground runs on to the horizon.
    std::optional<Bounds> bounds = {};
    /// If set, only ground connected to one of these points is kept: no table tops, roofs or insides of big boxes.
    std::vector<Vec3> reachableFrom = {};
};

/// Gives its scene a navigation mesh. The mesh is baked on first use, at the latest in the first frame, from the
/// scene's active solid colliders that nothing carries and that have `shapesNavMesh` set.
class NavSurface : public Component {
public:
    explicit NavSurface(NavSettings settings = {}) : settings(std::move(settings)) {}

    NavSettings settings;

    /// Call when the world has changed shape; the mesh is baked again on its next use.
    void rebake();

private:
    void onEnable() override { rebake(); }
    void onDisable() override;
};

/// A box that closes the mesh under it while enabled. Its outline is baked into the mesh, active or not, so it must
/// stay where it is, and clear of other obstacles.
class NavObstacle : public Component {
public:
    explicit NavObstacle(Vec3 size = Vec3(1), Vec3 center = Vec3(0)) : size(size), center(center) {}

    Vec3 size;
    Vec3 center;

private:
    void onEnable() override;
    void onDisable() override;
};

}  // namespace blorvik
