#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace blorvik {

class Animator;

/// A box that flicks through the creatures hidden in it, and gives one of them to the player's base.
class LuckyBox : public Component {
public:
    Ref<Node> box;
    std::vector<Ref<Node>> blorvikCharacters;  ///< At least one. Each holds a BlorvikCharacter.
    Ref<Animator> animator;
    Ref<Node> fanfare;  ///< Shown when the box opens.

    /// Starts the reveal. A box opens only once.
    void OpenBox();
    void DisableAllColliders();

private:
    void showOnly(const Node* candidate) const;
    void award(Node& winner);

    bool opened_ = false;
};

}  // namespace blorvik
