/*
 * Lays out the main menu: rewards down the left edge, choices down the right, small links in the
 * bottom corners, and the logo, settings and play button on the page itself. Some buttons are
 * stored in fields of MainMenuPannel, which looks after them from there; others get their handlers
 * here, from the hub, the panel or a component of their own. The panel is made before the rest,
 * since the helpers hang their columns and rows on its node.
 */
#include "content/menu/menu_pages.h"
#include "frontend/characters/skin_screen.h"
#include "frontend/menu/main_panel.h"
#include "frontend/menu/settings_panel.h"
#include "frontend/menu/shop.h"
#include "frontend/menu/small_panels.h"
#include "frontend/rewards/spin_wheel.h"

namespace blorvik {
namespace {

using namespace theme;

constexpr Vec2 kTileSize{116, 112};
constexpr Vec2 kLinkSize{84, 80};

Node& addTileColumn(Node& page, std::string_view name, Vec2 side) {
    // Offsets run inwards from the edge, so they are positive on the left and negative on the
    // right. Any anchor other than kLeft is treated as the right.
    const float inwards = side == anchor::kLeft ? 1 : -1;
    // Three tiles of 112 with gaps of 26 take 388 of the 420; a fourth would need 526.
    return addColumn(page, name, pinned(side, {inwards * (kMargin + 6), 6}, {kTileSize.x, 420}), 26);
}

Button& addTile(Node& column, std::string_view name, const ButtonLook& look) {
    return addIconButton(column, name, sized(kTileSize), look);
}

void addRewardTiles(MainMenuPannel& panel, MainMenuUIManager& hub) {
    Node& column = addTileColumn(panel.node(), "Rewards", anchor::kLeft);
    panel.DailyReward = addTile(column, "Daily", {.text = "DAILY", .icon = "calendar", .color = kYellow});
    wireOpening(addTile(column, "Spin", {.text = "SPIN", .icon = "wheel", .color = kTeal}), hub,
                &MainMenuUIManager::SpinWheelController);
    Button& video = addTile(column, "FreeCash", {.text = "+1K", .icon = "cash_pile", .color = kPurple});
    addIcon(video.node(), "ad", pinned(anchor::kTopRight, {16, 14}, Vec2{48}));
    panel.Get100cointswatchvideo = video;
}

void addChoiceTiles(MainMenuPannel& panel, MainMenuUIManager& hub) {
    Node& column = addTileColumn(panel.node(), "Choices", anchor::kRight);
    wireOpening(addTile(column, "Shop", {.text = "SHOP", .icon = "shop", .color = kPink}), hub,
                &MainMenuUIManager::shopPannel);
    wireOpening(addTile(column, "Skins", {.text = "SKINS", .icon = "shirt", .color = kOrange}), hub,
                &MainMenuUIManager::CharacterSelection, &panel.node());
    Button& modes = addTile(column, "Modes", {.text = "MODES", .icon = "map", .color = kBlue});
    onTap(modes, {panel, &MainMenuPannel::NextFFRomntLoading});
    // The same tap that starts the loading also takes the menu off the screen.
    modes.onClick.wire(hides(panel.node()));
}

void addLinks(MainMenuPannel& panel, MainMenuUIManager& hub) {
    const auto addLink = [](Node& row, std::string_view name, std::string_view text, std::string_view icon) -> Button& {
        return addIconButton(row, name, sized(kLinkSize), {.text = text, .icon = icon, .color = kBlue});
    };
    // Three links of 84 with gaps of 20 take 292 of the 300, so a longer row needs more width here
    // and on the right.
    Node& left = addRow(panel.node(), "About", pinned(anchor::kBottomLeft, {kMargin + 6, kMargin + 4}, {300, 80}), 20,
                        anchor::kLeft);
    // A tall screen keeps the medium rectangle's corner below them.
    constexpr TallLook kAboveTheRectangle{.shift = {0, kRectangleRoom.y}};
    whenTall(left, kAboveTheRectangle);
    panel.Privac = addLink(left, "Privacy", "PRIVACY", "shield");
    panel.Moregames = addLink(left, "MoreGames", "MORE", "games");
    Button& share = addLink(left, "Share", "SHARE", "share");
    // The component sits on the button's own node, so the handler's target lasts as long as the
    // button.
    share.onClick.wire(share.node().add<ShareGame>(), &ShareGame::ShareGameButton);

    Node& right = addRow(panel.node(), "Feedback", pinned(anchor::kBottomRight, {-kMargin - 6, kMargin + 4}, {300, 80}),
                         20, anchor::kRight);
    whenTall(right, kAboveTheRectangle);
    Button& like = addLink(right, "Like", "LIKE", "heart");
    like.onClick.wire(panel, &MainMenuPannel::OnRateUsClick);
    // Looks up rateusPannel at the tap, not now. The rating panel may therefore be built after
    // this page, but it must be in the hub before anyone taps.
    like.onClick.wire(hub, [&hub] { hub.rateusPannel->soundpopplay(); });
    panel.Rateus = addLink(right, "Rate", "RATE", "star");
    panel.Exit = addIconButton(right, "Exit", sized(kLinkSize),
                               {.text = "EXIT", .icon = "exit", .color = kRed, .key = Hotkey::Escape});
}

}  // namespace

void addMainPage(Node& screen, MainMenuUIManager& hub) {
    Node& page = addPage(screen, "MainPanel");
    auto& panel = page.add<MainMenuPannel>();
    // Stored here because the skin page's back button leads to this member of the hub.
    hub.mainMenuPanel = panel;

    // Below the corner notices on a tall screen, which has room to spare above the creatures.
    whenTall(addLogo(page, pinned(anchor::kTop, {0, -kBannerRoom.y - 6}, {620, 192})).node(), {.shift = {0, -120}});
    panel.settings = addIconButton(page, "Settings", pinned(anchor::kTopLeft, {kMargin + 6, -kMargin}, kLinkSize),
                                   {.icon = "settings", .color = kBlue});
    addRewardTiles(panel, hub);
    addChoiceTiles(panel, hub);
    addLinks(panel, hub);

    panel.Playbutton = addPlayButton(page);
}

}  // namespace blorvik
