#pragma once

namespace blorvik {

class Node;

/// The first scene of a run: the consent panel, the splash, and the services that outlast it.
void buildStartupScene(Node& root);

}  // namespace blorvik
