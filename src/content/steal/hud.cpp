/*
 * Builds the playing screen and hands its parts to GamePlayPannel, which receives most of the
 * buttons, popups and notices as references. The pieces are mostly laid out here and start hidden
 * where the game is to show them; clicks are wired to the panel, to the player or straight to
 * showing and hiding a window. The order in addHud matters, because later steps look up what
 * earlier ones made: the way home needs the offers' column, and the windows need the side buttons.
 * The player's hub and the home base must already exist.
 */
#include "steal/hud/hud.h"

#include "content/steal/fittings.h"
#include "content/steal/steal_world.h"
#include "content/ui/shared_panels.h"
#include "engine/ui/target_pointer.h"
#include "engine/ui/touch_controls.h"
#include "frontend/menu/settings_panel.h"
#include "frontend/menu/shop.h"
#include "steal/hud/ad_timer.h"
#include "steal/player/player_hub.h"
#include "steal/player/third_person_controller.h"

namespace blorvik {
namespace {

using namespace theme;

constexpr float kSideButton = 80;
// Measured down from the top edge: past the margin and one touch button, with 16 to spare, so the
// columns start below the settings button.
constexpr float kSecondRow = -kMargin - kTouchSize - 16;
constexpr Vec2 kOfferSize{290, 96};

/// The arrow on the ground goes on leading to the next creature, so a player with full hands is shown the way home.
class LeadsHome : public Component {
public:
    Ref<MainPlayerRef> player;
    Ref<Node> marker;
    Ref<Node> advice;

private:
    // Asks the player anew at each update, so picking up or losing a creature needs no call to
    // this class. It sits on the controls and not on the marker or the advice, which are inactive
    // whenever the hands are empty.
    void onUpdate() override {
        marker->setActive(player->HaveBlorvikChar());
        advice->setActive(player->HaveBlorvikChar());
    }
};

void addMovementControls(Node& controls, GamePlayPannel& panel, ThirdPersonController& player) {
    addLookPad(controls, "Mouse X", "Mouse Y");
    addJoystick(controls, "Joystick Move X", "Joystick Move Y");
    // Jump and sprint pass on a named input while held, so they need no reference to the player.
    // The swing is a single press and calls the controller directly.
    Button& jump = addHoldButton(controls, "Jump", pinned(anchor::kBottomRight, {-36, 40}, Vec2{136}),
                                 {.text = "JUMP", .icon = "jump", .color = kBlue, .key = Hotkey::Space}, "Jump");
    Button& sprint = addHoldButton(controls, "Sprint", pinned(anchor::kBottomRight, {-192, 32}, Vec2{104}),
                                   {.text = "RUN", .icon = "sprint", .color = kTeal, .key = Hotkey::Shift}, "Sprint");
    Button& swing = addRoundButton(controls, "Swing", pinned(anchor::kBottomRight, {-44, 200}, Vec2{112}),
                                   {.text = "SWING", .icon = "swing", .color = kOrange, .key = Hotkey::F});
    panel.jump = jump.node();
    swing.onPress.wire(player, &ThirdPersonController::Attack);
    addKeyCap(jump, "Space");
    addKeyCap(sprint, "Shift");
    addKeyCap(swing, "F");
}

Button& addRewardedIconButton(Node& row, std::string_view name, std::string_view text, std::string_view icon) {
    Button& button = addIconButton(row, name, sized(Vec2{kSideButton}), {.text = text, .icon = icon, .color = kPurple});
    // Hangs 10 units over the button's corner to mark that the reward comes with an ad.
    addIcon(button.node(), "ad", pinned(anchor::kTopRight, {10, 10}, Vec2{38}));
    return button;
}

void addSideButtons(Node& controls, GamePlayPannel& panel, MainPlayerRef& player) {
    // They hug the edges, since the world's signs stand at their height.
    constexpr float kSpacing = 18;
    // Exactly two buttons and the gap between them: 2 * 80 + 18 = 178. A third button in either
    // column needs a larger height here.
    const Vec2 size{kSideButton, 2 * kSideButton + kSpacing};
    Node& left = addColumn(controls, "Windows", pinned(anchor::kTopLeft, {kMargin, kSecondRow}, size), kSpacing);
    panel.Shope = addIconButton(left, "Shop", sized(Vec2{kSideButton}), {"SHOP", "shop", kOrange});
    panel.bag = addIconButton(left, "Bag", sized(Vec2{kSideButton}), {"BAG", "bag", kBlue});
    panel.setting =
        addIconButton(controls, "Settings", pinned(anchor::kTopRight, {-kMargin, -kMargin}, Vec2{kTouchSize}),
                      {.icon = "settings", .color = kBlue, .key = Hotkey::Escape});

    Node& right =
        addColumn(controls, "Rewards", pinned(anchor::kTopRight, {-kMargin, kSecondRow}, size), kSpacing, anchor::kTop);
    Button& home = addRewardedIconButton(right, "BackToHome", "HOME", "home");
    home.onClick.wire(player, &MainPlayerRef::BacktomyHouse);
    panel.backtohome = home.node();

    Button& money = addRewardedIconButton(right, "DoubleReward", "+$200", "cash_pile");
    money.onClick.wire(panel, &GamePlayPannel::DoubleReward);
    // The button's image is the cooldown bar and not its own face. The bar is 20 high and hangs
    // below the button.
    money.image = addProgressBar(money.node(), "Cooldown", pinned(anchor::kBottom, {0, -30}, {kSideButton, 20}));
    panel.DoubleRewardbtn = money;
    // Only these three hide the world's signs. The left and right columns count as a whole, gaps
    // included; the stick, the action buttons and the offers do not count.
    for (Node* corner : {&left, &panel.setting->node(), &right}) corner->add<KeepsSignsClear>();
}

Node& addHowToPlay(Node& parent) {
    struct Step {
        const char* icon;
        const char* title;
        const char* text;
    };
    constexpr Step kSteps[]{{"steal", "1. STEAL", "a Blorvik from\nthe red carpet"},
                            {"home", "2. CARRY", "it home to\nyour base"},
                            {"cash_pile", "3. COLLECT", "its cash by\ntouching it"}};

    // Starts hidden; the panel gets it through addOffers and decides when it shows.
    Node& card = addCard(parent, "HowToPlay", sized({684, 152})).node().setActive(false);
    // Above the player's head on a tall screen, where the controls leave it no room beneath the feet.
    whenTall(card, {.shift = {0, 310}});
    card.add<PopIn>();
    // Three cells of 216 and two gaps of 6 fill the 660 exactly, so another step means new widths.
    // The row takes the card's top 104 units, and the line about the keys has the 48 below.
    Node& row = addRow(card, "Steps", pinned(anchor::kTop, {0, -12}, {660, 92}), 6);
    for (const Step& step : kSteps) {
        Node& cell = addBox(row, "Step", sized({216, 92}), wellBox()).node();
        addIcon(cell, step.icon, pinned(anchor::kLeft, {4, 0}, Vec2{68}));
        addLabel(cell, "Title", step.title, pinned(anchor::kTopRight, {-4, -4}, {140, 34}), 27, kYellow);
        addParagraph(cell, "Text", step.text, pinned(anchor::kBottomRight, {-4, 4}, {140, 52}), 21);
    }
    addParagraph(card, "Keys", "Drag the stick to walk and the view to look, or use WASD and the mouse",
                 pinned(anchor::kBottom, {0, 15}, {650, 30}), 20);
    return card;
}

/// A button that the world's objects show while the player touches them.
Button& addOffer(Node& offers, std::string_view name, ButtonLook look, Vec2 size = kOfferSize) {
    // The look is a copy, so the caller's stays as it was. Each offer answers to the same key,
    // which is why their order in the column matters.
    look.key = Hotkey::E;
    Button& button = addButton(offers, name, sized(size), look);
    button.node().setActive(false).add<PopIn>();
    addKeyCap(button, "E");
    return button;
}

void addOffers(Node& controls, GamePlayPannel& panel) {
    // Under the player's feet, between the joystick and the buttons.
    Node& offers = addColumn(controls, "Offers", pinned(anchor::kBottom, {-8, 24}, {684, 500}), 12, anchor::kBottom);
    // A tall screen has no room beside the stick and the buttons, so they go above them.
    whenTall(offers, {.shift = {8, 270}});

    Node& popup = addColumn(offers, "UnlockPopup", sized({340, 0}), 12, anchor::kBottom).setActive(false);
    // The column is given no height and grows with what it shows: 96 for one button, 204 for both
    // with the gap of 12.
    popup.require<Widget>().fitHeight = true;
    panel.RewardBaseUnlockPopup = popup;
    panel.unlockButton = addOffer(popup, "UnlockBase", {"UNLOCK BASE", "ad", kPurple}, {340, 96});
    // Undoes the hiding in addOffer: this button is shown and hidden through the popup around it.
    // The storey's button stays hidden until it is wanted.
    panel.unlockButton->node().setActive(true);
    Button& storey = addOffer(popup, "UnlockUpperStorey", {"UPPER FLOOR", "ad", kPurple}, {340, 96});
    addPill(storey.node(), "Reason", "storeys", "Base full? Get 10 more slots!",
            pinned(anchor::kTop, {0, 54}, {340, 46}));
    // A child of the storey's button, placed 10 units beyond its left edge, so it comes and goes
    // with that offer.
    Button& dismiss =
        addIconButton(storey.node(), "NoThanks", pinned(anchor::kLeft, {-kTouchSize - 10, 0}, Vec2{kTouchSize}),
                      {.icon = "close", .color = kRed});
    dismiss.onClick.wire(panel, &GamePlayPannel::playbuttonSOunds);
    // Hides the button as well as the popup. With the popup alone, the storey's offer would still
    // be there when the popup next opens for the base.
    dismiss.onClick.wire(hides(storey.node()));
    dismiss.onClick.wire(hides(popup));
    panel.UnlockallstoriesonRewardButton = storey;

    // Of those shown together, the last has the key.
    panel.MybaseLocked = addOffer(offers, "LockBase", {"LOCK BASE", "lock", kBlue});
    panel.PadUnlockBtn = addOffer(offers, "PadUnlock", {"UNLOCK", "ad", kPurple});
    panel.RewardAdButton = addOffer(offers, "RewardAd", {"GET IT", "ad", kPurple});
    panel.Buy = addOffer(offers, "Buy", {"BUY", "cash"});
    panel.Collect = addOffer(offers, "Collect", {"COLLECT", "cash_pile"});
    panel.Sell = addOffer(offers, "Sell", {"SELL", "sell", kOrange});
    panel.Steal = addOffer(offers, "Steal", {"STEAL", "steal"});
    panel.Steal->node().add<Shine>();

    // Shares the offers' column, so the card stacks with the buttons and does not cover them.
    panel.howtoplaypannel = addHowToPlay(offers);
}

void addAdTimer(Node& page, GamePlayPannel& panel) {
    Text& text =
        addPill(page, "AdTimer", "clock", "", pinned(anchor::kTopRight, {-kMargin - kTouchSize - 14, -36}, {210, 44}));
    // Below the banner and the money on a tall screen, between the columns of buttons.
    whenTall(*text.node().parent(), {.shift = {-145, -110}});
    // The pill hands back its text, and the parent of that is the pill itself. The timer sits on
    // the pill and writes into the text.
    panel.iNGAMEADTIMER = text.node().parent()->add<INGAMEADTIMER>();
    panel.iNGAMEADTIMER->timerText = text;
}

Node& addNotice(Node& notices, std::string_view name, std::string_view icon, std::string_view text, Color color) {
    Node& card = addCard(notices, name, sized({640, 76}), color).node().setActive(false);
    card.add<PopIn>();
    addIcon(card, icon, pinned(anchor::kLeft, {14, 4}, Vec2{60}))
        .node()
        .add<Sway>(SwayStyle{.pulse = 0.12F, .period = 0.6F});
    // The left inset of 84 clears the icon, which ends at 14 + 60 = 74.
    addLabel(card, "Text", text, stretched({84, 0, 20, 8}), 32);
    return card;
}

void addNotices(Node& page, GamePlayPannel& panel) {
    Node& notices =
        addColumn(page, "Notices", pinned(anchor::kTop, {0, -kBannerRoom.y - 24}, {780, 400}), 10, anchor::kTop);

    panel.StealingWarning = addNotice(notices, "StealingWarning", "warning", "A RIVAL IS STEALING YOUR BLORVIK!", kRed);
    panel.AllslotsfullPleaseselllowcostBlorvikbeforebuyingtext =
        addNotice(notices, "AllSlotsFull", "sell", "ALL SLOTS ARE FULL! SELL A BLORVIK FIRST", kOrange);

    // A dial that cannot be seen while it is empty.
    Image& wait = addPicture(page, "AdLoading", "icons/clock", centered(Vec2{150}, {0, 110}));
    // Unlike the notices, the dial stays active, and its fill alone decides whether it is seen.
    wait.fillMode = Fill::Radial;
    wait.setFill(0);
    panel.adloading = wait;
}

void addWayHome(Node& controls, const StealWorld& world) {
    Node& arrow = addGroup(controls, "HomeArrow", centered(Vec2{76}));
    auto& pointer = arrow.add<TargetPointer>();
    pointer.margin = 104;
    pointer.pointsBack = true;
    arrow.add<Image>().sprite = "icons/hint_arrow";

    // On the controls, so the guide rests whenever they are switched off.
    auto& guide = controls.add<LeadsHome>();
    guide.player = world.player.hub;
    // Stands in the world at the origin of the base, which is the middle of its gate, and not on
    // the screen.
    guide.marker = world.base.compound.root->addChild("HomeMarker").setActive(false);
    guide.marker->add<TargetMarker>().height = 2;
    // Goes into the column that addOffers made, below the offers already there. The chain climbs
    // from the text to the pill, so that the whole pill is hidden and not just its words.
    guide.advice = addPill(controls.require("Offers"), "CarryHome", "home", "Carry it to your base!", sized({340, 52}))
                       .node()
                       .parent()
                       ->setActive(false);
    guide.advice->add<PopIn>();
}

void addWindows(Node& root, StealWorld::Hud& hud) {
    Node& screen = *hud.screen;
    GamePlayPannel& panel = *hud.panel;

    const ShopDialog shop = addShopDialog(screen);
    // The side buttons must have been added by now, as the panel's references to them are used
    // here.
    panel.Shope->onClick.wire(shows(shop.shop.node()));
    shop.close.onClick.wire(panel, &GamePlayPannel::OnCloaseShopeButtonClicked);

    const Dialog bag = addDialog(screen, "BagWindow", {.title = "MY BAG", .size = {860, 520}, .besideAd = true});
    panel.bag->onClick.wire(shows(bag.root));
    bag.close->onClick.wire(hides(bag.root));
    bag.close->onClick.wire(panel, &GamePlayPannel::OnCloaseBagButtonClicked);
    // Left empty here and kept for the code that lists what the player owns.
    hud.bagBody = bag.body;
    // Taller and narrower on a tall screen, and clear of the medium rectangle below it.
    whenTall(*bag.body.parent(), {.shift = {0, 70}, .size = {660, 740}});

    const SettingsDialog settings = addSettingsDialog(screen, true);
    settings.close.onClick.wire(panel, &GamePlayPannel::OnSettingCloseButtonClicked);
    panel.settingpannel = settings.panel.node();

    // On a canvas of its own, since it answers a window that is added later: the speed shop's. It covers that
    // window whole, so that neither its edges nor its close button show beside this one's.
    const Dialog refusal = addDialog(addScreen(root, "HudRefusal", 1), "NotEnoughMoney",
                                     {.title = "NOT ENOUGH MONEY", .size = kSpeedShopWindow, .color = kRed});
    Node& choices = addMessage(refusal, "cash_sack", "Collect cash from the Blorviks\nin your base, and come back!");
    // The cross and the OK button do the same: click sound first, then the window goes.
    for (Button* close :
         {refusal.close, &addButton(choices, "Ok", sized({240, 84}), {.text = "OK", .key = Hotkey::Space})}) {
        close->onClick.wire(panel, &GamePlayPannel::playbuttonSOunds);
        close->onClick.wire(hides(refusal.root));
    }
    panel.NOTENOUGHMONEY = refusal.root;
}

}  // namespace

void addHud(StealWorld& world) {
    StealWorld::Hud& hud = world.hud;
    Node& screen = addScreen(world.root, "Hud");
    Node& page = addPage(screen, "GamePlayPanel");
    auto& panel = page.add<GamePlayPannel>();
    hud.screen = screen;
    hud.page = page;
    hud.panel = panel;
    hud.manager = screen.add<GamePlayUIManager>();
    // The manager sits on the screen and the panel on the page below it, so the manager stays
    // active if the page is switched off.
    hud.manager->GamePlayPanel = panel;

    Node& controls = addGroup(page, "Controls");
    // One switch for the stick, the buttons, the offers and the way home. Money, ad timer and
    // notices hang on the page instead and stay visible without the controls.
    panel.basicControlls = controls;
    addMovementControls(controls, panel, world.player.hub->node().require<ThirdPersonController>());
    addSideButtons(controls, panel, *world.player.hub);
    addOffers(controls, panel);
    // After addOffers, since it looks up the "Offers" column by name, and after the home base,
    // whose root carries the marker.
    addWayHome(controls, world);

    hud.money = addMoneyDisplay(page, pinned(anchor::kTopLeft, {kMargin + 12, -kMargin - 6}, {250, 60}));
    // On a tall screen the money moves right and down from its corner.
    whenTall(*hud.money, {.shift = {203, -50}});
    addAdTimer(page, panel);
    addNotices(page, panel);
    // Takes the world's root as well as the HUD, because the money refusal gets a screen beside
    // this one and not inside it.
    addWindows(world.root, hud);
}

}  // namespace blorvik
