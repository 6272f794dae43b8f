/*
 * Fills in a prize's icon and count and opens its popup; hiding it again is left to the windows
 * that call here.
 */
#include "frontend/rewards/prize.h"

#include "engine/anim/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "steal/audio_manager.h"

namespace blorvik {

void playRewardSounds() {
    playSound(&AudioManager::sfxRewardClaimed);
    playSound(&AudioManager::Cash);
}

void Korvanne::drawPrize(Image& icon, Text& countText, const std::string& sprite, int count) {
    icon.sprite = sprite;
    countText.format("x{}", count);
}

void Korvanne::openPrizePopup(Node& popup) {
    popup.setActive(true);
    // A popup without an Animator still opens and simply appears.
    if (auto* animator = popup.get<Animator>()) animator->play("clip");
}

}  // namespace blorvik
