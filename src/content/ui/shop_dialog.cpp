/*
 * Lays out a window with a scrolling row of cards, a row of tabs that jump along it and the
 * player's balance. The cards come from a table in order, and every entry gets a GrantOffer that
 * holds its grant, its setting, its button and its owned mark. A tab finds its cards by counting
 * positions from the start of the row, and TabsInView uses the same distances to tell which tab to
 * brighten. The order of the table, the first card of each tab and the card size plus gap
 * therefore have to change together.
 */
#include <vector>

#include "content/ui/shared_panels.h"
#include "engine/ui/controls.h"
#include "frontend/menu/shop.h"
#include "services/ads/remove_ads.h"
#include "steal/entitlements.h"
#include "steal/grants.h"

namespace blorvik {
namespace {

using namespace theme;

// Five cards fill the window's row, so that each tab shows its own cards whole, and none is cut in the middle of a
// word.
constexpr Vec2 kCardSize{208, 370};
// Also the padding at both ends of the row. Five cards need 5 * 208 + 4 * 16 + 2 * 16 = 1136
// units, and the wide window gives the row 1180 - 60 + 28 = 1148.
constexpr float kCardGap = 16;

struct Ware {
    std::string_view title;
    std::string_view icon;
    std::string_view note;
    Color color;
    GrantKind kind{};
    // Null for the cards that give money, which have no setting to go with them.
    const Setting<int>* flag = nullptr;
};

const Ware kFreeMoney{"$ 500", "cash", "Pocket money", kGreen};
// The free card is added before these, so entry i of this table becomes card i + 1 of the row.
const Ware kWares[] = {
    {"$ 10K", "cash_pile", "A pile of cash", kGreen, GrantKind::tenKconins},
    {"$ 50K", "cash_sack", "A sack of cash", kGreen, GrantKind::Firftykcoins},
    {"$ 100K", "chest", "A chest of cash", kGreen, GrantKind::Hundradkkoins},
    {"ALL MODES", "planet", "Six more worlds", kBlue, GrantKind::UnlockModes, &kUnlockAllModes},
    {"ALL SKINS", "shirt", "For the escape", kBlue, GrantKind::UnlockCharacters, &kBuyAllCharacter},
    {"ALL ITEMS", "hat", "For every thief", kBlue, GrantKind::UnlockAllStuff, &kUnlockCharacterStuff},
    {"GOLDEN BASE", "golden_base", "Make rivals jealous", kBlue, GrantKind::GoldenBase, &kGoldenBased},
    {"MORE FLOORS", "storeys", "Room for more Blorviks", kBlue, GrantKind::MultiBase, &kMultiBaseUnlocked},
    {"ROYAL PASS", "crown", "No ads, all items and $ 10K", kOrange, GrantKind::RoyalPass, &kRoyalPass},
    {"MEGA DEAL", "gift", "No ads and all skins", kOrange, GrantKind::UnlockEverything, &kUnlockEverything},
    {"NO ADS", "no_ads", "Play without breaks", kOrange, GrantKind::RemoveAds, &kRemoveAds},
    {"BAT BADGE", "swing", "Just for bragging", kOrange, GrantKind::UnlockAllWeapons, &kInAppWeapons},
};

struct Tab {
    ButtonLook look;
    // Counted from 0 with the free card included: cards 0 to 3 are money, 4 to 8 unlocks and 9 to
    // 12 specials. A ware added to or taken from an earlier group moves the later numbers.
    int firstCard;
};

const Tab kTabs[] = {
    {{.text = "MONEY", .icon = "cash", .color = kGreen}, 0},
    {{.text = "UNLOCKS", .icon = "key", .color = kBlue}, 4},
    {{.text = "SPECIALS", .icon = "crown", .color = kOrange}, 9},
};

/// Subdues the tabs of the parts of the list that are not in the middle of the view, so that the player sees where the
/// list stands and which tab leads elsewhere.
class TabsInView : public Component {
public:
    // Entries must be added in ascending order of `start`, because the search keeps the last one
    // that the middle has reached.
    struct Entry {
        Ref<Widget> tab;
        float start;  ///< Canvas units from the start of the list.
    };
    Ref<ScrollView> view;
    std::vector<Entry> entries;

private:
    void onUpdate() override {
        constexpr float kSubdued = 0.6F;
        constexpr float kCardsShown = 5;
        // The middle lies 5 * 224 / 2 = 560 units past the scroll position. The unlocks start at 4
        // * 224 = 896, so their tab lights up from a scroll of 336. A test against the left edge
        // would miss the specials: they start at 2016, but a list of 2928 in a view of 1148 leaves
        // just 1780 to scroll.
        const float middle = view->scroll() + kCardsShown * (kCardSize.x + kCardGap) / 2;
        // Starts from the first entry, so that one tab is bright even if the middle lies before
        // every start. With no entries the pointer stays null and neither loop runs.
        const Entry* current = entries.empty() ? nullptr : &entries.front();
        for (const Entry& entry : entries) {
            if (entry.start <= middle) current = &entry;
        }
        for (const Entry& entry : entries) entry.tab->alpha = &entry == current ? 1 : kSubdued;
    }
};

Placement footOfCard() {
    return pinned(anchor::kBottom, {0, 22}, {kCardSize.x - 20, kTouchSize});
}

/// Gives the button, whose parent is the card.
Button& addWareCard(Node& list, const Ware& ware) {
    Node& card = addCard(list, ware.title, sized(kCardSize), blend(ware.color, kWhite, 0.45F)).node();
    addPicture(card, "Glow", "glow", centered(Vec2{kCardSize.x - 16}, {0, 46}));
    addIcon(card, ware.icon, centered(Vec2{136}, {0, 48}));
    addLabel(card, "Title", ware.title, pinned(anchor::kTop, {0, -12}, {kCardSize.x - 18, 52}), 36);
    addParagraph(card, "Note", ware.note, centered({kCardSize.x - 22, 64}, {0, -54}), 25);
    // No handler is attached here. addOffer passes the button to a GrantOffer, and addShopDialog
    // wires the free card's with onTap.
    return addAdButton(card, "Get", footOfCard(), "FREE");
}

void addOffer(Node& list, const Ware& ware) {
    Button& button = addWareCard(list, ware);
    Node& card = *button.node().parent();
    auto& offer = card.add<GrantOffer>();
    offer.kind = ware.kind;
    offer.flag = ware.flag;
    offer.button = button;
    // The mark is the whole pill, not its label. It shares the button's middle height: 34 + 52 / 2
    // = 60 and 22 + 76 / 2 = 60.
    offer.ownedMark =
        addPill(card, "Owned", "tick_badge", "OWNED", pinned(anchor::kBottom, {4, 34}, {180, 52})).node().parent();
}

}  // namespace

ShopDialog addShopDialog(Node& parent) {
    const Dialog dialog = addDialog(parent, "ShopPanel", {.title = "SHOP", .size = {1180, 570}, .color = kPink});
    auto& shop = dialog.root.add<Shope>();
    dialog.close->onClick.wire(hides(dialog.root));

    // A tall screen has the window taller and narrower, with the tabs in two rows.
    whenTall(*dialog.body.parent(), {.size = {680, 960}});
    ScrollView& wares = addScrollRow(dialog.body, "Wares", stretched({-14, 0, -14, 92}), kCardGap);
    // The size of a stretched widget is what it adds to its parent's, so the wide row has {28,
    // -92}. The tall one gives up 200 more of height, and the shift of half that keeps its top
    // edge in place.
    whenTall(wares.node(), {.shift = {0, 100}, .size = {28, -292}});
    shop.content = wares.content;
    Node& list = shop.content->node();
    // Has to come before the loop, since the tabs count this card as number 0.
    Button& freeMoney = addWareCard(list, kFreeMoney);
    onTap(freeMoney, {shop, &Shope::FreeCoints});
    for (const Ware& ware : kWares) addOffer(list, ware);

    Node& tabs = addRow(dialog.body, "Tabs", pinned(anchor::kBottomLeft, {2, 0}, {790, kTouchSize}), 20);
    // Two columns for three tabs leave the right half of the second row free, and the balance pill
    // stands there.
    whenTall(tabs, {.shift = {0, 0}, .size = {520, 2 * kTouchSize + 20}, .columns = 2, .spacing = 20});
    auto& inView = tabs.add<TabsInView>();
    inView.view = list.parent()->require<ScrollView>();
    for (const Tab& tab : kTabs) {
        // ScrollTo takes the offset of the content, which moves left and so is negative, while
        // TabsInView wants the distance from the start. The unlocks give -896 here and 896 in
        // their entry.
        const int target = -tab.firstCard * static_cast<int>(kCardSize.x + kCardGap);
        Button& button = addButton(tabs, tab.look.text, sized({250, kTouchSize}), tab.look);
        onTap(button, {shop, [&shop, target] { shop.ScrollTo(target); }});
        inView.entries.push_back({button.node().require<Widget>(), static_cast<float>(-target)});
    }
    addMoneyDisplay(dialog.body, pinned(anchor::kBottomRight, {-4, 10}, {250, 56}));
    return {shop, *dialog.close};
}

}  // namespace blorvik
