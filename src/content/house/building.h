#pragma once

#include <array>

#include "content/house/plan.h"
#include "engine/core/ref.h"

namespace blorvik::house {

class RoomCulling;

/// What the rules need of the finished building.
struct Building {
    std::array<Ref<Node>, RoomCount> lights;  ///< By room. Deactivating one puts that room's lamps out.
    Ref<RoomCulling> culling;                 ///< Takes the doors, which shut the rooms behind them from sight.
};

/// The furnished house with its garden, sky, light and navigation surface: all that never moves.
Building addBuilding(Node& root);

}  // namespace blorvik::house
