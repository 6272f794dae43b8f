#pragma once

namespace blorvik {

/// Stores records for the first `count` slots of the player's base, with the common creatures in turn. Call it before
/// the scene starts.
void stockBase(int count);
/// The same with cars, for the cars mode.
void stockBaseWithCars(int count);

}  // namespace blorvik
