#pragma once

#include <string_view>

namespace blorvik {
class Node;
}

namespace blorvik::house {

/// Footprints round the middle of the screen, on the side that a parent's footsteps come from, as clear as the steps
/// are loud. A phone is often played with its sound off, and in this house the ears are the best guard.
void addStepCues(Node& parent, const Node& mother, const Node& father);

}  // namespace blorvik::house
