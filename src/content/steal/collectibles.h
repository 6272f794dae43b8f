#pragma once

#include <span>
#include <vector>

#include "content/models/creatures/creature_kinds.h"
#include "engine/scene/template.h"

namespace blorvik {

class BlorvikCharacter;

/// Stand creatures at least this far apart, or the player could touch two at once and lose the first one's button.
inline constexpr float kCollectibleSpacing = 3;

/// Makes a dormant node a creature or car that can be stolen, with its model, labels and trigger. It sets the node's
/// scale, so the parent's should be 1.
BlorvikCharacter& makeCollectible(Node& node, const CreatureKind& kind);

Template collectibleTemplate(const CreatureKind& kind);
std::vector<Template> collectibleTemplates(std::span<const CreatureKind> kinds);
/// What the world is stocked with in the chosen mode: the common creatures, or the cars.
std::span<const CreatureKind> kindsOfMode();

}  // namespace blorvik
