#include "content/menu/menu_scene.h"

#include "content/menu/menu_pages.h"
#include "content/rewards/calendar_window.h"
#include "content/rewards/wheel_window.h"
#include "engine/render/camera.h"
#include "frontend/coins.h"
#include "frontend/menu/main_panel.h"
#include "frontend/menu/settings_panel.h"
#include "frontend/menu/shop.h"
#include "frontend/menu/small_panels.h"
#include "steal/economy.h"
#include "steal/grants.h"

namespace blorvik {
namespace {

using namespace theme;

constexpr Vec2 kChoiceSize{250, 84};

/// Marks a page that hides the whole meadow.
class OpaquePage : public Component {};

/// Spares the drawing of the meadow while a page hides it.
class RestWhileCovered : public Component {
public:
    std::vector<Ref<OpaquePage>> covers;

private:
    void onLateUpdate() override {
        const bool covered = std::ranges::any_of(covers, [](const OpaquePage* page) { return page->isLive(); });
        node().require<Camera>().setEnabled(!covered);
    }
};

void addWallet(Node& screen, MainMenuUIManager& hub) {
    Node& corner = addPage(screen, "Wallet");
    // Below the banner on a tall screen, which leaves no room beside it.
    whenTall(addMoneyDisplay(corner, pinned(anchor::kTopRight, {-kMargin - 40, -kMargin - 10}, {250, 56})),
             {.shift = {0, -56}});
    Button& more = addRoundButton(corner, "MoreMoney", pinned(anchor::kTopRight, Vec2{-kMargin}, Vec2{kTouchSize}),
                                  {.icon = "plus"});
    wireOpening(more, hub, &MainMenuUIManager::shopPannel);
}

/// When both open by themselves, the wheel comes first: its ad would lie over the calendar.
void addRewardWindows(Node& root, Node& screen, MainMenuUIManager& hub) {
    auto& calendar = root.addChild("Calendar").add<DailyRewardsManager>();
    hub.dailyRewardsPanel = addCalendarWindow(screen, calendar);
    calendar.node().add<DailyRewardsAutoShow>().dailyRewardsPanel = hub.dailyRewardsPanel;
    hub.SpinWheelController = addWheelWindow(screen);
    hub.SpinWheelController->node().add<OpaquePage>();
}

ExitPannel& addExitDialog(Node& screen) {
    const Dialog dialog =
        addDialog(screen, "ExitPanel",
                  {.title = "LEAVING?", .size = {600, 440}, .color = kOrange, .closable = false, .besideAd = true});
    Node& choices = addMessage(dialog, "creature", "Your Blorviks will miss you!\nDo you really want to quit?");
    auto& panel = dialog.root.add<ExitPannel>();
    panel.ExitButton = addButton(choices, "Quit", sized(kChoiceSize), {.text = "QUIT", .icon = "exit", .color = kRed});
    panel.CancelButton =
        addButton(choices, "Stay", sized(kChoiceSize), {.text = "STAY", .icon = "play", .key = Hotkey::Escape});
    panel.CancelButton->focusFirst = true;  // Enter must not quit by accident.
    return panel;
}

RateusPannel& addRateDialog(Node& screen) {
    const Dialog dialog =
        addDialog(screen, "RatePanel",
                  {.title = "RATE US", .size = {600, 420}, .color = kPink, .closable = false, .besideAd = true});
    for (int place = -2; place <= 2; ++place) {
        const auto away = static_cast<float>(std::abs(place));
        const Vec2 at{static_cast<float>(place) * 102, 92 - away * away * 5};
        Node& star = addIcon(dialog.body, "star", centered(Vec2{120 - away * 14}, at)).node();
        star.add<Sway>(SwayStyle{.pulse = 0.05F, .period = 1.3F + away * 0.2F});
    }
    addParagraph(dialog.body, "Message", "Enjoying Blorvik?\nTell the world about it!", stretched({10, 136, 10, 96}),
                 32);

    Node& choices = addRow(dialog.body, "Choices", pinned(anchor::kBottom, {0, 2}, {540, 84}), 20);
    auto& panel = dialog.root.add<RateusPannel>();
    panel.HomeButton = addButton(choices, "Later", sized(kChoiceSize),
                                 {.text = "LATER", .icon = "home", .color = kBlue, .key = Hotkey::Escape});
    panel.RatueUSbtn = addButton(choices, "RateNow", sized(kChoiceSize), {.text = "RATE", .icon = "star"});
    return panel;
}

NotEnoughCash& addNotEnoughCashDialog(Node& screen) {
    const Dialog dialog = addDialog(screen, "NotEnoughCash",
                                    {.title = "NOT ENOUGH CASH", .size = {600, 440}, .color = kRed, .besideAd = true});
    Node& choices = addMessage(dialog, "cash_sack", "Steal more Blorviks to earn it,\nor pick up some in the shop.");
    auto& panel = dialog.root.add<NotEnoughCash>();
    panel.close = dialog.close;
    panel.shope = addButton(choices, "ToShop", sized(kChoiceSize), {.text = "SHOP", .icon = "shop"});
    return panel;
}

/// Between the back button and the banner, where it is in nobody's way: the game plays offline too.
NoInternetPanel& addOfflineNotice(Node& screen) {
    auto& panel = addPage(screen, "NetworkWatch").add<NoInternetPanel>();
    Node& notice = addGroup(panel.node(), "NoInternet", pinned(anchor::kTopLeft, {140, -kMargin}, {286, kTouchSize}));
    // Below the banner, which a tall screen leaves no room beside.
    whenTall(notice, {.shift = {-120, -kTouchSize - 16}});
    Text& text = addPill(notice, "Notice", "offline", "No internet", pinned(anchor::kLeft, {0, 0}, {230, 48}));
    text.node().require<Widget>().place(stretched({52, 0, 28, 0}));
    panel.nointernetpopup = notice.setActive(false);
    panel.retrybtn = addRoundButton(notice, "Retry", pinned(anchor::kRight, {0, 0}, Vec2{kTouchSize}),
                                    {.icon = "restart", .color = kRed});
    return panel;
}

/// The dialogs and windows that open over the pages. Added after those, they are drawn on top, and so is their shade
/// over the notice, which a tall window has no room to keep clear of their titles.
void addDialogs(Node& root, Node& screen, MainMenuUIManager& hub) {
    hub.noInternetPanel = addOfflineNotice(screen);
    const SettingsDialog settings = addSettingsDialog(screen, false);
    settings.close.onClick.wire(settings.panel, &SettingPannel::OnCloaseClick);
    hub.settingsPanel = settings.panel;
    addRewardWindows(root, screen, hub);
    hub.exitPannel = addExitDialog(screen);
    hub.rateusPannel = addRateDialog(screen);
    hub.NotEnoughCash = addNotEnoughCashDialog(screen);
    const ShopDialog shop = addShopDialog(screen);
    shop.close.onClick.wire(playButtonSound);
    hub.shopPannel = shop.shop;
    hub.mainMenuPanel->coinsParticals = addShower(screen, "CashShower");
}

}  // namespace

MenuPage addTitledPage(Node& screen, std::string_view name, std::string_view title, Color color) {
    Node& root = addShade(screen, name, 0.62F).node().setActive(false);
    Node& content = addPage(root, "Content");
    whenTall(*addRibbon(content, title, centered({450, 76}, {0, 252}), color).node().parent(), {.shift = {0, 150}});
    return {root, content};
}

MenuPage addOpaquePage(Node& screen, std::string_view name, Color color, Vec2 sun) {
    Node& root = addBackdrop(screen, name, color, sun).setActive(false);
    root.add<OpaquePage>();
    return {root, addPage(root, "Content")};
}

void wireMove(Button& button, Node& from, Node& to) {
    onTap(button, shows(to));
    button.onClick.wire(hides(from));
}

void buildMenuScene(Node& root) {
    auto& hub = root.addChild("MenuHub").add<MainMenuUIManager>();
    root.addChild("Grants").add<PlayerPrefManager>();
    root.addChild("CoinWallet").add<CoinsManager>();
    root.addChild("SettingsFlusher").add<SettingsFlusher>();
    Node& meadow = addMeadow(root);

    Node& screen = addScreen(root, "MenuScreen");
    screen.add<uGUITools>();
    addMainPage(screen, hub);
    Node& carousel = addCarouselPage(screen, hub);
    addCustomisationPage(screen, hub);
    addPlayChoicePage(screen, hub, carousel);
    addModePage(screen, hub);
    addLevelPage(screen, hub);
    addWallet(screen, hub);
    // Over the wallet: the skins are paid in coins, and its money would lie above the skins' own dialogs.
    addSkinPage(screen, hub);
    addLoadingPages(screen, hub);

    addDialogs(root, screen, hub);
    meadow.require("Camera").add<RestWhileCovered>().covers =
        screen.getAllInChildren<OpaquePage>(Search::IncludeInactive);
}

}  // namespace blorvik
