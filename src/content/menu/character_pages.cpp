/*
 * Builds the menu pages for picking a thief, dressing one up and choosing an escape skin, and
 * hands their widgets to the panels that run them. Small helpers place the model's side, the
 * window and the buttons, and give them their shift for tall screens. Offers that depend on what
 * the player owns start out hidden or sit in groups, so that a panel can switch between them.
 * addCustomisationPage and addSkinPage store their panel in the hub, while addCarouselPage returns
 * its root to the caller.
 */
#include "content/characters/dressed_player.h"
#include "content/house/subtitles.h"
#include "content/menu/menu_pages.h"
#include "content/models/people/family.h"
#include "content/models/people/gear.h"
#include "content/models/people/steal_motions.h"
#include "content/ui/showcase.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "frontend/characters/carousel.h"
#include "frontend/characters/customisation.h"
#include "frontend/characters/item_set.h"
#include "frontend/characters/skin_screen.h"
#include "frontend/coins.h"
#include "frontend/menu/main_panel.h"
#include "steal/economy.h"

// The three character screens share a plan: the model on the left, and a window with its choices on the right.
namespace blorvik {
namespace {

using namespace theme;

constexpr Vec2 kModelAt{-290, -10};
// On a tall screen the model stands above the window.
constexpr Vec2 kTallModelShift{290, 300};
// The shifts bring both halves to the middle of a tall screen: the model from x -290 to 0, the
// window from x 320 to 0. Their heights become 290 and -334.
constexpr Vec2 kTallWindowShift{-320, -262};
constexpr Vec2 kWideButton{400, 92};
constexpr Vec2 kHalfButton{222, 88};

// In the order of the players' indices. A new player without an entry here would get the price 0,
// because the language fills the rest of the array with zeros.
constexpr std::array<int, kPlayerCount> kPlayerPrices{0, 1000, 7500, 30000};
// In the order of the item indices. An item without an entry here would get a null pointer, which
// must not become a string_view.
constexpr std::array<const char*, kItemCount> kItemIcons{"bag",        "star_shades", "party_cap",
                                                         "wizard_hat", "wings",       "crown"};

/// Makes a model wave each time it steps onto the podium.
class Greeter : public Component {
    void onEnable() override { node().require<Animator>().play("Wave"); }
};

Node& addWavingPlayer(Node& stand, int index) {
    Node& model = *addDressedPlayer(stand, index).root;
    model.add<Animator>().setGraph(playerGraph());
    // Greeter requires an Animator on the same node, so the Animator and its graph come first.
    model.add<Greeter>();
    return model;
}

Placement modelPlace() {
    return centered({520, 600}, kModelAt);
}

/// What stands on the model's side of the screen goes in here.
Node& addModelSide(const MenuPage& page, std::string_view name) {
    Node& side = addGroup(page.content, name);
    whenTall(side, {.shift = kTallModelShift});
    return side;
}

// The frame takes the tall shift, and the title and contents move with it; callers get the body to
// fill.
Node& addChoices(const MenuPage& page, std::string_view title, Color color) {
    const Window window = addWindow(page.content, title, centered({540, 510}, {320, -72}), color);
    whenTall(window.frame, {.shift = kTallWindowShift});
    return window.body;
}

Button& addBrowseButton(const MenuPage& page, int step) {
    // A step of -1 puts the button at x -558 and 1 puts it at -22, on either side of the model.
    // The sign also chooses the name and the icon.
    const Vec2 at = kModelAt + Vec2{static_cast<float>(step) * 268, 0};
    Button& button = addRoundButton(page.content, step < 0 ? "Previous" : "Following", centered(Vec2{100}, at),
                                    {.icon = step < 0 ? "previous" : "next", .color = kYellow});
    whenTall(button.node(), {.shift = kTallModelShift});
    return button;
}

Node& addLockBadge(Node& parent) {
    Node& badge = addIcon(parent, "lock", centered(Vec2{110}, {kModelAt.x + 140, 190})).node();
    whenTall(badge, {.shift = kTallModelShift});
    return badge;
}

/// A picture and a few words at the top of a window.
void addHeading(Node& parent, std::string_view icon, std::string_view text) {
    addIcon(parent, icon, pinned(anchor::kTop, {0, -6}, Vec2{124})).node().add<Sway>(SwayStyle{.bob = 3});
    addParagraph(parent, "Note", text, pinned(anchor::kTop, {0, -134}, {460, 72}), 29);
}

// Returns the text inside the pill, empty until a panel fills it in. To show or hide the whole
// tag, callers go to the text's parent node.
Text& addPriceTag(Node& parent, std::string_view currency, float y) {
    return addPill(parent, "Price", currency, "", pinned(anchor::kBottom, {0, y}, {240, 64}));
}

// With no economy around, the player counts as having 0, so the menu still works and a thief with
// a price stays out of reach. The function itself is passed to greyWhenUnaffordable, not an amount
// read once while the page is built.
float money() {
    return GameEconomy::Instance ? GameEconomy::Instance->currentMoney : 0;
}

float coins() {
    return CoinsManager::instance ? static_cast<float>(CoinsManager::instance->Get_Coins()) : 0;
}

// Pinned to the bottom left, while adPlace is pinned to the bottom right, so paying and watching
// an ad stand side by side.
Button& addBuyButton(Node& parent, std::string_view currency) {
    return addButton(parent, "Buy", pinned(anchor::kBottomLeft, {8, 4}, kHalfButton),
                     {.text = "BUY", .icon = currency});
}

Placement adPlace() {
    return pinned(anchor::kBottomRight, {-8, 4}, kHalfButton);
}

Button& addNextButton(Node& parent, std::string_view name, std::string_view text) {
    return addButton(parent, name, pinned(anchor::kBottom, {0, 4}, kWideButton),
                     {.text = text, .icon = "arrow_right", .key = Hotkey::Space});
}

Node& addCarouselEntry(const MenuPage& page, int index) {
    // Each thief has an entry with a podium of its own, and the first one starts active. The
    // Greeter sits inside the entry, so switching an entry on makes its thief wave.
    Node& entry = addModelSide(page, "Entry " + std::to_string(index)).setActive(index == 0);
    addWavingPlayer(addShowcase(entry, modelPlace(), 2.05F), index);
    // A name plate across the front of the podium, rather than loose letters over its rim.
    addRibbon(entry, playerName(index), centered({250, 68}, {kModelAt.x, -300}), kOrange);
    return entry;
}

// Needs defaulticon set on the panel, and for kNoItem also PriceTxt, Get and Next, since that slot
// wires handlers to them. addCustomisationPage therefore fills these in before it makes the slots.
void addItemSlot(Node& grid, CharacterCustumizationPannel& panel, int index, std::string_view icon) {
    Image& slot = addPicture(grid, "Item " + std::to_string(index), panel.defaulticon, sized(Vec2{112}));
    addIcon(slot.node(), icon, centered(Vec2{80}, {0, 3}));
    auto& button = slot.node().add<Button>();
    button.onClick.wire(panel, [&panel, index] { panel.ChangeSelectedCharacterStuff(index); });
    if (index != kNoItem) {
        // The slot for wearing nothing stays out of this list, so the place of an icon in it is
        // the index of its item.
        panel.Icons.emplace_back(slot);
        return;
    }
    // Wearing nothing is free, whatever was on offer before.
    button.onClick.wire(hides(*panel.PriceTxt->node().parent()));
    button.onClick.wire(hides(panel.Get->node()));
    button.onClick.wire(shows(panel.Next->node()));
}

void addSkinPopups(const MenuPage& page, CharacterSelection& panel) {
    const Dialog noCoins =
        addDialog(page.root, "NoCoins", {.title = "NOT ENOUGH COINS", .size = {600, 440}, .color = kRed});
    Node& choices = addMessage(noCoins, "coin", "Win coins in the escape game,\nor take some for a short ad.");
    Button& freeCoins =
        addAdButton(choices, "MoreCoins", sized({280, 84}), "+" + std::to_string(CharacterSelection::kFreeCoins));
    freeCoins.onClick.wire(panel, &CharacterSelection::Free_Coins_Ad);
    // Asking for the ad closes the dialog just as the close button does.
    for (Button* way : {&freeCoins, noCoins.close}) way->onClick.wire(hides(noCoins.root));
    panel.NoMoney = noCoins.root;

    Node& cheer = addGroup(page.root, "Congratulation").setActive(false);
    // The stars are active inside a hidden group, so showing the group is enough to set them off.
    addShower(cheer, "Stars", "star").setActive(true);
    Text& title = addRibbon(cheer, "UNLOCKED!", centered({400, 90}, {kModelAt.x, -220}), kGreen);
    // The ribbon is the parent of its text. Popping in and shifting on that node move the band and
    // the words together.
    title.node().parent()->add<PopIn>();
    whenTall(*title.node().parent(), {.shift = kTallModelShift});
    panel.Congratulation = cheer;
}

}  // namespace

Node& addCarouselPage(Node& screen, MainMenuUIManager& hub) {
    const MenuPage page = addOpaquePage(screen, "Carousel", kBlue, kModelAt);
    auto& panel = page.root.add<CharacterSelectionPannel>();
    panel.BackButton = addBackButton(page.content);
    for (int index = 0; index < kPlayerCount; ++index) {
        // Pushed in index order, so a thief's place in the list matches its player index and its
        // price.
        panel.characters.push_back({.characterPrefab = addCarouselEntry(page, index), .price = kPlayerPrices[index]});
    }
    panel.Precharacterbtn = addBrowseButton(page, -1);
    panel.nextcharacterbtn = addBrowseButton(page, 1);

    Node& body = addChoices(page, "PICK A THIEF", kOrange);
    Node& owned = addGroup(body, "Owned");
    addHeading(owned, "creature", "Ready to grab some Blorviks!");
    Button& customise = addButton(owned, "Customise", pinned(anchor::kBottom, {0, 110}, kWideButton),
                                  {.text = "DRESS UP", .icon = "hat", .color = kPink});
    wireOpening(customise, hub, &MainMenuUIManager::characterCustumizationPannel, &page.root);
    panel.NextButton = addNextButton(owned, "Next", "LET'S GO");
    panel.UnlocekdStuff = owned;

    // The page opens with Owned shown and Locked hidden, which suits the first thief, whose price
    // is 0.
    Node& locked = addGroup(body, "Locked").setActive(false);
    addHeading(locked, "lock", "Hire this thief with cash,\nor for free with an ad.");
    panel.PriceText = addPriceTag(locked, "cash", 122);
    panel.buythischaracterbutton = addBuyButton(locked, "cash");
    // Reads both widgets back from the panel, so the price tag and the button have to be stored
    // there first.
    greyWhenUnaffordable(*panel.buythischaracterbutton, *panel.PriceText, money);
    panel.watchvideotoUnlock = addAdButton(locked, "Free", adPlace(), "FREE");
    panel.Lockstuff = locked;
    return page.root;
}

void addCustomisationPage(Node& screen, MainMenuUIManager& hub) {
    const MenuPage page = addOpaquePage(screen, "Customisation", kPink, kModelAt);
    auto& panel = page.root.add<CharacterCustumizationPannel>();
    hub.characterCustumizationPannel = panel;
    panel.back = addBackButton(page.content);
    panel.selectedicon = "slot_chosen";
    panel.defaulticon = "slot";

    Node& stand = addShowcase(addModelSide(page, "ModelSide"), modelPlace());
    // Unlike the carousel, the players share one podium. They all start hidden, so it is empty
    // until one of them is switched on.
    for (int index = 0; index < kPlayerCount; ++index) {
        panel.Characters.emplace_back(addWavingPlayer(stand, index).setActive(false));
    }

    Node& body = addChoices(page, "DRESS UP", kPurple);
    panel.PriceTxt = addPriceTag(body, "cash", 106);
    panel.Get = addBuyButton(body, "cash");
    greyWhenUnaffordable(*panel.Get, *panel.PriceTxt, money);
    // Under the price tag, so that the two come and go together.
    panel.watchvideotoUnlock = addAdButton(*panel.PriceTxt->node().parent(), "Free",
                                           pinned(anchor::kBottom, {121, -102}, kHalfButton), "FREE");
    panel.Next = addNextButton(body, "Next", "LET'S GO");
    // A child of the Next button, so the hint is hidden whenever that button is.
    addParagraph(panel.Next->node(), "Note", "Tap an item to try it on.", centered({440, 44}, {0, 90}), 29);

    // Two rows, each centred, so that a short last row leaves no hole on one side.
    constexpr int kPerRow = 4;
    // Four slots of 112 with gaps of 8 take 472 of the 480 across, and two rows take 232 of the
    // 236 down. Two full rows hold seven items beside the empty choice; more would need another
    // row.
    Node& items = addColumn(body, "Items", pinned(anchor::kTop, {0, 0}, {480, 236}), 8, anchor::kTop);
    Node& first = addRow(items, "Row", sized({480, 112}), 8);
    Node& second = addRow(items, "Row", sized({480, 112}), 8);
    addItemSlot(first, panel, kNoItem, "none");
    for (int index = 0; index < kItemCount; ++index) {
        // The empty choice has the first place, so index + 1 is the item's own place. Items 0 to 2
        // fill up the first row and item 3 starts the second.
        addItemSlot(index + 1 < kPerRow ? first : second, panel, index, kItemIcons[index]);
    }
}

/// The boy on his podium, with his voice and the buttons that change what he wears.
void addSkinModel(const MenuPage& page, CharacterSelection& panel) {
    Node& boy = addShowcase(addModelSide(page, "ModelSide"), modelPlace(), 1.75F).addChild("Boy");
    panel.boyCharacter = boy;
    panel.boyAnimator = addBoy(boy, panel).animator;
    panel.price_2 = 1500;
    panel.price_3 = 3000;
    panel.au = page.root.add<AudioSource>();
    panel.congratClip = Sound{"ui/congrats"};
    panel.errorClip = Sound{"ui/error"};
    panel.boyClips = {Sound{"boy/hello1"}, Sound{"boy/hello2"}, Sound{"boy/hello3"}, Sound{"boy/hello4"}};
    // Under the boy, clear of the offers beside him.
    house::addSubtitles(addGroup(page.root, "Voice", pinned(anchor::kBottomLeft, {20, 0}, {640, 100})));
    // These buttons call the panel's methods directly, where the carousel stores its pair in the
    // panel's fields.
    addBrowseButton(page, -1).onClick.wire(panel, &CharacterSelection::Left_Button);
    addBrowseButton(page, 1).onClick.wire(panel, &CharacterSelection::Right_Button);
    panel.Lock = addLockBadge(page.content).setActive(false);
}

/// The coins the player has, and a way to get more.
void addPurse(Node& body, CharacterSelection& panel) {
    Node& purse = addBox(body, "Purse", pinned(anchor::kTop, {0, -4}, {470, 104}), wellBox()).node();
    addCoinsDisplay(purse, pinned(anchor::kLeft, {28, 0}, {206, 56}));
    // The same handler and the same constant as the button in the NoCoins dialog, so both offer
    // the same amount.
    addAdButton(purse, "FreeCoins", pinned(anchor::kRight, {-14, 0}, {200, kTouchSize}),
                "+" + std::to_string(CharacterSelection::kFreeCoins))
        .onClick.wire(panel, &CharacterSelection::Free_Coins_Ad);
    addParagraph(body, "Note", "Choose what to wear when\nyou sneak out of the house.",
                 pinned(anchor::kTop, {0, -128}, {460, 80}), 29);
}

/// Buying, watching an ad for, or choosing the skin on show. Returns the button that chooses it.
Button& addSkinOffers(Node& body, CharacterSelection& panel) {
    panel.PriceText = addPriceTag(body, "coin", 122);
    // The pill around the price, hidden along with the Buy and ad buttons below, while the Owned
    // group starts visible. That is the state the panel finds before it first shows a skin.
    panel.Pricebg = panel.PriceText->node().parent()->setActive(false);
    Button& buy = addBuyButton(body, "coin");
    // Skins are paid for in coins, not in the cash of the other two pages, so the icon and the
    // amount compared must both be those for coins.
    greyWhenUnaffordable(buy, *panel.PriceText, coins);
    buy.onClick.wire(panel, &CharacterSelection::Buy_Button);
    panel.Buy = buy.node().setActive(false);
    Button& watch = addAdButton(body, "Free", adPlace(), "FREE");
    watch.onClick.wire(panel, &CharacterSelection::Watch_Ad_Tounlock);
    panel.Watchvideo = watch.node().setActive(false);
    panel.Select = addGroup(body, "Owned");
    addPill(*panel.Select, "Mark", "tick_badge", "OWNED", pinned(anchor::kBottom, {0, 122}, {240, 64}));
    // Lies inside the Owned group, so a skin can be selected only while that group is shown.
    return addNextButton(*panel.Select, "Select", "SELECT");
}

// Leaves the back and select buttons without handlers and returns them with the panel, so the
// caller decides where they lead. addSkinPage sends back to the main menu and select to
// Select_Button.
SkinScreen addSkinScreen(Node& screen) {
    const MenuPage page = addOpaquePage(screen, "SkinPanel", kTeal, kModelAt);
    auto& panel = page.root.add<CharacterSelection>();
    Button& back = addBackButton(page.content);
    addSkinModel(page, panel);
    Node& body = addChoices(page, "ESCAPE SKINS", kBlue);
    addPurse(body, panel);
    Button& select = addSkinOffers(body, panel);
    addSkinPopups(page, panel);
    return {panel, back, select};
}

void addSkinPage(Node& screen, MainMenuUIManager& hub) {
    const auto [panel, back, select] = addSkinScreen(screen);
    hub.CharacterSelection = panel;
    wireOpening(back, hub, &MainMenuUIManager::mainMenuPanel, &panel.node());
    onTap(select, {panel, &CharacterSelection::Select_Button});
}

}  // namespace blorvik
