#pragma once

#include "cases.h"

namespace blorvik {

/// After the intro, the player is carried through both storeys and the garden, turning a full circle at each stop.
BenchCase houseCase();

}  // namespace blorvik
