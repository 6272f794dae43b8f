#pragma once

#include <vector>

#include "engine/core/math.h"

namespace blorvik {

/// The corners of a flat shape, in order, either way round.
using Outline = std::vector<Vec2>;

/// The point of the unit circle `degrees` on from +X towards +Y.
Vec2 onCircle(float degrees);

Outline ovalOutline(Vec2 radii, int corners = 12);
/// Part of an oval, both ends included, between two angles as in `onCircle`.
Outline arcOutline(Vec2 radii, float from, float to, int corners = 7);
Outline rectangleOutline(Vec2 size, float cornerRadius = 0);
/// One point is straight up.
Outline starOutline(int points, float outerRadius, float innerRadius);
/// A lightning bolt.
Outline boltOutline(float height);
/// Cuts every corner in two, `share` of the way along its sides.
Outline softened(const Outline& outline, float share = 0.25F);

}  // namespace blorvik
