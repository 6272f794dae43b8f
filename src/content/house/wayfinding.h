#pragma once

#include <vector>

#include "content/house/plan.h"

namespace blorvik::house {

/// Whether a straight stretch of a walk passes through an opening.
bool passesThrough(const Doorway& way, Vec3 from, Vec3 to);

/// Finds the way from room to room, one opening at a time.
class Wayfinder {
public:
    /// The first doorway or end of the stairs on the walk between two points of the floor; null if there is none.
    const Doorway* nextOpening(Vec3 from, Vec3 to);
    /// Where to point someone who stands at `from` and looks for `thing`: at the next bend or opening, or at the thing.
    Vec3 signpost(Vec3 from, Vec3 thing);

private:
    std::vector<Vec3> corners_;  ///< Of the last walk, as far as its first opening.
};

}  // namespace blorvik::house
