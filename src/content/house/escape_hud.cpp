/*
 * Builds the playing screen as a tree of nodes and hands references to its parts to the hub, the
 * rules and the player. The hub has to exist before addHud, which stores the controls layer and
 * the coin label in it. addLevelControls comes later, since it reads the Hud, the player and the
 * rules out of a finished Level. Buttons call methods of the hub or the rules directly, while
 * StatusDisplay works the other way round and polls the level's state to set the hearts, badges
 * and tints. The vignette style and the fader at the end also serve the panels of the level.
 */
#include "content/house/escape_hud.h"

#include "content/house/stagecraft.h"
#include "content/house/step_cues.h"
#include "content/house/subtitles.h"
#include "content/ui/shared_panels.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/touch_controls.h"
#include "escape/family/father.h"
#include "escape/family/mother.h"
#include "escape/level/escape_hub.h"
#include "escape/level/level_controller.h"
#include "frontend/coins.h"

namespace blorvik::house {
namespace {

using namespace theme;

constexpr int kHearts = 3;

/// Keeps the read-outs in step with the level: the hearts, the danger, being hidden and being caught.
class StatusDisplay : public Component {
public:
    // The Widget of the action layer is looked up here, so level.hud has to be filled in first.
    // The public references are set by addStatus after construction, and onLateUpdate uses every
    // one of them.
    explicit StatusDisplay(Level& level) : rules_(level.rules), actions_(level.hud.actions.get<Widget>()) {}

    std::array<Ref<Image>, kHearts> hearts;
    Ref<Image> danger, shadows;
    Ref<Node> seenBadge, hiddenBadge;

private:
    // Hidden takes precedence over seen for the badges, but not for the tints. If the enemy sees a
    // player who is in a hiding place, just the hidden badge shows, while both tints rise, to .55
    // and .9.
    void onLateUpdate() override {
        const PlayerController& player = *rules_->player;
        // A locked player counts as neither seen nor hidden. Both badges then go at once, while
        // the tints and the action buttons fade out.
        const bool seen = rules_->enemy->seePlayer && !player.locked;
        const bool hidden = player.hidePlace && !player.locked;
        seenBadge->setActive(seen && !hidden);
        hiddenBadge->setActive(hidden);
        fade(*danger, seen ? .55F : 0);
        fade(*shadows, hidden ? .9F : 0);
        // At a rate of 5 per second, a full fade takes 0.2 seconds.
        actions_->alpha = moveTowards(actions_->alpha, player.locked ? 0.0F : 1.0F, 5 * deltaTime());
        // Hearts dim from the right. With lifeCount at 2, hearts 0 and 1 stay white and heart 2
        // turns to faint ink.
        for (int i = 0; i < kHearts; ++i) hearts[i]->color = i < rules_->lifeCount ? kWhite : kInk.withAlpha(.45F);
    }

    // Alpha moves by 2 per second, so the danger tint needs about 0.28 seconds to reach .55. A
    // tint at zero is switched off altogether. It can come back because StatusDisplay sits on the
    // screen node and goes on running while the tint's own node is inactive.
    static void fade(Image& tint, float to) {
        tint.color.a = moveTowards(tint.color.a, to, 2 * deltaTime());
        tint.node().setActive(tint.color.a > 0);
    }

    Ref<GameControll> rules_;
    Ref<Widget> actions_;
};

// A tint that must start out unseen is given a colour with zero alpha. addFader passes a full
// colour instead and hides the box through its widget.
Image& addTint(Node& parent, std::string_view name, const BoxStyle& style, Color color) {
    Image& tint = addBox(parent, name, stretched(), style);
    tint.color = color;
    return tint;
}

Node& addBadge(Node& parent, std::string_view name, std::string_view icon, std::string_view text, Color color) {
    // Both badges are pinned to the same spot, which works because StatusDisplay never shows the
    // two together.
    Text& label = addPill(parent, name, icon, text, pinned(anchor::kBottom, {0, 128}, {240, 56}));
    label.style.color = color;
    // addPill returns the label, so the pill that has to be shown and hidden is the label's
    // parent.
    Node& badge = label.node().parent()->setActive(false);
    badge.add<PopIn>();
    return badge;
}

void addStatus(Level& level) {
    const Hud& hud = level.hud;
    auto& status = hud.screen.add<StatusDisplay>(level);
    status.danger = addTint(hud.effects, "Danger", vignette(), kOrange.withAlpha(0));
    status.shadows = addTint(hud.effects, "Shadows", vignette(), kInk.withAlpha(0));
    status.seenBadge = addBadge(hud.actions, "Seen", "eye", "SPOTTED!", kYellow);
    status.hiddenBadge = addBadge(hud.actions, "Hidden", "hide", "HIDDEN", kWhite);

    // The tall-screen shift takes the 216 off again, so that the box then starts at kMargin from
    // the left.
    Node& lives =
        addBox(hud.controls, "Lives", pinned(anchor::kTopLeft, {216, -kMargin}, {156, 56}), glassBox()).node();
    // On a tall screen the banner reaches over them, so they go below the objective.
    whenTall(lives, {.shift = {kMargin - 216, -160}});
    for (int i = 0; i < kHearts; ++i) {
        // The offsets come to -44, 0 and 44, which centres the row for three hearts. Another count
        // would need another formula as well as a wider box.
        status.hearts[i] = addIcon(lives, "heart", centered(Vec2{42}, {44 * (i - 1), 0}));
    }
}

void addPausePanel(const Hud& hud, GameManger& hub) {
    const Dialog dialog = addDialog(hud.screen, "PausePanel", {.title = "PAUSED", .size = {480, 500}});
    hub.Pause_Panel = dialog.root;
    // The cross takes the same way out as the Resume button, so that the game cannot stay paused
    // behind a closed panel.
    onTap(*dialog.close, {hub, &GameManger::OnResume});

    Node& choices = addColumn(dialog.body, "Choices", stretched(), 16);
    const Placement size = sized({370, 84});
    onTap(addButton(choices, "Resume", size, {.text = "RESUME", .icon = "play", .key = Hotkey::Space}),
          {hub, &GameManger::OnResume});
    onTap(addButton(choices, "Restart", size, {.text = "RESTART", .icon = "restart", .color = kBlue}),
          {hub, &GameManger::OnRestart});
    onTap(addButton(choices, "Home", size, {.text = "HOME", .icon = "home", .color = kOrange}),
          {hub, &GameManger::OnHome});

    onTap(addIconButton(hud.controls, "Pause", pinned(anchor::kTopRight, Vec2{-kMargin}, Vec2{kTouchSize}),
                        {.icon = "pause", .color = kBlue, .key = Hotkey::Escape}),
          {hub, &GameManger::OnPause});
}

}  // namespace

GameManger& addHub(Node& root) {
    Node& node = root.addChild("Hub");
    node.add<CoinsManager>();
    auto& hub = node.add<GameManger>();
    hub.au_gamemanager = node.add<AudioSource>();
    // The order matters, as lines are picked by index: addKeyRemarks plays entry 1. Add new lines
    // at the end.
    hub.Audios = {Sound{"boy/opening"}, Sound{"boy/pills"}, Sound{"boy/mom_has_key"}};
    // A source of its own, so that setting a clip here does not replace the one on au_gamemanager.
    hub.ingameRandomsounds = node.addChild("Remarks").add<AudioSource>();
    hub.findkey = Sound{"boy/find_key"};
    return hub;
}

Hud addHud(Node& root, GameManger& hub) {
    Node& screen = addScreen(root, "Hud");
    Node& effects = addGroup(screen, "Effects");
    Node& controls = addPage(screen, "Controls");
    // The actions are a group inside the controls, so that StatusDisplay can fade the stick and
    // the action buttons for a locked player while the coins, the hearts and the pause button
    // stay.
    Node& actions = addGroup(controls, "Actions");
    const Hud hud{screen, effects, controls, actions, addPage(screen, "Notices")};
    hub.Player_Controller = controls;

    LookPad& pad = addLookPad(actions, "Mouse X", "Mouse Y");
    pad.asSpeed = true;
    pad.sensitivity = .14F;
    pad.smallestStep = 0;

    hub.coinsText =
        addPill(controls, "Coins", "coin", "0", pinned(anchor::kTopLeft, {kMargin + 6, -kMargin}, {176, 56}));
    // Both text fields of the hub point at one label, so a write through either changes the same
    // pill.
    hub.questcoinstext = hub.coinsText;
    // Narrower on a tall screen, to stay left of the banner.
    whenTall(*hub.coinsText->node().parent(), {.size = {130, 56}});
    addSubtitles(controls);
    addPausePanel(hud, hub);
    return hud;
}

HoldButton& addCrouchButton(const Hud& hud, PlayerController& player, const Placement& placement,
                            std::string_view caption) {
    HoldButton& button = addHoldButton(hud.actions, "Crouch", placement,
                                       {.text = caption, .icon = "crouch", .color = kBlue, .key = Hotkey::C}, "Crouch");
    addKeyCap(button, "C");
    // The icon is looked up by the name given as .icon above, so the two strings have to change
    // together.
    player.crouchbuttonIcon = button.node().require("crouch").require<Image>();
    player.sitImage = "icons/crouch";
    player.standImage = "icons/person";
    return button;
}

void addLevelControls(Level& level) {
    const Hud& hud = level.hud;
    addJoystick(hud.actions, "Horizontal", "Vertical");
    addCrouchButton(hud, level.player, pinned(anchor::kBottomRight, {-36, 36}, Vec2{120}));
    HoldButton& unhide =
        addHoldButton(hud.actions, "Unhide", pinned(anchor::kBottomRight, {-176, 30}, Vec2{100}),
                      {.text = "UNHIDE", .icon = "eye", .color = kOrange, .key = Hotkey::Space}, "Unhide");
    addKeyCap(unhide, "Space");
    level.player.imageExitHidePlace = unhide.node();
    // Sits to the left of the pause button, by one button's width and a gap of 12.
    Button& settings = addIconButton(
        hud.controls, "Settings", pinned(anchor::kTopRight, {-kMargin - kTouchSize - 12, -kMargin}, Vec2{kTouchSize}),
        {.icon = "settings", .color = kBlue});
    onTap(settings, {level.rules, &GameControll::PauseGame});
    // Below the banner's reach on a tall screen.
    whenTall(settings.node(), {.shift = {0, -kTouchSize - 12}});
    level.rules.gameControllPanel = hud.controls;
    addStatus(level);
    // A level may lack either parent. The cues need both, and are left out otherwise.
    if (level.mother && level.father) addStepCues(hud.actions, level.mother->node(), level.father->node());
}

BoxStyle vignette() {
    // Clear out to 0.55 of the way to the sides, and full from 1.375 on, which is beyond them and short of the corners.
    return {.vignette = {0.55F, 1.375F}};
}

// The box starts invisible, whatever the alpha of its colour, because the widget's alpha is set to
// 0. Clips then write that alpha, clamped to 0..1 in case a curve overshoots. The lambda holds the
// widget by reference, which works because widget and ClipPlayer belong to the same node.
ClipPlayer& addFader(Node& parent, std::string_view name, const BoxStyle& style, Color color) {
    Node& node = addTint(parent, name, style, color).node();
    Widget& widget = node.require<Widget>();
    widget.alpha = 0;
    auto& fader = node.add<ClipPlayer>();
    fader.bindValue("Opacity", widget, [&widget](float opacity) { widget.alpha = clamp01(opacity); });
    return fader;
}

}  // namespace blorvik::house
