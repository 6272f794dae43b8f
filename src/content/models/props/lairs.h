#pragma once

#include "content/models/kit/model.h"

/// What each rival keeps along the back wall of its base: 12 m wide and 3 m deep, and solid.
namespace blorvik::props {

/// A beached ship, a treasure chest and barrels.
void pirateLair(Model& m);
/// A giant safe among crates and money sacks.
void burglarLair(Model& m);
/// A crooked tower, a cauldron and pumpkins.
void witchLair(Model& m);
/// A burrow between beds of giant carrots.
void foxLair(Model& m);

}  // namespace blorvik::props
