#pragma once

namespace blorvik {

class Node;

/// The study, where the parent who caught the boy watches him do his sit-ups.
void buildPunishmentScene(Node& root);

}  // namespace blorvik
