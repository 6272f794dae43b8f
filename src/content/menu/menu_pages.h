#pragma once

#include "content/ui/shared_panels.h"
#include "frontend/menu/menu_hub.h"
#include "steal/audio_manager.h"

// The steps that build the menu scene. Each fills in its own references of the hub, and reaches the other panels
// through the hub only when a button is pressed, so their order is just the order of drawing.
namespace blorvik {

/// A whole screen of the menu. It begins hidden.
struct MenuPage {
    Node& root;
    Node& content;  ///< Clear of notches.
};

/// A title over the dimmed meadow.
MenuPage addTitledPage(Node& screen, std::string_view name, std::string_view title, Color color);
/// Hides the meadow.
MenuPage addOpaquePage(Node& screen, std::string_view name, Color color, Vec2 sun = Vec2{0});

/// Makes `button` click and go from one page to the other.
void wireMove(Button& button, Node& from, Node& to);

Node& addMeadow(Node& root);
void addMainPage(Node& screen, MainMenuUIManager& hub);

/// Gives the page.
Node& addCarouselPage(Node& screen, MainMenuUIManager& hub);
void addCustomisationPage(Node& screen, MainMenuUIManager& hub);

struct SkinScreen {
    CharacterSelection& panel;
    Button& back;
    Button& select;
};

/// The escape mode's menu shows it too, so the two ways out of it are left to wire.
SkinScreen addSkinScreen(Node& screen);
void addSkinPage(Node& screen, MainMenuUIManager& hub);

struct GameCards {
    Button& steal;
    Button& escape;
};

GameCards addGameCards(Node& page);
void addPlayChoicePage(Node& screen, MainMenuUIManager& hub, Node& carousel);
void addModePage(Node& screen, MainMenuUIManager& hub);
void addLevelPage(Node& screen, MainMenuUIManager& hub);
void addLoadingPages(Node& screen, MainMenuUIManager& hub);

/// Makes `button` click, show one of the hub's panels and hide `from`, unless that is null.
template <class Panel>
void wireOpening(Button& button, MainMenuUIManager& hub, Ref<Panel> MainMenuUIManager::*panel, Node* from = nullptr) {
    onTap(button, {hub, [&hub, panel] { (hub.*panel)->node().setActive(true); }});
    if (from) button.onClick.wire(hides(*from));
}

}  // namespace blorvik
