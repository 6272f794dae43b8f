#pragma once

#include "engine/core/ref.h"

namespace blorvik {

class Animator;
class Node;
struct Wardrobe;

/// One of the escape mode's household. The model stands on its node's origin and faces +Z; the node itself gets the
/// animator, with the graph from family_motions.h.
struct FamilyModel {
    Ref<Node> root;
    Ref<Animator> animator;
    Ref<Node> eyes;  ///< At the level of the eyes, and steady: no motion turns it.
};

FamilyModel addMother(Node& node);
FamilyModel addFather(Node& node);
FamilyModel addBaby(Node& node);
/// Fills `wardrobe` with his five parts and three skins, and dresses him in the first.
FamilyModel addBoy(Node& node, Wardrobe& wardrobe);

}  // namespace blorvik
