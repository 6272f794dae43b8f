#pragma once

namespace blorvik {

class Node;

/// The main menu: its panels over a living meadow.
void buildMenuScene(Node& root);

}  // namespace blorvik
