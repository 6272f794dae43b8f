/*
 * Builds the menu pages that lead from the main menu into a game: the choice of game, world and
 * level, and two loading screens. Each page is made hidden, and the page or the component that
 * runs it is stored in the hub, where other pages' buttons look it up when tapped. World cards are
 * tied together by an index into kModes, which picks the look of a card and is the number handed
 * to OnModeSelected. Choosing a world also writes its picture into the loading page, so that page
 * may be built after the cards but must exist before a tap.
 */
#include "content/menu/menu_pages.h"
#include "engine/anim/tween.h"
#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "frontend/menu/level_selection.h"
#include "frontend/menu/loading_panels.h"
#include "frontend/menu/main_panel.h"
#include "frontend/menu/mode_selection.h"
#include "frontend/menu/shop.h"
#include "services/ads/placements.h"
#include "steal/entitlements.h"
#include "steal/grants.h"

namespace blorvik {
namespace {

using namespace theme;

/// A tap on a locked world shakes its tile and points at the offer that opens it.
class LockedWorldAnswer : public Component {
public:
    Ref<Node> offer;
    Ref<Node> ring;  ///< Around the offer.

    // Can be called again while an earlier answer still runs. The old tween is killed and the
    // scale put back to 1 first, or quick taps would punch from a half-grown size and leave the
    // offer misshapen.
    void answer(Node& tile) {
        constexpr double kRingSeconds = 1.6;
        tile.require<Wobble>().play();
        killTweens(*offer);
        punchScale(offer->setLocalScale(1), Vec3{0.12F}, 0.5F, 6).realTime();
        ring->setActive(true);
        // A further tap moves the end instead of adding to it: taps at 10.0 and 11.0 seconds keep
        // the ring lit until 12.6.
        ringUntil_ = realTime() + kRingSeconds;
        playSound(Sound{"ui/error"});
    }

private:
    void onUpdate() override {
        if (ring->isActive() && realTime() >= ringUntil_) ring->setActive(false);
    }

    // In seconds of realTime(), the clock that answer() also uses. It is read while the ring is
    // active, and answer() sets it in the same call that shows the ring, so the 0 is not acted on.
    double ringUntil_ = 0;
};

// Also describes the two game cards in addGameCards. For a world the title doubles as the name of
// the card's node.
struct ModeLook {
    std::string_view title;
    const char* picture;
    Color color;
};

/// In the order of WorldMode.
constexpr ModeLook kModes[] = {
    {"DAY", "pictures/mode_day", kGreen},
    {"NIGHT", "pictures/mode_night", kBlue},
    {"CARS", "pictures/mode_cars", kRed},
    {"GALAXY", "pictures/mode_galaxy", kPurple},
    {"GALAXY TOWER", "pictures/mode_storeys", kTeal},
    {"YIN-YANG", "pictures/mode_yin_yang", kPink},
    {"HALLOWEEN", "pictures/mode_halloween", kOrange},
};

// Seven worlds and the offer fill eight cells. Four columns take 4 * 264 + 3 * 22 = 1122 of the
// grid's 1130, and two rows take 2 * 212 + 22 = 446, its whole height. A new world or a larger
// card needs a new layout.
constexpr Vec2 kModeCardSize{264, 212};
// Its length sets how many level cards addLevelPage makes. Five cards need 5 * 204 + 4 * 26 = 1124
// of the row's 1130, so a sixth colour would overflow the wide layout.
constexpr Color kLevelColors[] = {kGreen, kTeal, kBlue, kPink, kOrange};

/// Space presses the card that this mark is shown on.
class MarksMainButton : public Component {
    // The key follows the mark's own visibility, so whatever moves the mark to another card moves
    // the key too. The mark must be a direct child of the node that has the Button. Disabling
    // looks the button up with `get`, and so puts up with a card that no longer has one.
    void onEnable() override { node().parent()->require<Button>().key = Hotkey::Space; }
    void onDisable() override {
        if (auto* card = node().parent()->get<Button>()) card->key = Hotkey::None;
    }
};

/// Gives the picture; its parent is an ink frame.
Image& addFramedPicture(Node& parent, Sprite sprite, const Placement& placement) {
    // The corner radius grows with the width in `placement`: 242 wide gives about 16.6 and 600
    // wide about 36.6. Boxes laid over the picture use a radius near that less the inset of 4,
    // hence 13 for the lock and 32 for the fade.
    Node& frame = addBox(parent, "Frame", placement, flatBox(kInk, placement.size.x * 0.056F + 3)).node();
    Image& picture = addPicture(frame, "Picture", std::move(sprite), stretched(Insets::all(4)));
    // Fills the frame even when the sprite has other proportions, so no ink shows as bars beside
    // it.
    picture.keepAspect = false;
    return picture;
}

// The fill is fully transparent, so the card shows through and just the yellow border is seen,
// reaching 8 beyond the card on every side.
Node& addChosenMark(Node& card) {
    const BoxStyle halo{.radius = 33, .top = kYellow.withAlpha(0), .border = 9, .borderColor = kYellow};
    return addBox(card, "Chosen", stretched(Insets::all(-8)), halo).node();
}

Button& addPlayCard(Node& row, std::string_view name, const ModeLook& look, std::string_view note) {
    Button& card = addCardButton(row, name, sized({470, 490}), look.color);
    card.node().add<PopIn>();
    addFramedPicture(card.node(), look.picture, pinned(anchor::kTop, {0, -16}, {438, 330}));
    addLabel(card.node(), "Title", look.title, pinned(anchor::kBottom, {0, 72}, {430, 66}), 52);
    addLabel(card.node(), "Note", note, pinned(anchor::kBottom, {0, 28}, {430, 42}), 27);
    return card;
}

// Must be called with `mode` rising from 0: it appends to lockIcons and modes together, so a
// world's place in both lists equals its index in kModes.
void addModeCard(Node& grid, ModeSelection& panel, MainMenuUIManager& hub, int mode) {
    const ModeLook& look = kModes[mode];
    Button& button = addCardButton(grid, look.title, sized(kModeCardSize), look.color);
    // A locked world keeps its colours; the thin ink shade and the padlock over the picture mark
    // it instead.
    button.greyWhenDisabled = false;
    Node& card = button.node();
    card.add<Shine>();
    card.add<PopIn>(0.02F * static_cast<float>(mode));
    // LockedWorldAnswer::answer() requires this component on the tile it is given.
    card.add<Wobble>();
    addChosenMark(card).add<MarksMainButton>();
    Node& picture = addFramedPicture(card, look.picture, pinned(anchor::kTop, {0, -11}, {242, 150})).node();
    addLabel(card, "Title", look.title, pinned(anchor::kBottom, {0, 10}, {240, 42}), 29);

    Node& lock = addBox(picture, "Lock", stretched(), flatBox(kInk.withAlpha(0.3F), 13)).node();
    addIcon(lock, "lock", pinned(anchor::kTopRight, {-2, -4}, Vec2{60}));
    panel.lockIcons.emplace_back(lock);
    panel.modes.emplace_back(button);
    // The hub is captured by reference and loadingPannel is read at the tap, because
    // addLoadingPages runs after this page is built. The picture is set before OnModeSelected, so
    // it is in place for whatever that call opens.
    button.onClick.wire(panel, [&panel, &hub, mode] {
        hub.loadingPannel->bg->sprite = kModes[mode].picture;
        panel.OnModeSelected(mode);
    });
}

// Takes the cell after the last world. The GrantOffer is given both faces of the card, the ad
// button and the OPEN pill, which share the bottom of it.
Node& addAllModesOffer(Node& grid) {
    Node& card = addCard(grid, "AllModes", sized(kModeCardSize), kYellow).node();
    addIcon(card, "key", pinned(anchor::kTopLeft, {16, -20}, Vec2{84}));
    addLabel(card, "Title", "ALL\nMODES", pinned(anchor::kTopRight, {-16, -14}, {146, 96}), 36);
    auto& offer = card.add<GrantOffer>();
    offer.kind = GrantKind::UnlockModes;
    offer.flag = &kUnlockAllModes;
    offer.button = addAdButton(card, "UnlockModes", pinned(anchor::kBottom, {0, 20}, {228, kTouchSize}), "UNLOCK");
    // The pill's text is what addPill returns, so its parent is taken to make the badge and the
    // text one mark.
    offer.ownedMark =
        addPill(card, "Owned", "tick_badge", "OPEN", pinned(anchor::kBottom, {4, 32}, {180, 52})).node().parent();
    return card;
}

// Needs panel.modes complete, since a card added later would get no answer. It wires onRefused
// rather than onClick, which leaves the choosing of an open world alone.
void answerLockedWorlds(ModeSelection& panel, Node& offer) {
    auto& answer = panel.node().add<LockedWorldAnswer>();
    answer.offer = offer;
    const BoxStyle ring{.radius = 34, .top = kWhite.withAlpha(0), .border = 9, .borderColor = kWhite, .blur = 3};
    answer.ring = addBox(offer, "Highlight", stretched(Insets::all(-14)), ring).node().setActive(false);
    answer.ring->add<Sway>(SwayStyle{.pulse = 0.03F, .period = 0.5F});
    for (const Ref<Button>& mode : panel.modes) {
        Node& tile = mode->node();
        // `tile` is a reference, so capturing it by reference binds the node itself and stays
        // valid after this turn of the loop.
        mode->onRefused.wire(answer, [&answer, &tile] { answer.answer(tile); });
    }
}

// `index` counts from 0 and must lie within kLevelColors, while the player sees it from 1: index 0
// is named "Level 1" and shows "1".
LevelButton& addLevelCard(Node& row, int index) {
    const std::string number = std::to_string(index + 1);
    Button& button = addCardButton(row, "Level " + number, sized({204, 300}), kLevelColors[index]);
    button.greyWhenDisabled = false;
    Node& card = button.node();
    card.add<PopIn>(0.03F * static_cast<float>(index));
    auto& level = card.add<LevelButton>();
    level.levelIndex = index;
    level.Current = addChosenMark(card);
    addLabel(card, "Caption", "LEVEL", pinned(anchor::kTop, {0, -16}, {180, 44}), 32);
    addLabel(card, "Number", number, centered({180, 150}, {0, 22}), 128);
    addIcon(card, "flag", pinned(anchor::kBottom, {0, 24}, Vec2{72}));
    // A child of the mark, so the tick comes and goes with the halo.
    addIcon(*level.Current, "tick_badge", pinned(anchor::kTopRight, {14, 14}, Vec2{60}));
    // Added after the caption, number and flag, so its shade is drawn over them, and before the ad
    // button, which stays bright on top.
    level.Locked = addBox(card, "Locked", stretched(), flatBox(kInk.withAlpha(0.45F), 24)).node();
    addIcon(*level.Locked, "lock", pinned(anchor::kTopRight, {14, 18}, Vec2{72}));
    level.unlockVideoButton = addAdButton(card, "Open", pinned(anchor::kBottom, {0, 22}, {176, kTouchSize}), "OPEN");
    return level;
}

/// The bar stays between the two sides of the screen that an ad may take.
LoadingTimer& addLoadingBar(const MenuPage& page, std::string_view tip, float seconds) {
    auto& timer = page.root.add<LoadingTimer>();
    timer.duration = seconds;
    timer.bar = addProgressBar(page.content, "Progress", centered({600, 52}, {0, -200}));
    // Hung on the parent of the bar's node, so that it is stretched over the whole progress
    // widget.
    addLabel(*timer.bar->node().parent(), "Caption", "LOADING...", stretched(), 30);
    addLabel(page.content, "Tip", tip, centered({620, 84}, {0, -284}), 28).style.wrap = true;
    return timer;
}

void addWaitPage(Node& screen, MainMenuUIManager& hub) {
    const MenuPage page = addOpaquePage(screen, "DummyLoading", kPurple);
    addLogo(page.content, centered({620, 192}, {0, 150}));
    // Runs through -190, 0 and 190, all exact in a float, so the test for 0 is sound and picks the
    // larger middle icon. It also sets the sway periods to 0.705, 0.8 and 0.895, which keeps the
    // three out of step.
    float x = -190;
    for (const char* icon : {"cash", "creature", "coin"}) {
        addIcon(page.content, icon, centered(Vec2{x == 0 ? 170.0F : 120.0F}, {x, -56}))
            .node()
            .add<Sway>(SwayStyle{.bob = 12, .rock = 6, .period = 0.8F + x / 2000});
        x += 190;
    }
    auto& panel = page.root.add<DummyLoading>();
    LoadingTimer& timer = addLoadingBar(page, "Walk into a Blorvik at your base\nto collect what it has earned.", 1.2F);
    timer.onFull.wire(panel, &DummyLoading::ShowIntertital);
    timer.onFull.wire(panel, &DummyLoading::CloseDummyLoading);
    hub.dummyLoading = panel;
}

void addLoadingPage(Node& screen, MainMenuUIManager& hub) {
    const MenuPage page = addOpaquePage(screen, "LoadingPanel", kBlue);
    auto& panel = page.root.add<LoadingPanel>();
    Node& card = addCard(page.content, "Postcard", centered({630, 410}, {0, 66}), kWhite).node();
    // The first world's picture stands here until a world card is tapped.
    panel.bg = addFramedPicture(card, kModes[0].picture, centered({600, 374}, {0, 4}));
    panel.blackFadeImage = addBox(panel.bg->node(), "Fade", stretched(), flatBox(rgb(0x000000), 32));
    // The black box covers the whole picture, so it has to start transparent or the picture would
    // be hidden at once.
    panel.blackFadeImage->color.a = 0;
    panel.fadeDuration = 0.5F;
    // Picked by index: galaxy, cars, Halloween and night. Reordering kModes changes this choice.
    panel.bgSprites = {kModes[3].picture, kModes[2].picture, kModes[6].picture, kModes[1].picture};

    LoadingTimer& timer =
        addLoadingBar(page, "Lock your base before you go out,\nor your rivals will help themselves!", 1.7F);
    timer.onFull.wire(panel, &LoadingPanel::hidebbanner);
    timer.onFull.wire(panel, &LoadingPanel::LoadGamePlay);
    hub.loadingPannel = panel;
}

}  // namespace

// Gives the cards their keys but no actions, so each caller wires its own. Side by side they need
// 2 * 470 + 50 = 990 of the row's 1000; stacked, 2 * 490 + 10 = 990, the full height.
GameCards addGameCards(Node& page) {
    Node& row = addRow(page, "Games", centered({1000, 490}, {0, -70}), 50);
    whenTall(row, {.shift = {0, -67}, .size = {500, 990}, .columns = 1, .spacing = 10});
    // Braces evaluate their items from left to right, which puts the steal card first in the row.
    const GameCards cards{
        addPlayCard(row, "PlaySteal", {"STEAL", "pictures/play_steal", kGreen}, "Grab Blorviks and get rich!"),
        addPlayCard(row, "PlayEscape", {"ESCAPE", "pictures/play_escape", kOrange}, "Sneak out past Mom and Dad!")};
    cards.steal.key = Hotkey::Space;
    cards.escape.key = Hotkey::E;
    addKeyCap(cards.steal, "Space");
    addKeyCap(cards.escape, "E");
    return cards;
}

void addPlayChoicePage(Node& screen, MainMenuUIManager& hub, Node& carousel) {
    const MenuPage page = addTitledPage(screen, "DayNight", "PICK A GAME", kPurple);
    hub.DayNight = page.root;
    wireOpening(addBackButton(page.content), hub, &MainMenuUIManager::mainMenuPanel, &page.root);

    const auto [steal, escape] = addGameCards(page.content);
    steal.onClick.wire(hub, &MainMenuUIManager::ShowFirstAd);
    wireMove(steal, page.root, carousel);
    addIcon(steal.node(), "ad", pinned(anchor::kTopRight, {16, 18}, Vec2{64})).node().add<CheckAd>();

    // Captures nothing: unlike the steal card, this one leaves the menu's pages as they are and
    // goes to another scene.
    onTap(escape, [] {
        // The escape mode has music of its own.
        AudioManager::Instance->StopMusic();
        loadScene("EscapeMenu");
    });
}

void addModePage(Node& screen, MainMenuUIManager& hub) {
    const MenuPage page = addTitledPage(screen, "ModePanel", "CHOOSE A WORLD", kBlue);
    auto& panel = page.root.add<ModeSelection>();
    hub.modeSelectionPannel = panel;
    // Handed over without wiring here, unlike the back button of the play choice.
    panel.Backbtn = addBackButton(page.content);

    Node& grid = addGrid(page.content, "Modes", centered({1130, 446}, {0, -36}), 4, {22, 22});
    whenTall(grid, {.shift = {0, -68}, .size = {560, 920}, .columns = 2});
    for (int mode = 0; mode < std::ssize(kModes); ++mode) addModeCard(grid, panel, hub, mode);
    // After the loop, both to take the eighth cell and to find every world in panel.modes.
    answerLockedWorlds(panel, addAllModesOffer(grid));

    Button& levels = addButton(page.content, "Levels", centered({250, kTouchSize}, {0, -312}),
                               {.text = "LEVELS", .icon = "flag", .color = kBlue});
    whenTall(levels.node(), {.shift = {0, -288}});
    wireOpening(levels, hub, &MainMenuUIManager::levelSelectionPannel, &page.root);
}

void addLevelPage(Node& screen, MainMenuUIManager& hub) {
    const MenuPage page = addTitledPage(screen, "LevelPanel", "CHOOSE A LEVEL", kTeal);
    auto& panel = page.root.add<LevelSelectionPannel>();
    hub.levelSelectionPannel = panel;
    panel.BackButton = addBackButton(page.content);

    Node& row = addRow(page.content, "LevelRow", centered({1130, 300}, {0, -4}), 26);
    // Three columns need 3 * 204 + 2 * 26 = 664 of 670, and two rows 2 * 300 + 26 = 626 of 630.
    whenTall(row, {.size = {670, 630}, .columns = 3});
    for (int index = 0; index < std::ssize(kLevelColors); ++index) {
        panel.levelButtons.emplace_back(addLevelCard(row, index));
    }

    Node& choices = addRow(page.content, "Choices", centered({700, 100}, {0, -256}), 30);
    whenTall(choices, {.shift = {0, -164}, .size = {680, 100}});
    panel.unlockallevelsbutton = addAdButton(choices, "OpenAll", sized({320, 96}), "OPEN ALL");
    // The tap itself opens no level: OnUnlockAllLevelsClick is passed to the rewarded ad as its
    // callback.
    panel.unlockallevelsbutton->onClick.wire(panel, [&panel] {
        showRewardedAd({panel, &LevelSelectionPannel::OnUnlockAllLevelsClick});
    });
    panel.NextButton =
        addButton(choices, "Start", sized({320, 96}), {.text = "PLAY", .icon = "play", .key = Hotkey::Space});
}

// Fills hub.dummyLoading and hub.loadingPannel; the world cards use the second when tapped.
void addLoadingPages(Node& screen, MainMenuUIManager& hub) {
    addWaitPage(screen, hub);
    addLoadingPage(screen, hub);
}

}  // namespace blorvik
