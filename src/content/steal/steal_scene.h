#pragma once

namespace blorvik {

class Node;

void buildStealScene(Node& root);

}  // namespace blorvik
