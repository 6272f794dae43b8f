#pragma once

#include <vector>

#include "engine/scene/scenes.h"

namespace blorvik {

/// Every scene of the game. The rules load by index, some relative to the current one, so the order is fixed.
std::vector<SceneEntry> sceneCatalogue();

}  // namespace blorvik
