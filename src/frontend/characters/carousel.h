#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace blorvik {

class Button;
class Text;

/// One entry of the carousel.
struct characters {
    Ref<Node> characterPrefab;
    bool Unloacked = false;
    int price = 0;
};

/// The carousel on which the steal mode's character is chosen, and bought with money or a rewarded ad.
class CharacterSelectionPannel : public Component {
public:
    Ref<Button> BackButton;
    Ref<Button> nextcharacterbtn;
    Ref<Button> Precharacterbtn;
    Ref<Button> buythischaracterbutton;
    Ref<Button> NextButton;
    Ref<Button> watchvideotoUnlock;
    std::vector<blorvik::characters> characters;
    int currentCharacterIndex = 0;
    Ref<Text> PriceText;  ///< Its parent is the price tag.
    Ref<Node> Lockstuff;
    Ref<Node> UnlocekdStuff;

    void OnBackClick();
    void OnNextCharacterClick() { browse(1); }
    void OnPreviousCharacterClick() { browse(-1); }
    void OnBuyThisCharacterClick();
    void Nextbuttonsle();

private:
    void onEnable() override;
    void onStart() override;
    void onDisable() override { keepOwnedChoice(); }
    void onPause(bool paused) override;
    void keepOwnedChoice() const;
    void InitializeCharacters();
    void UpdateCharacterDisplay();
    void browse(int step);
    void watchVideo();
    void unlockCurrent();

    int lastOwned_ = 0;  ///< The choice that stands if the player leaves on a locked character.
};

}  // namespace blorvik
