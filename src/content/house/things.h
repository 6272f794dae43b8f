#pragma once

#include "content/house/level.h"

namespace blorvik::house {

/// Fills the house with all that the player can open, collect and play with, and adds the controls for it. The
/// family and the level's own controls must stand already.
void addThings(Level& level);

}  // namespace blorvik::house
