#pragma once

#include "content/house/plan.h"

namespace blorvik::house {

/// A room's furniture, rugs and pictures. It carries the plan's places for things and leaves the others free.
void furnishRoom(Node& parent, RoomId id);

}  // namespace blorvik::house
