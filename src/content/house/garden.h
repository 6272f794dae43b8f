#pragma once

namespace blorvik {
class Node;
}

namespace blorvik::house {

/// All that lies outside the walls: the fenced front garden, the street, the neighbours and the horizon.
void addGrounds(Node& parent);

}  // namespace blorvik::house
