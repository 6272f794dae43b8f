#pragma once

namespace blorvik {

class Node;

/// The Korvanne windows and their host. Nothing in the game leads here: start it with `--scene Rewards`.
void buildRewardsScene(Node& root);

}  // namespace blorvik
