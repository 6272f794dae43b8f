#pragma once

#include <optional>
#include <vector>

#include "engine/core/math.h"

namespace blorvik {

/// The closest point of the open navigation mesh, if one is within `radius`.
std::optional<Vec3> nearestNavPoint(Vec3 position, float radius);

/// Fills `corners` with the way from one point to another, both ends included; if the goal cannot be reached, with
/// the way to the closest place that can. False, and no corners, when either end is far from the mesh. Keep the
/// vector between calls and nothing is allocated.
bool findNavPath(Vec3 from, Vec3 to, std::vector<Vec3>& corners);
/// The same for a walker whom no NavObstacle stops.
bool findNavPathThroughObstacles(Vec3 from, Vec3 to, std::vector<Vec3>& corners);

}  // namespace blorvik
