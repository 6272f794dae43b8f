/*
 * Builds the fades, the lives screen, the ad countdown and the dialogs that interrupt or end play,
 * and stores each in a field of the rules or the hub, through which it is reached later.
 * addLevelPanels does this for the level and needs its Hud, hub and rules in place, while
 * addFailPanel needs no rules and reuses addEnding for the punishment. Much of the linking goes by
 * name: the clip names given to the rules must equal those of the clips, and the clips find the
 * nodes they move by name. What differs between similar panels is kept in the small Break and
 * Ending records.
 */
#include "content/escape_menu/menu_parts.h"
#include "content/house/escape_hud.h"
#include "content/house/stagecraft.h"
#include "content/ui/shared_panels.h"
#include "engine/anim/animator.h"
#include "escape/level/escape_hub.h"
#include "escape/level/level_controller.h"

namespace blorvik::house {
namespace {

using namespace theme;

constexpr Color kNight = rgb(0x171030);
constexpr float kJingleVolume = 0.7F;

// Each clip name is written twice, once for the rules and once in the clip, and the two must match
// for the clip to be found.
void addFades(const Hud& hud, GameControll& rules) {
    rules.bloodPulsingAnimName = "Pulse";
    rules.bloodFadeAnimName = "Fade";
    rules.bloodScreen = addFader(hud.effects, "Blood", vignette(), rgb(0xff2038));
    // Pulse starts and ends at 1, with its dip to .55 half way, so the loop closes without a jump.
    // Fade also starts at 1, the top of a pulse.
    rules.bloodScreen->setClips({Clip("Pulse", .9).looped().value("Opacity", {{0, 1}, {.45, .55}, {.9, 1}}),
                                 Clip("Fade", 1.6).value("Opacity", {{0, 1}, {1.6, 0}})});

    rules.fadeOutAnimName = "FadeOut";
    rules.fadeInAnimName = "FadeIn";
    rules.fadeScreen = addFader(hud.effects, "Fade", {}, kNight);
    // The names speak of the cover and not of the picture behind it: FadeOut takes the cover from
    // 1 to 0 and reveals the room, and FadeIn brings the cover back.
    rules.fadeScreen->setClips({Clip("FadeOut", .8).value("Opacity", {{0, 1}, {.8, 0}}),
                                Clip("FadeIn", .8).value("Opacity", {{0, 0}, {.8, 1}})});
    // addFader leaves the box invisible. Here it must cover the screen from the first frame, or
    // the room would flash up before FadeOut begins at 1.
    rules.fadeScreen->node().require<Widget>().alpha = 1;
}

void addLivesScreen(const Hud& hud, GameControll& rules) {
    Node& screen = addGroup(hud.notices, "LivesScreen").setActive(false);
    // Left empty, but its name matters: the LifesCount clip scales the node called Count.
    addLabel(screen, "Count", "", centered({180, 220}, {110, 20}), 200);
    addIcon(screen, "heart", centered(Vec2{190}, {-90, 20}));
    addLabel(screen, "Title", "FOUND YOU!", centered({600, 90}, {0, 190}), 72, kYellow);
    // On a card, as the subtitles are, so that it reads over any room.
    Node& advice = addCard(screen, "AdviceCard", centered({700, 72}, {0, -150})).node();
    addParagraph(advice, "Advice", "Hiding only works if Mom doesn't see you go in.", stretched({16, 6, 16, 6}), 30);
    soundWhenShown(screen, "house/life_lost");

    rules.lifesCountScreen = screen.add<ClipPlayer>();
    // The number drops from 2.2 times its size to .85 and settles at 1 after .4 seconds, which
    // leaves most of the 3 seconds to read the card. The tracks named heart move the icon added
    // above, so renaming that icon would stop them.
    rules.lifesCountScreen->setClips(
        {Clip("LifesCount", 3)
             .scale("Count", {{0, Vec3{2.2}}, {.25, Vec3{.85}}, {.4, Vec3{1}}})
             .wave(Clip::Channel::Scale, "heart", Vec3{1}, Vec3{.07}, 4)
             .turn("heart", {{0, Vec3{0}}, {.15, {0, 0, 18}}, {.35, {0, 0, -12}}, {.6, Vec3{0}}})});
}

// The top is a positive distance down from the upper edge, and is negated for the placement. A
// well is 122 high, so Volume at 6 ends at 128, and Sensitivity at 142 leaves a gap of 14.
Slider& addSetting(Node& body, std::string_view name, std::string_view caption, float top) {
    Node& well = addBox(body, "Setting", pinned(anchor::kTop, {0, -top}, {530, 122}), wellBox()).node();
    addParagraph(well, "Caption", caption, pinned(anchor::kTop, {0, -8}, {400, 36}), 28);
    return addSlider(well, name, pinned(anchor::kBottom, {0, 4}, {440, kTouchSize}));
}

void addSettingsPanel(const Hud& hud, GameControll& rules) {
    const Dialog dialog = addDialog(hud.screen, "SettingsPanel", {.title = "SETTINGS", .size = {600, 470}});
    rules.pausePanel = dialog.root;
    // The settings button on the screen calls the same PauseGame, which therefore serves both to
    // open this panel and to close it.
    onTap(*dialog.close, {rules, &GameControll::PauseGame});

    rules.volumeSlider = addSetting(dialog.body, "Volume", "Volume", 6);
    rules.sensitivitySlider = addSetting(dialog.body, "Sensitivity", "Look sensitivity", 142);
    setSensitivityRange(*rules.sensitivitySlider);

    Button& apply = addButton(dialog.body, "Apply", pinned(anchor::kBottom, {0, 2}, {280, 84}),
                              {.text = "APPLY", .icon = "tick", .key = Hotkey::Space});
    // Apply gets two listeners, one to take over the slider values and one to close the panel. The
    // cross has just the second, so closing by it does not call ConfigureApply.
    onTap(apply, {rules, &GameControll::ConfigureApply});
    apply.onClick.wire(rules, &GameControll::PauseGame);
}

/// Each break gives a tip, and its coins for an ad.
struct Break {
    std::string_view name, title, icon, tip;
    // Pointers to members let one function fill a different field of the hub, and call a different
    // method, for each row of the table.
    Ref<Node> GameManger::*panel;
    void (GameManger::*exit)();
};

constexpr Break kBreaks[]{
    {"TimedPanel1", "AD BREAK", "coin", "Catch your breath!\nCrouch, and Mom hardly hears you.",
     &GameManger::TimedPanel1, &GameManger::WatchAdChoice},
    {"TimedPanel2", "AD BREAK", "hide", "Hide under the bed or the table,\nbut never while Mom is watching.",
     &GameManger::TimedPanel2, &GameManger::TimedPanel2_Cross},
    {"TimedPanel3", "AD BREAK", "door", "Ring the door bell, and Mom\ndrops everything to answer it.",
     &GameManger::TimedPanel3, &GameManger::TimedPanel3_Cross},
};

void addBreakPanel(const Hud& hud, GameManger& hub, const Break& look) {
    // The kind of break is told by its exit method, not by a flag. A row that uses WatchAdChoice
    // gets no cross, so changing the method in the table also changes whether the panel can be
    // closed.
    const bool offersChoice = look.exit == &GameManger::WatchAdChoice;
    const Dialog dialog = addDialog(
        hud.screen, look.name, {.title = look.title, .size = {620, 440}, .color = kPurple, .closable = !offersChoice});
    // This reads as hub.*(look.panel): the member access binds first, and the pointer it yields
    // then picks the field of the hub.
    hub.*look.panel = dialog.root;
    soundWhenShown(dialog.root, "ui/popup");
    Button& watch = addAdButton(addMessage(dialog, look.icon, look.tip), "WatchAd", sized({340, 84}), "+100 COINS");
    watch.key = Hotkey::Space;
    onTap(watch, {hub, look.exit});
    // A dialog that is not closable has no cross, hence the test.
    if (dialog.close) onTap(*dialog.close, {hub, look.exit});
}

void addAdCountdown(const Hud& hud, GameManger& hub) {
    Node& card = addCard(hud.notices, "AdCountdown", centered({380, 110}, {0, -90}), kPurple).node().setActive(false);
    card.add<PopIn>();
    addLabel(card, "Caption", "AD BREAK IN", pinned(anchor::kLeft, {24, 4}, {250, 60}), 40);
    // The digit is a label apart from its caption, so that counting down rewrites one character
    // and leaves the words alone.
    hub.adbreakTimer = addLabel(card, "Digit", "3", pinned(anchor::kRight, {-20, 4}, {80, 90}), 76, kYellow);
    hub.Ad_Break = card;
}

/// A panel that ends the scene, with a way to try again and a way to the menu.
struct Ending {
    std::string_view name, title, icon, text, jingle;
    Color color;
};

// The way home is passed in because the scenes leave differently: the level through MainMenuExit
// of the rules, the punishment through OnHome of the hub. With no cross, the two buttons are the
// only ways out that the panel offers.
Node& addEnding(const Hud& hud, const Ending& look, GameManger& hub, Action leave) {
    const Dialog dialog = addDialog(hud.screen, look.name,
                                    {.title = look.title, .size = {680, 440}, .color = look.color, .closable = false});
    soundWhenShown(dialog.root, look.jingle, kJingleVolume);
    Node& choices = addMessage(dialog, look.icon, look.text);
    onTap(addButton(choices, "Home", sized({230, 84}),
                    {.text = "HOME", .icon = "home", .color = kOrange, .key = Hotkey::Escape}),
          std::move(leave));
    onTap(addButton(choices, "Restart", sized({330, 84}),
                    {.text = "PLAY AGAIN", .icon = "restart", .key = Hotkey::Space}),
          {hub, &GameManger::OnRestart});
    return dialog.root;
}

void addEndings(const Hud& hud, GameManger& hub, GameControll& rules) {
    // addEnding takes the action by value and moves from its own copy, so this one can be handed
    // to both endings.
    const Action leave{rules, [&rules] { rules.MainMenuExit(0); }};
    rules.gameOverPanel = addEnding(
        hud,
        {"GameOverPanel", "GAME OVER", "lock", "No lives left.\nGrounded until further notice!", "music/fail", kRed},
        hub, leave);
    rules.gameWinPanel = addEnding(
        hud, {"WinPanel", "YOU ESCAPED!", "trophy", "Free at last!\nJust be home before dinner.", "music/win", kGreen},
        hub, leave);
    // The stars are switched on for good, so they appear whenever the panel does. Index 0 puts
    // them ahead of the panel's other children.
    addShower(*rules.gameWinPanel, "Stars", "star").setActive(true).setSiblingIndex(0);
    // A second sound on the same panel: addEnding has already attached the jingle, and the voice
    // comes on top of it.
    soundWhenShown(*rules.gameWinPanel, "boy/free");
}

}  // namespace

void addLevelPanels(Level& level) {
    const Hud& hud = level.hud;
    addFades(hud, level.rules);
    addLivesScreen(hud, level.rules);
    addAdCountdown(hud, level.hub);
    level.hub.onscreeneffect = addShower(hud.notices, "CoinShower", "coin");
    // Reads back the field set just above, so the shower has to be stored before it gets its
    // sound.
    soundWhenShown(*level.hub.onscreeneffect, "ui/coins");
    addSettingsPanel(hud, level.rules);
    for (const Break& look : kBreaks) addBreakPanel(hud, level.hub, look);
    addEndings(hud, level.hub, level.rules);
}

void addFailPanel(const Hud& hud, GameManger& hub) {
    hub.Fail_Panel = addEnding(
        hud, {"FailPanel", "GROUNDED!", "lock", "Back to your room.\nBe sneakier next time!", "music/fail", kRed}, hub,
        {hub, &GameManger::OnHome});
}

}  // namespace blorvik::house
