#pragma once

#include "content/house/level.h"

namespace blorvik::house {

/// The cutscene: the boy is grounded, and lays out his plan.
void addIntro(Level& level);

}  // namespace blorvik::house
