#pragma once

#include <vector>

#include "engine/audio/sound.h"
#include "engine/scene/component.h"
#include "frontend/characters/wardrobe.h"

namespace blorvik {

class Animator;
class AudioSource;
class CoinsManager;
class Text;

/// The screen on which the boy's skin is chosen, and bought with coins or an interstitial.
class CharacterSelection : public Component, public Wardrobe {
public:
    static constexpr int kFreeCoins = 1000;
    static inline Ref<CharacterSelection> instance;

    Ref<Node> boyCharacter;
    Ref<Animator> boyAnimator;
    int characterIndex = 0;  ///< The skin on show.
    int price_1 = 0, price_2 = 0, price_3 = 0;
    Ref<Node> Pricebg;
    Ref<Text> PriceText;
    Ref<Node> Lock;
    Ref<Node> Buy;
    Ref<Node> Select;
    Ref<Node> Watchvideo;
    Ref<Node> NoMoney;
    Ref<Node> Congratulation;
    Ref<AudioSource> au;
    Sound congratClip;
    Sound errorClip;
    std::vector<Sound> boyClips;

    void Left_Button() { browse(-1); }
    void Right_Button() { browse(1); }
    void Buy_Button();
    void Watch_Ad_Tounlock();
    void Free_Coins_Ad();
    void Select_Button();
    /// The screen shows it from the next browse or opening.
    void UnlockAllCharacters();
    /// The pop-up's own button closes it.
    void Off_NoMoney() {}

private:
    void onCreate() override;
    void onEnable() override;
    void onStart() override;
    void onDisable() override;
    void Apply_Materials(int index);
    void Lock_Check(int index);
    void UnlockingofCharacter();
    void Off_Congratulation();
    void Pref_Initialization();
    void browse(int step);
    void speak();
    int priceOf(int index) const;

    Ref<CoinsManager> coinsmanager;
};

}  // namespace blorvik
