#pragma once

#include "content/house/plan.h"

namespace blorvik::house {

/// A room's floor, ceiling, walls and trim.
void addRoomShell(Node& parent, RoomId id);
/// The outer walls and the roof, and the frames of every door and window.
void addExterior(Node& parent);
/// The stairs, and the rail round the well with its one gap.
void addStaircase(Node& parent);

}  // namespace blorvik::house
