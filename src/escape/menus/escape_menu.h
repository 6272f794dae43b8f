#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/storage/settings.h"

namespace blorvik {

class GameManger;
class Text;

inline const Setting<int> kRating{"Rating", 0};

/// The escape mode's front page: play, characters, free coins, rating and store links.
class Mainmenu : public Component {
public:
    static constexpr int kAdCoins = 500;
    static inline Ref<Mainmenu> instance;

    Ref<Node> mainmenuPanel, exitPanel, rateusPanel, moreappsPanel, loadingPanel, modePanel, characterPanel;
    Ref<Text> coinText;

    void showcoin();
    void FallsAllPanels();
    /// Shows this panel alone.
    void open(Node& panel);
    void RateUs() { open(*rateusPanel); }
    void Eixt() { open(*exitPanel); }
    void No_Exit() { open(*mainmenuPanel); }
    void Yes_Exit();
    /// Starts a new game.
    void Play();
    void AddCoins_AD();
    void Character_Selections();
    void MoreGames();
    /// Opens the store page of one of the maker's other games.
    void openOtherGame(int index);

private:
    void onCreate() override;
    void onStart() override { showcoin(); }
};

/// Asks for stars, in the menu or in a level, and sends those who give four or five to the store.
class RateUs : public Component {
public:
    std::vector<Ref<Node>> stars;  ///< The first child of each is its lit look.
    Ref<Node> VisitBtn;
    int rating = 0;

    void GiveRating(int given);
    void Visit();
    void Back();

private:
    void onStart() override;
    void returnToLevel();

    Ref<Mainmenu> mainmenu;
    Ref<GameManger> gamemanager;
};

}  // namespace blorvik
