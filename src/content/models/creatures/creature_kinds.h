#pragma once

#include <span>
#include <string_view>

#include "engine/audio/sound.h"

namespace blorvik {

class Animator;
class Node;
struct CreatureDesign;

/// One kind of thing that can be collected: a creature or a car.
struct CreatureKind {
    const char* name;
    int price;
    int sellValue;
    float income;       ///< Dollars a second.
    float labelHeight;  ///< Metres at scale 1, just clear of its top.
    const CreatureDesign& design;

    /// It says its own name.
    Sound voice() const;
};

// Each list runs from the cheapest to the dearest.

/// What the avenue offers: up to about 2 m tall and wide.
std::span<const CreatureKind> commonCreatures();
/// For ads, lucky boxes and grants: a little larger.
std::span<const CreatureKind> specialCreatures();
/// About 4.5 m long, to be shown at a scale of 0.4.
std::span<const CreatureKind> carKinds();
/// From any of the lists. Throws SceneError for an unknown name.
const CreatureKind& creatureKind(std::string_view name);

/// Adds a child "Model" that stands on the node and faces +Z. It idles, and walks while the float "Speed" is above 0.
Animator& addCreatureModel(Node& node, const CreatureKind& kind);

}  // namespace blorvik
