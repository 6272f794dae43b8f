// The HUD's side of the offers: the speed shop's window, the wheel, the ad break and the burst of cash.

#include "content/rewards/wheel_window.h"
#include "content/steal/steal_world.h"
#include "content/ui/shared_panels.h"
#include "frontend/menu/small_panels.h"
#include "frontend/rewards/spin_wheel.h"
#include "steal/audio_manager.h"
#include "steal/economy.h"
#include "steal/entitlements.h"
#include "steal/hud/ad_break.h"
#include "steal/hud/coin_burst.h"
#include "steal/hud/hud.h"
#include "steal/player/player_hub.h"
#include "steal/world/speed_shop.h"

namespace blorvik {
namespace {

using namespace theme;

// One card in the speed shop. The gain and price shown to the player and those handed to the buy
// button come from the same entry, so a change here keeps the two in step.
struct SpeedItem {
    const char* name;
    float gain;  ///< m/s.
    float price;
    int bolts;
    Color color;
};

// The bigger the step, the less each m/s costs: 750, then 1400 / 2 = 700, then 2500 / 4 = 625.
// Keep that slope when prices change, or the dearer cards lose their point.
constexpr SpeedItem kSpeedItems[]{
    {"QUICK", 1, 750, 1, kTeal},
    {"ZIPPY", 2, 1400, 2, kBlue},
    {"ROCKET", 4, 2500, 3, kPink},
};

/// Tells the player how fast it is, so that nobody pays at the limit unawares.
class SpeedReading : public Component {
    // The text is set afresh on each enabling from the stored speed. The component must sit on the
    // node that holds the Text, which it requires.
    void onEnable() override {
        const float speed = storedPlayerSpeed();
        Text& text = node().require<Text>();
        if (speed < kMaxPlayerSpeed) {
            text.format("Your speed: {:g} of {:g}", speed, kMaxPlayerSpeed);
        } else {
            text.setText("You are at top speed already!");
        }
    }
};

void addSpeedItem(Node& row, const SpeedItem& item) {
    Node& card = addCard(row, item.name, sized({206, 290}), blend(item.color, kWhite, 0.45F)).node();
    addLabel(card, "Title", item.name, pinned(anchor::kTop, {0, -10}, {190, 44}), 34);
    addPicture(card, "Glow", "glow", centered(Vec2{170}, {0, 42}));
    // The negative spacing makes the bolts overlap, or three would not fit: 3 * 88 - 2 * 42 = 180
    // of the 190 available.
    Node& bolts = addRow(card, "Bolts", centered({190, 90}, {0, 44}), -42);
    for (int i = 0; i < item.bolts; ++i) addIcon(bolts, "bolt", sized(Vec2{88}));
    addLabel(card, "Gain", fmt::format("+{:g} SPEED", item.gain), centered({190, 40}, {0, -24}), 30, kYellow);

    auto& offer = card.add<MakeBuyPlantButton>();
    offer.SpeedINC = item.gain;
    offer.SpeedPrice = item.price;
    // The "0" is just what the button starts with; its label is handed to the offer as priceText
    // below.
    offer.buyWithCashButton =
        addButton(card, "Buy", pinned(anchor::kBottom, {0, 18}, {178, kTouchSize}), {.text = "0", .icon = "cash"});
    offer.priceText = labelOf(*offer.buyWithCashButton);
    // The condition holds a reference to the offer, which lives on the same card as the button,
    // and reads the price at each call. While there is no economy it yields false, so the button
    // counts as unaffordable.
    greyWhenUnaffordable(*offer.buyWithCashButton,
                         [&offer] { return GameEconomy::Instance && GameEconomy::Instance->CanBuy(offer.SpeedPrice); });
}

void addSpeedShopWindow(Node& screen, GamePlayPannel& panel) {
    const Dialog dialog =
        addDialog(screen, "SpeedShopWindow", {.title = "SPEED SHOP", .size = kSpeedShopWindow, .color = kTeal});
    dialog.close->onClick.wire(panel, &GamePlayPannel::closeSpeedShop);
    Node& row = addRow(dialog.body, "Items", pinned(anchor::kTop, {0, 0}, {660, 290}), 16);
    // Two to a row on a tall screen, in a taller window.
    whenTall(*dialog.body.parent(), {.size = {672, 760}});
    // Exactly two cards and a gap each way: 2 * 206 + 16 = 428 wide and 2 * 290 + 16 = 596 high. A
    // change to the card size or the spacing must be carried over to here.
    whenTall(row, {.size = {428, 596}, .columns = 2});
    for (const SpeedItem& item : kSpeedItems) addSpeedItem(row, item);
    addParagraph(dialog.body, "Speed", "", pinned(anchor::kBottomLeft, {0, 4}, {400, 52}), 28)
        .node()
        .add<SpeedReading>();
    addMoneyDisplay(dialog.body, pinned(anchor::kBottomRight, {-4, 2}, {230, 54}));
    panel.SPEEDUPGRADEShope = dialog.root;
}

void addBreakNotice(REMOVEADSpANNEL& adBreak, HandlePannels& popups) {
    const auto [dialog, watch] = addAdBreakNotice(adBreak.node());
    watch.onClick.wire(adBreak, &REMOVEADSpANNEL::OnShowadClicked);
    dialog.close->onClick.wire(popups, &HandlePannels::OnRemoveAdsPanelClosed);
    // Either button hides the node of the whole ad break, not just this dialog, in addition to its
    // own handler above.
    for (Button* button : {&watch, dialog.close}) {
        onTap(*button, hides(adBreak.node()));
    }
    popups.remvoeadspoup = dialog.root;
}

void addBreakReward(Node& adBreak, HandlePannels& popups) {
    const Dialog dialog = addDialog(adBreak, "AdBreakReward",
                                    {.title = "BONUS CASH", .size = {760, 430}, .color = kPurple, .besideAd = true});
    popups.rewardcoinspopup = dialog.root;
    auto& reward = dialog.root.add<GetMoneyonReaward>();
    reward.normalBackground = raisedBox(kSand);
    reward.selectedBackground = raisedBox(kYellow);

    Text& message =
        addParagraph(dialog.body, "Message", "The golden card is yours!", pinned(anchor::kTop, {0, 0}, {680, 46}), 32);
    // Five cards in one row need 5 * 128 + 4 * 12 = 688 of the 700. On a tall screen three columns
    // need 3 * 128 + 2 * 12 = 408 of 420, and two rows fill 2 * 170 + 12 = 352.
    Node& cards = addRow(dialog.body, "Amounts", pinned(anchor::kTop, {0, -56}, {700, 170}), 12);
    // A tall screen has the cards in two rows, in a narrower window.
    whenTall(*dialog.body.parent(), {.size = {640, 600}});
    whenTall(message.node(), {.size = {560, 46}});
    whenTall(cards, {.size = {420, 352}, .columns = 3, .spacing = 12});
    constexpr const char* kIcons[]{"cash", "cash", "cash_pile", "cash_sack", "chest"};
    // Icon, amount and background share one index, so rewardBackgrounds ends up in the order of
    // coinRewards. That list must have at least as many amounts as there are icons, five.
    for (std::size_t i = 0; i < std::size(kIcons); ++i) {
        Image& card = addCard(cards, "Amount", sized({128, 170}));
        addIcon(card.node(), kIcons[i], pinned(anchor::kTop, {0, -14}, Vec2{92}));
        addLabel(card.node(), "Value", fmt::format("${}", reward.coinRewards.at(i)),
                 pinned(anchor::kBottom, {0, 16}, {116, 46}), 36);
        reward.rewardBackgrounds.emplace_back(card);
    }

    Node& choices = addRow(dialog.body, "Choices", pinned(anchor::kBottom, {0, 4}, {620, 84}), 20);
    whenTall(choices, {.size = {560, 84}});
    Button& once = addAdButton(choices, "Get", sized({230, 84}), "GET");
    Button& thrice = addAdButton(choices, "GetX3", sized({300, 84}), "GET x3");
    thrice.node().add<Shine>();
    once.onClick.wire(reward, &GetMoneyonReaward::OnClickGet);
    thrice.onClick.wire(reward, &GetMoneyonReaward::OnClickGetX3);
    onTap(*dialog.close, {popups, &HandlePannels::OnRewardCoinsPanelClosed});
    // However the player leaves the window, the ad break's node is hidden with it.
    for (Button* button : {&once, &thrice, dialog.close}) button->onClick.wire(hides(adBreak));
}

void addAdBreak(Node& root, StealWorld::Hud& hud) {
    // Above every other window, since it comes unasked.
    Node& node = addGroup(addScreen(root, "AdBreakScreen", 2), "AdBreak").setActive(false);
    // This has to be set before addBreakNotice is called, which is passed the object through this
    // very reference.
    hud.manager->REMOVEADSpANNEL = node.add<REMOVEADSpANNEL>();
    // One handler serves both windows: the notice and the reward each register their root with it.
    auto& popups = node.add<HandlePannels>();
    addBreakNotice(*hud.manager->REMOVEADSpANNEL, popups);
    addBreakReward(node, popups);
}

/// It hangs below the player's coin effect, and so plays whenever money is collected.
void addCashBurst(Node& coinEffect) {
    constexpr int kNotes = 8;
    constexpr Vec2 kPile{480, -330};
    // Positions count from the top left corner, with negative y going down, but the pivot is the
    // middle of the picture. A note therefore turns about its own centre and lies centred on the
    // given point.
    const auto placed = [](Vec2 at) {
        Placement placement = pinned(anchor::kTopLeft, at, Vec2{64});
        placement.pivot = anchor::kCenter;
        return placement;
    };
    Node& page = addPage(addScreen(coinEffect, "CashBurst"), "Page");
    auto& burst = page.add<coinReward>();
    burst.Target = addGroup(page, "Wallet", placed({kMargin + 30, -kMargin - 36}));
    burst.pileOfCoins = addGroup(page, "Pile");
    for (int i = 0; i < kNotes; ++i) {
        // Turning by the golden angle while the radius grows with the square root of the index
        // spreads the notes evenly, without rows. Note 0 lies at the centre of the pile, note 4 is
        // 28 * 2 = 56 away from it.
        const float turn = 137.5F * static_cast<float>(i);
        const Vec2 at = kPile + onCircle(turn) * 28.0F * std::sqrt(static_cast<float>(i));
        addIcon(*burst.pileOfCoins, "cash", placed(at)).node().setLocalRotation(euler(0, 0, wrap(turn, 70) - 35));
    }
    // Without an audio manager the source is left as it was, so the manager must exist before this
    // runs for the burst to get one.
    if (AudioManager::Instance) burst.au = AudioManager::Instance->sfxSource;
    burst.coinsCollection = Sound{"ui/coins"};
}

}  // namespace

// Call it after addPlayer, which sets the hub and its coin effect, and once the HUD's screen,
// panel and manager exist, since all of these are dereferenced here.
void addOfferWindows(StealWorld& world) {
    addSpeedShopWindow(*world.hud.screen, *world.hud.panel);
    world.hud.manager->SpinWheelController = addWheelWindow(*world.hud.screen);
    addAdBreak(world.root, world.hud);
    addCashBurst(*world.player.hub->coinseffect);
}

}  // namespace blorvik
