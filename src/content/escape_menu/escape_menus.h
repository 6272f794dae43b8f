#pragma once

namespace blorvik {

class Node;

/// The escape mode's front page, in the garden.
void buildEscapeMenuScene(Node& root);
/// A new game or the saved one, in the boy's bedroom.
void buildStartMenuScene(Node& root);
void buildLoadScene(Node& root);

}  // namespace blorvik
