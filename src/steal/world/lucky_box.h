#pragma once

#include <string>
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

    /// Starts the reveal. A box opens only once. It owes its prize from now on, and a box of the next scene gives it if
    /// the reveal does not end in this one.
    void OpenBox();
    void DisableAllColliders();

private:
    void onStart() override;

    /// False when it is open already.
    bool open();
    void showOnly(const Node* candidate) const;
    void award(Node& winner);
    /// Holds the prize that the box owes from the moment its ad pays until the prize is in the base.
    std::string owedPrizeKey() const;
    Routine payOwedPrizeSoon();
    void payOwedPrize();

    bool opened_ = false;
};

}  // namespace blorvik
