#pragma once

namespace blorvik {
class Node;
}

namespace blorvik::house {

/// Writes out, at the foot of `parent`, each line that is spoken to the player or by him.
void addSubtitles(Node& parent);

}  // namespace blorvik::house
