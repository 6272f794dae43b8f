#pragma once

namespace blorvik {

class Node;

/// The escape mode's level.
void buildHouseScene(Node& root);

}  // namespace blorvik
