#pragma once

#include <vector>

#include "engine/core/ref.h"

namespace blorvik {

class Node;

inline constexpr int kPlayerCount = 4;
inline constexpr int kRivalCount = 4;

/// A character of the steal mode. It stands on its root's origin, facing +Z, and needs an `Animator` on or above the
/// root, with a graph from steal_motions.h.
struct CharacterModel {
    Ref<Node> root;
    Ref<Node> carryAnchor;                  ///< Above the head, and childless.
    Ref<Node> hand;                         ///< What is held stands along its +Y.
    std::vector<Ref<Node>> items, weapons;  ///< A player's, in the order of gear.h and all hidden.
};

/// The root takes the character's name, the same in every scene.
CharacterModel addPlayerModel(Node& parent, int index);
const char* playerName(int index);

/// Red, blue, purple or orange, with a bat of its own in hand.
CharacterModel addRivalModel(Node& parent, int index);
const char* rivalName(int index);

}  // namespace blorvik
