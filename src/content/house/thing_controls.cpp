/*
 * Builds the buttons, signs and dialogs through which the player works the things in the house.
 * The builders share a pattern: make a widget, wire its taps to a gameplay component, and store
 * its node in a field of that component or of the hub, through which game code can reach it later.
 * Many widgets therefore start hidden. `addThingControls` makes what belongs to play and saving,
 * and `addToyPanels` the toys' dialogs; both look up components that must stand already.
 */
#include "content/escape_menu/menu_parts.h"
#include "content/house/stagecraft.h"
#include "content/house/thing_kit.h"
#include "content/house/wayfinding.h"
#include "content/models/furniture/toys.h"
#include "content/ui/showcase.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/target_pointer.h"
#include "engine/ui/touch_controls.h"
#include "escape/items/interact.h"
#include "escape/items/inventory.h"
#include "escape/level/escape_hub.h"
#include "escape/level/level_controller.h"
#include "escape/menus/panel_switcher.h"
#include "escape/quests/hints.h"
#include "escape/save/level_save.h"
#include "escape/toys/locked_toys.h"
#include "escape/toys/mouse_machine.h"

// The controls and panels that go with the things in the house.
namespace blorvik::house {
namespace {

using namespace theme;

/// Centred on a point from the bottom right corner, so that it pops in from its middle.
Placement underThumb(Vec2 at, float side) {
    Placement place = pinned(anchor::kBottomRight, at, Vec2{side});
    // Moves the pivot from the corner to the middle, so `at` is where the button's centre lies.
    // With {-130, 262} and a side of 150, the button spans 55 to 205 from the right edge and 187
    // to 337 from the bottom.
    place.pivot = anchor::kCenter;
    return place;
}

// Adds the key's cap, hides the button until its owner shows it, and gives the node, which is what
// the owners' fields hold.
Node& appearing(Button& button, std::string_view key) {
    addKeyCap(button, key);
    button.node().setActive(false).add<PopIn>();
    return button.node();
}

void addActionButtons(Node& page, const Contents& home) {
    Interact& interact = home.interact;
    // Shared by USE and TAKE, which also share the E key. They cover each other, so only one
    // should be shown at a time.
    const Placement main = underThumb({-130, 262}, 150);
    // No click is wired here: the hold button is given the name "Interact" instead, as DROP below
    // is given "Drop".
    interact.interactButton =
        appearing(addHoldButton(page, "Use", main, {.text = "USE", .icon = "hand", .key = Hotkey::E}, "Interact"), "E");

    Button& video =
        addRoundButton(page, "VideoPick", main, {.text = "TAKE", .icon = "ad", .color = kPurple, .key = Hotkey::E});
    video.onClick.wire(interact, &Interact::Pick_Video_Objects);
    // This one is kept by the hub, though its click goes to `Interact`.
    home.level.hub.getbuttonVideo = appearing(video, "E");

    Button& toss = addRoundButton(page, "Throw", underThumb({-295, 225}, 140),
                                  {.text = "THROW", .icon = "throw", .color = kOrange, .key = Hotkey::F});
    toss.onClick.wire(interact, &Interact::Throw_Objects);
    toss.onClick.wire([] { audio().play(Sound{"house/throw"}); });
    interact.ThrowButton = appearing(toss, "F");

    Inventory& inventory = home.inventory;
    Node& drop = appearing(addHoldButton(page, "Drop", underThumb({-76, 412}, 96),
                                         {.text = "DROP", .icon = "drop", .color = kRed, .key = Hotkey::Q}, "Drop"),
                           "Q");
    drop.require<Button>().onPress.wire([] { audio().play(Sound{"house/drop"}); });
    // The field holds the button's image and not its node, so the handler below needs `drop` as
    // well to show or hide the whole button.
    inventory.DropButton = drop.get<Image>();
    // Keeps the button in step with the hands: it shows just while `CurrentItem` is set. The
    // button begins hidden, so it first appears at a `changed` that finds an item held. Code that
    // sets `CurrentItem` must raise `changed`, or the button goes stale.
    inventory.changed.wire(drop, [&inventory, &drop] {
        const bool holding = inventory.CurrentItem != nullptr;
        inventory.DropButton->setEnabled(holding);
        drop.setActive(holding);
    });
}

void addInventoryStrip(Node& page, Inventory& inventory) {
    // Three slots of 80 with two gaps of 10 take 260 of the 300.
    Node& strip = addRow(page, "Inventory", pinned(anchor::kTopLeft, {kMargin, -232}, {300, 80}), 10, anchor::kLeft);
    // Makes one hidden slot with its icon. The strip begins hidden as well, so an item is seen
    // only when both its slot and the strip are active.
    const auto addSlot = [&strip](std::string_view name, std::string_view icon) -> Node& {
        Node& slot = addBox(strip, name, sized(Vec2{80}), glassBox(20)).node().setActive(false);
        slot.add<PopIn>();
        addIcon(slot, icon, centered(Vec2{62}));
        return slot;
    };
    inventory.key_inv = addSlot("KeySlot", "key");
    inventory.sleeping_inv = addSlot("PillsSlot", "pills");
    inventory.cup_inv = addSlot("CupSlot", "cup");
    inventory.invetoryPanel = strip.setActive(false);
}

void addHint(Node& page, HintManager& hints, const Node& player) {
    Node& arrow = addGroup(page, "HintArrow", centered(Vec2{84}));
    // Turns the hint's target into the point that the arrow should aim at on the way there. The
    // `Wayfinder` lives inside the closure and is kept from call to call, which is why the lambda
    // is mutable. The player is held by reference and must outlive the arrow.
    arrow.add<TargetPointer>().route = [&player, ways = Wayfinder{}](Vec3 target) mutable {
        // Routes start at the floor, and the player's position lies `kPivotHeight` above it.
        return ways.signpost(player.position() + kDown * kPivotHeight, target);
    };
    arrow.add<Image>().sprite = "icons/hint_arrow";

    Button& button =
        addIconButton(page, "Hint", pinned(anchor::kTopRight, {-kMargin, -116}, {kTouchSize + 8, kTouchSize + 8}),
                      {.text = "HINT", .icon = "hint", .color = kPurple});
    addIcon(button.node(), "ad", pinned(anchor::kTopLeft, {-14, 12}, Vec2{38}));
    button.onClick.wire([] { audio().play(Sound{"house/hint"}); });
    button.onClick.wire(hints, &HintManager::Hint);
    hints.hintButton = button.node();
}

// Hidden until the hub, which is given the node, shows it.
Node& addUnlockedSign(Node& page) {
    Node& sign = addGroup(page, "DoorUnlocked", centered({300, 170}, {0, -10})).setActive(false);
    sign.add<PopIn>();
    addRays(sign, centered(Vec2{220}, {0, 24}));
    addIcon(sign, "unlock", centered(Vec2{110}, {0, 24}));
    addLabel(sign, "Caption", "UNLOCKED!", pinned(anchor::kBottom, {0, 0}, {300, 52}), 44, kGreen);
    return sign;
}

// What sets one toy's dialog apart from another's. The views are read while the dialog is built,
// from literals at each call here.
struct ToyCard {
    std::string_view name;
    std::string_view title;
    std::string_view text;
    ModelFunction model;
    Place pose;  ///< On a podium that is framed for 1.6 m.
};

// A dialog still without its main button, and the place kept free for it: the offers put an ad
// button there, the mouse game a START button.
struct ToyDialog {
    Dialog dialog;
    Placement buttonPlace;
};

// Lays out the part that all toy dialogs share: the model on a podium to the left, the words to
// the right, and room for a button below them.
ToyDialog addToyDialog(Node& screen, const ToyCard& card, bool closable) {
    const Dialog dialog =
        addDialog(screen, card.name, {.title = card.title, .size = {760, 420}, .color = kTeal, .closable = closable});
    addRays(dialog.body, pinned(anchor::kLeft, {-10, 10}, Vec2{340}));
    Node& podium = addShowcase(dialog.body, pinned(anchor::kLeft, {0, 0}, {320, 340}), 1.6);
    addModel(addChild(podium, "Toy", card.pose), card.model);
    // Starts at 330, clear of the podium's 320, and ends 110 above the bottom. The button is 92
    // high and stands 10 up, so its top is at 102, just under the words.
    addParagraph(dialog.body, "Message", card.text, stretched({330, 10, 0, 110}), 32);
    return {dialog, pinned(anchor::kBottomRight, {-30, 10}, {310, 92})};
}

// Builds the dialog for a toy that an ad unlocks. `get` answers the ad button and `cross` the
// closing button. As a template it takes any toy class, and the compiler checks that both methods
// belong to the toy passed.
template <class Toy>
Node& addOffer(Node& screen, const ToyCard& card, Toy& toy, void (Toy::*get)(), void (Toy::*cross)()) {
    // Must be closable, since `close` is dereferenced below.
    const auto [dialog, buttonPlace] = addToyDialog(screen, card, true);
    onTap(addAdButton(dialog.body, "Unlock", buttonPlace, "UNLOCK"), {toy, get});
    onTap(*dialog.close, {toy, cross});
    return dialog.root;
}

void addMouseGamePanels(Node& screen, Node& page, MouseMachine& machine) {
    const ToyCard card{"MouseTutorial",
                       "MOUSE RUN",
                       "Let the clockwork mice out, and chase them until the time is up!",
                       furniture::toyMouse,
                       {.turn = {0, 25, 0}, .scale = Vec3{4}}};
    // Not closable, so START is the one button on it, and `dialog.close` must not be used.
    const auto [dialog, buttonPlace] = addToyDialog(screen, card, false);
    Button& start =
        addButton(dialog.body, "StartMice", buttonPlace, {.text = "START", .icon = "play", .key = Hotkey::Space});
    onTap(start, {machine, &MouseMachine::StartGame});
    // Squeaks from the machine's own place in the house, not from the screen.
    start.onClick.wire(machine, [&machine] { audio().playAt(Sound{"toys/squeak"}, machine.node().position()); });
    machine.TutorialPanel = dialog.root;

    machine.TimerTxt =
        addPill(page, "MouseTimer", "clock", "", pinned(anchor::kTop, {0, -kBannerRoom.y - 12}, {190, 56}));
    // The text's parent is the whole pill with its clock, and this is what the machine shows
    // during a game. If the text were nested deeper, only a part of the pill would be hidden.
    machine.InGame = machine.TimerTxt->node().parent()->setActive(false);

    // One whirr stands for all the mice and travels with the first. `Mouse` must hold at least one
    // by now, as `front` on an empty list is undefined.
    AudioSource& whirr = addSpeaker(*machine.Mouse.front(), 12);
    whirr.clip = Sound{"toys/mouse"};
    whirr.loop = true;
    // Ties the whirr to the pill and not to the game's own events: however the pill comes to be
    // hidden, the loop stops with it.
    auto& game = machine.InGame->add<ShowWatcher>();
    game.shown.wire(whirr, &AudioSource::play);
    game.hidden.wire(whirr, &AudioSource::stop);
}

void addSaving(Level& level) {
    Node& choices = level.hub.Pause_Panel->require("Choices");
    Button& save =
        addButton(choices, "SaveAndExit", sized({370, 84}), {.text = "SAVE & EXIT", .icon = "flag", .color = kTeal});
    // Moves it up to second place among the pause panel's choices.
    save.node().setSiblingIndex(1);
    // `SaveGameManager` must be on the rules' node already; `addThings` puts it there before the
    // controls are built.
    onTap(save, {level.rules.node().require<SaveGameManager>(), &SaveGameManager::Save});

    // A restart goes back to the save that was continued, but playing again after an ending is a new game.
    for (Node* ending : {level.rules.gameWinPanel.get(), level.rules.gameOverPanel.get()}) {
        // Done as the ending appears, so it holds whichever button is tapped there. Both panels
        // must exist by now, since they are dereferenced here.
        ending->add<ShowWatcher>().shown.wire([] { kLoadGame.set(0); });
    }
}

// Built at each start of the level, needed or not, and left to the save manager to use. OK is its
// only button, and it goes back to the manager, so that the manager knows the notice was read.
void addUnreadableNotice(Level& level) {
    auto& saves = level.rules.node().require<SaveGameManager>();
    const Dialog notice = addDialog(level.hud.screen, "SaveUnreadable", {.title = "SORRY!", .closable = false});
    Node& choices = addMessage(notice, "warning", "Your saved game could not be read,\nso this is a new game.");
    Button& ok = addButton(choices, "OK", sized({240, 84}), {.text = "OK", .icon = "tick", .key = Hotkey::Space});
    onTap(ok, {saves, &SaveGameManager::closeUnreadableNotice});
    saves.unreadableNotice = notice.root;
}

/// The hub shows these itself; the switcher only knows them.
void registerPanels(Level& level) {
    using enum GamePlayCanvasState;
    level.hud.screen.add<GamePlayCanvasManager>().panels = {
        {PanelCategory::Main, Control, level.hud.controls},
        {PanelCategory::Popup, WinPanel, level.rules.gameWinPanel},
        {PanelCategory::Popup, LosePanel, level.rules.gameOverPanel}};
}

}  // namespace

// Needs the hub's player, its pause panel, both ending panels and the save manager. They are read
// at once and not when a button is tapped.
void addThingControls(const Contents& home) {
    Node& page = home.level.hud.actions;
    const BoxStyle dot{.radius = kRound, .border = 3, .borderColor = kInk.withAlpha(.7)};
    home.interact.pointerImage = addBox(page, "Pointer", centered(Vec2{16}), dot);
    addActionButtons(page, home);
    addInventoryStrip(page, home.inventory);
    addHint(page, home.hints, *home.level.hub.player);
    home.level.hub.DoorunlockImage = addUnlockedSign(page);
    addSaving(home.level);
    addUnreadableNotice(home.level);
    registerPanels(home.level);
}

// Must follow `addToys`: each toy is looked up among the things by its class and dereferenced at
// once. The lookup takes one toy of a class, so a second of the same kind would get no panel of
// its own.
void addToyPanels(const Contents& home) {
    Node& screen = home.level.hud.screen;
    GameManger& hub = home.level.hub;
    hub.RoboticCleaner = addOffer(screen,
                                  {"CleanerOffer",
                                   "ROBOT CLEANER",
                                   "Send it on a tour of the house. One ad unlocks it for good!",
                                   furniture::robotCleaner,
                                   {.at = {0, .35, 0}, .turn = {22, 0, 0}, .scale = Vec3{2.2}}},
                                  *home.things.getInChildren<RobotCleaner>(), &RobotCleaner::Get_RobotCleaner,
                                  &RobotCleaner::Cross_RobotCleaner);
    // The empty pose leaves the bag at the podium's origin in its own size; the other toys are
    // turned and enlarged to fill the frame.
    hub.PunchingBagPannel = addOffer(
        screen,
        {"BagOffer", "PUNCHING BAG", "Let off some steam. One ad unlocks it for good!", furniture::punchingBag, {}},
        *home.things.getInChildren<MousePunchingBag>(), &MousePunchingBag::Get_PunchingBag,
        &MousePunchingBag::Cross_PunchingBag);
    hub.LaserLightPannel = addOffer(screen,
                                    {"LaserOffer",
                                     "LASER LIGHT",
                                     "Point it at anything. One ad unlocks it for good!",
                                     furniture::laserPointer,
                                     {.at = {0, .75, 0}, .turn = {-35, 60, 0}, .scale = Vec3{5}}},
                                    *home.things.getInChildren<LaserLightParticles>(),
                                    &LaserLightParticles::Get_LaserLight, &LaserLightParticles::Cross_LaserLight);
    // The tutorial goes on the screen like the other dialogs, but the timer goes on the actions
    // page, among the controls of play.
    addMouseGamePanels(screen, home.level.hud.actions, *home.things.getInChildren<MouseMachine>());
}

}  // namespace blorvik::house
