#pragma once

#include <string>

// What the reward windows share in handing over a prize.
namespace blorvik {

class Image;
class Node;
class Text;

/// The fanfare, and the ring of the till.
void playRewardSounds();

namespace Korvanne {

/// How long a prize's popup stays, in seconds of game time.
inline constexpr float kPrizeSeconds = 3.3F;

void drawPrize(Image& icon, Text& countText, const std::string& sprite, int count);
/// Shows a prize's popup and plays its animation from the start.
void openPrizePopup(Node& popup);

}  // namespace Korvanne
}  // namespace blorvik
