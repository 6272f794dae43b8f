#pragma once

#include <vector>

#include "engine/ui/image.h"

namespace blorvik {

class Button;
class CharacterStuffHandler;
class Text;

/// The screen on which the chosen character tries items on, and buys them with money or a rewarded ad.
class CharacterCustumizationPannel : public Component {
public:
    Ref<Button> watchvideotoUnlock;
    std::vector<Ref<Node>> Characters;  ///< In the carousel's order.
    Ref<Button> Get;
    Ref<Button> Next;
    Ref<Button> back;
    Ref<Text> PriceTxt;  ///< Its parent is the price tag.
    int Currentindex = 0;
    Sprite selectedicon;
    Sprite defaulticon;
    std::vector<Ref<Image>> Icons;  ///< The faces of the item buttons, by item index.

    void ChangeSelectedCharacterStuff(int index);
    void GetItem();
    void NextButton();
    void OnBackClick();
    void refreshUnlocks();

private:
    void onEnable() override;
    void onStart() override;
    Node& model() const;
    CharacterStuffHandler& handler() const;
    void Refreshbgicon();
    void select(int index);
    /// Either the price and the way to pay it, or the way on.
    void showPrice(bool forSale);
    void watchVideo();
    void rewardItem();
    void ownShownItem();
};

}  // namespace blorvik
