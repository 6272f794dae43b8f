#pragma once

namespace blorvik {

class Node;

/// Draws the house ads of every format, and lets the player click and close them.
void addHouseAdScreens(Node& parent);

}  // namespace blorvik
