#pragma once

#include "engine/core/callback.h"

namespace blorvik {

class Node;

/// Gives a character the stars and the "BONK!" of a blow. Call what this returns when one lands.
Action addBlowEffect(Node& character, float dazedSeconds);
/// Draws the arc of the bat in each of the swings that the character's animator plays.
void addSwingEffect(Node& character);

}  // namespace blorvik
