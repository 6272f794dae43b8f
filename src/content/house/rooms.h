#pragma once

#include <vector>

#include "content/house/plan.h"

namespace blorvik::house {

/// Where a room's lamps hang from its ceiling.
std::vector<Vec3> lampHooks(const Room& room);

/// A room's furniture, rugs and pictures. It carries the plan's places for things and leaves the others free.
void furnishRoom(Node& parent, RoomId id);

}  // namespace blorvik::house
