/*
 * Builds the pages of one `Mainmenu` and wires their buttons to it. `buildEscapeMenuScene` creates
 * that component first, then each builder makes a page or panel, stores its node in the menu and
 * ties its buttons to the menu's methods. Tiles on the front page open the panels, and `No_Exit`
 * is the way back from those built here. A few buttons skip the menu and load another scene
 * directly.
 */
#include "content/escape_menu/escape_menus.h"
#include "content/escape_menu/menu_parts.h"
#include "content/menu/menu_pages.h"
#include "engine/scene/scenes.h"
#include "escape/menus/escape_menu.h"
#include "frontend/characters/skin_screen.h"
#include "frontend/coins.h"
#include "services/scene_indices.h"

namespace blorvik {
namespace {

using namespace theme;

constexpr Vec2 kTileSize{116, 112};
constexpr Vec2 kChoiceSize{250, 84};

struct OtherGame {
    std::string_view title;
    std::string_view icon;
    Color color;
};

/// In the order of the configured store pages.
constexpr OtherGame kOtherGames[] = {
    {"BLORVIK ORBIT", "planet", kPurple},
    {"BLORVIK MAGIC", "wizard_hat", kTeal},
    {"BLORVIK GOLD", "chest", kOrange},
    {"BLORVIK WINGS", "wings", kBlue},
};

// Takes a pointer to the member, not the panel itself, because the front page is built before
// `modePanel` and `moreappsPanel` are set. The member is read at the tap, when the scene is
// complete.
Action opens(Mainmenu& menu, Ref<Node> Mainmenu::*panel) {
    return {menu, [&menu, panel] { menu.open(*(menu.*panel)); }};
}

void addTile(Node& column, std::string_view name, const ButtonLook& look, Action action) {
    onTap(addIconButton(column, name, sized(kTileSize), look), std::move(action));
}

void addCoinsBar(Node& page, Mainmenu& menu) {
    // The 178 is the width of the button beside it, 168, and a gap of 10. `coinText` keeps the
    // text inside the pill, so it is the text's parent that has to be moved on a tall screen.
    menu.coinText = addPill(page, "Coins", "coin", "", pinned(anchor::kTopRight, {-kMargin - 178, -30}, {190, 56}));
    // Clear of the banner and the title: above the play button.
    whenTall(*menu.coinText->node().parent(), {.shift = {-67, -1010}});
    // The label is made from `kAdCoins`, so it follows when that amount changes.
    Button& more = addAdButton(page, "FreeCoins", pinned(anchor::kTopRight, Vec2{-kMargin}, {168, kTouchSize}),
                               "+" + std::to_string(Mainmenu::kAdCoins));
    onTap(more, {menu, &Mainmenu::AddCoins_AD});
    // Narrower on a tall screen, where the banner reaches further across.
    whenTall(more.node(), {.size = {136, kTouchSize}});
}

void addFrontPage(Node& screen, Mainmenu& menu) {
    Node& page = addPage(screen, "FrontPage");
    menu.mainmenuPanel = page;
    addEscapeTitle(page, pinned(anchor::kTop, {0, -kBannerRoom.y + 4}, {560, 190}));
    onTap(addBackButton(page), [] { loadScene(kMenuScene); });
    addCoinsBar(page, menu);

    // A tall screen has its cast in the middle and the tiles above it.
    constexpr TallLook kAboveTheCast{.shift = {0, 150}};
    // Three tiles of 112 with two gaps of 26 take 388 of the column's 420. A fourth tile would
    // need 526.
    Node& left = addColumn(page, "Choices", pinned(anchor::kLeft, {kMargin + 6, 0}, {kTileSize.x, 420}), 26);
    whenTall(left, kAboveTheCast);
    addTile(left, "Skins", {.text = "SKINS", .icon = "shirt", .color = kTeal}, {menu, &Mainmenu::Character_Selections});
    addTile(left, "Modes", {.text = "MODES", .icon = "map", .color = kBlue}, opens(menu, &Mainmenu::modePanel));
    // Loads the scene with the start menu, where the saved game can be continued, instead of
    // opening a panel here.
    addTile(left, "Saved", {.text = "SAVED", .icon = "flag", .color = kGreen}, [] { loadScene("MainMenu"); });

    Node& right = addColumn(page, "Links", pinned(anchor::kRight, {-kMargin - 6, 0}, {kTileSize.x, 420}), 26);
    whenTall(right, kAboveTheCast);
    addTile(right, "Rate", {.text = "RATE", .icon = "star", .color = kPink}, {menu, &Mainmenu::RateUs});
    addTile(right, "More", {.text = "MORE", .icon = "games", .color = kBlue}, opens(menu, &Mainmenu::moreappsPanel));
    addTile(right, "Exit", {.text = "EXIT", .icon = "exit", .color = kRed}, {menu, &Mainmenu::Eixt});

    onTap(addPlayButton(page), {menu, &Mainmenu::Play});
}

void addCharacterPanel(Node& screen, Mainmenu& menu) {
    const SkinScreen skins = addSkinScreen(screen);
    menu.characterPanel = skins.panel.node();
    // The index is read at the tap, so it is the character shown at that moment that is stored.
    // The lambda captures the panel, since `skins` itself ends with this function.
    skins.select.onClick.wire(skins.panel, [&panel = skins.panel] { kSelectedSkin.set(panel.characterIndex); });
    // Both buttons leave the panel in the same way. Select does so on top of storing the skin,
    // which Back leaves as it was.
    for (Button* way : {&skins.back, &skins.select}) {
        onTap(*way, {menu, &Mainmenu::No_Exit});
        way->onClick.wire(menu, &Mainmenu::showcoin);
    }
}

// The escape card calls the same `Play` as the front page's big button, while the other card loads
// the scene that the front page's back button leads to.
void addModePanel(Node& screen, Mainmenu& menu) {
    const MenuPage page = addTitledPage(screen, "ModePanel", "PICK A GAME", kPurple);
    menu.modePanel = page.root;
    onTap(addBackButton(page.content), {menu, &Mainmenu::No_Exit});
    const GameCards cards = addGameCards(page.content);
    onTap(cards.steal, [] { loadScene(kMenuScene); });
    onTap(cards.escape, {menu, &Mainmenu::Play});
}

void addMoreGamesPanel(Node& screen, Mainmenu& menu) {
    const Dialog dialog = addDialog(screen, "MoreGamesPanel", {.title = "MORE GAMES", .size = {860, 430}});
    menu.moreappsPanel = dialog.root;
    onTap(*dialog.close, {menu, &Mainmenu::No_Exit});

    // Side by side, four cards of 182 with three gaps of 18 take 782 of the 800.
    Node& row = addRow(dialog.body, "Games", pinned(anchor::kTop, {0, -16}, {800, 200}), 18);
    // Two by two on a tall screen, in a narrower window.
    whenTall(*dialog.body.parent(), {.size = {600, 640}});
    // Exactly two cards and a gap each way: 2 x 182 + 18 = 382 across and 2 x 200 + 18 = 418 down.
    // A change to the card size or the spacing must be carried over to here.
    whenTall(row, {.size = {382, 418}, .columns = 2, .spacing = 18});
    // The names count from 1 but `openOtherGame` gets the index from 0, so "Game 1" opens page 0.
    // The lambda copies the index, as the loop variable is gone by the time of a tap.
    for (int index = 0; index < std::ssize(kOtherGames); ++index) {
        const OtherGame& game = kOtherGames[index];
        Button& card = addCardButton(row, "Game " + std::to_string(index + 1), sized({182, 200}), game.color);
        addIcon(card.node(), game.icon, centered(Vec2{124}, {0, 24}));
        addLabel(card.node(), "Title", game.title, pinned(anchor::kBottom, {0, 16}, {166, 40}), 27);
        onTap(card, {menu, [&menu, index] { menu.openOtherGame(index); }});
    }
    onTap(addButton(dialog.body, "AllGames", pinned(anchor::kBottom, {0, 2}, {300, 88}),
                    {.text = "SEE ALL", .icon = "games"}),
          {menu, &Mainmenu::MoreGames});
}

void addExitPanel(Node& screen, Mainmenu& menu) {
    // Not closable, so there is no close button to wire as in the other dialog: the player answers
    // with one of the two buttons.
    const Dialog dialog =
        addDialog(screen, "ExitPanel", {.title = "LEAVING?", .size = {600, 440}, .color = kOrange, .closable = false});
    menu.exitPanel = dialog.root;
    Node& choices = addMessage(dialog, "door", "You are still grounded!\nDo you really want to quit?");
    onTap(addButton(choices, "Quit", sized(kChoiceSize), {.text = "QUIT", .icon = "exit", .color = kRed}),
          {menu, &Mainmenu::Yes_Exit});
    // The Escape key answers with the harmless choice.
    onTap(addButton(choices, "Stay", sized(kChoiceSize), {.text = "STAY", .icon = "play", .key = Hotkey::Escape}),
          {menu, &Mainmenu::No_Exit});
}

}  // namespace

// The menu has to exist before the pages, since each builder stores its panel in it and binds its
// buttons to it.
void buildEscapeMenuScene(Node& root) {
    root.addChild("CoinWallet").add<CoinsManager>();
    auto& menu = root.addChild("MenuHub").add<Mainmenu>();
    addGardenBackdrop(root);

    Node& screen = addScreen(root, "MenuScreen");
    addFrontPage(screen, menu);
    addCharacterPanel(screen, menu);
    addModePanel(screen, menu);
    addMoreGamesPanel(screen, menu);
    addExitPanel(screen, menu);
    menu.rateusPanel = addRatingDialog(screen);
    // Hidden from the start, and kept by the menu so that it can be shown later.
    menu.loadingPanel = addEscapeLoadingPage(screen).root.setActive(false);
}

}  // namespace blorvik
