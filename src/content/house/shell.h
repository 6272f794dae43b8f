#pragma once

#include <vector>

#include "content/house/plan.h"

namespace blorvik::house {

/// A room's floor, ceiling, walls and trim, under the node returned.
Node& addRoomShell(Node& parent, RoomId id);
/// The outer walls and the roof, and the frames of every door and window.
void addExterior(Node& parent);
/// The hole of each window in its wall, reaching `depth` metres indoors and out from the middle of the wall.
std::vector<Bounds> windowHoles(float depth);
/// The stairs, and the rail round the well with its one gap.
void addStaircase(Node& parent);
// A banister post, from the floor or step that it stands on to the top of its knob: below the eye, so that a player who
// walks up to one looks over it.
inline constexpr float kNewelWidth = .15F;
inline constexpr float kNewelFoot = -.19F;  ///< It reaches down past the step's edge.
inline constexpr float kNewelHeight = 1.2F;
/// Where the posts stand that start and turn the banisters: the foot of the flight first, then those round the well.
std::vector<Vec3> newelFeet();

}  // namespace blorvik::house
