#pragma once

#include "content/models/people/players.h"

namespace blorvik {

/// A player model that wears the stored item, and whose root holds its `CharacterStuffHandler`. It owns the same items
/// in every scene.
CharacterModel addDressedPlayer(Node& parent, int index);

}  // namespace blorvik
