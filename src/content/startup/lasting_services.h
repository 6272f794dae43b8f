#pragma once

namespace blorvik {

class Node;

/// Adds what the start-up scene leaves behind for all the others, so that any scene can be started directly.
void addLastingServices(Node& root);

}  // namespace blorvik
