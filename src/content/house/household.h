#pragma once

#include "content/house/level.h"

namespace blorvik::house {

/// The mother, the father and the baby, and the places to hide from them.
void addHousehold(Level& level);

}  // namespace blorvik::house
