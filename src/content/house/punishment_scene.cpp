#include "content/house/punishment_scene.h"

#include "content/house/escape_hud.h"
#include "content/house/first_person.h"
#include "content/house/quest_display.h"
#include "content/house/room_view.h"
#include "content/house/stagecraft.h"
#include "content/models/people/family.h"
#include "content/ui/scene_music.h"
#include "content/ui/showcase.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/touch_controls.h"
#include "escape/family/mother.h"
#include "escape/level/escape_hub.h"
#include "escape/menus/player_look.h"
#include "escape/punishment/punishment.h"
#include "escape/quests/quest_manager.h"

namespace blorvik {
namespace {

using namespace house;
using namespace theme;

constexpr Place kBoyPlace = facing(kEast, kScoldingParent.at - Vec3{2.7F, 0, 0});

/// Moves a likeness of the boy through his exercise, half a loop for each press of the button.
class ExerciseMirror : public Component {
public:
    ExerciseMirror(PlayerController& player, Animator& likeness) : player_(player), likeness_(likeness) {}

private:
    void onStart() override { likeness_->play("SitUp"); }

    void onUpdate() override {
        // Each half takes about a quarter of a second, however fast the taps come, and a backlog is made up faster.
        constexpr float kHalfLoop = 0.65F, kSpeed = 2.6F, kCatchUpRate = 5;
        if (std::exchange(crouched_, player_->crouch) != player_->crouch) owed_ += kHalfLoop;
        const float speed = std::max(kSpeed, owed_ * kCatchUpRate);
        likeness_->speed = deltaTime() > 0 ? std::min(speed, owed_ / deltaTime()) : 0;
        owed_ -= likeness_->speed * deltaTime();
    }

    Ref<PlayerController> player_;
    Ref<Animator> likeness_;
    bool crouched_ = false;
    float owed_ = 1.3F;  ///< Seconds of the clip still to play. He begins by showing how it is done.
};

PlayerController& addCulprit(Node& root) {
    PlayerController& player = addPlayer(root, kBoyPlace);
    player.isPunishment = true;
    player.walkSpeed = player.crouchSpeed = 0;
    player.cameraCrouchOffset = .28;  // The parent's face stays in the picture.
    player.countingClips = numberedSounds("count/", kSitUps);
    return player;
}

template <class Parent>
Node& addParent(Node& root, std::string name, FamilyModel (*addFigure)(Node&), std::string_view voice, Node& boysEyes) {
    Node& node = addChild(root, std::move(name), kScoldingParent).setActive(false);
    auto& parent = node.add<Parent>();
    parent.animator = addFigure(node).animator;
    addFootShadow(node);
    parent.animator->play("idle");
    parent.au = node.add<AudioSource>();
    const std::vector<Sound> lines = numberedSounds(voice, 8);
    std::size_t next = 0;
    for (Sound* line : {&parent.yelling1, &parent.yelling2, &parent.yelling3, &parent.yelling4, &parent.yelling5,
                        &parent.yelling6, &parent.yelling7, &parent.yelling8}) {
        *line = lines[next++];
    }
    auto& gaze = node.add<IKControl>();
    gaze.ikActive = true;
    gaze.lookObj = boysEyes;
    return node;
}

void addCounter(const Hud& hud, GameManger& hub, PlayerController& player) {
    Node& card = addCard(hud.actions, "SitUps", pinned(anchor::kLeft, {kMargin + 14, -30}, {270, 420})).node();
    addRibbon(card, "SIT-UPS", pinned(anchor::kTop, {0, 34}, {200, 70}), kOrange);
    Node& stand = addShowcase(card, pinned(anchor::kTop, {0, -34}, {250, 260}), 1.4);
    stand.add<ExerciseMirror>(player, *addBoy(stand, stand.add<PlayerTextures>()).animator);

    hub.punishmentcounterText =
        addLabel(card, "Count", "0", pinned(anchor::kBottom, {-46, 58}, {100, 76}), 68, kYellow);
    hub.punishmentcounterText->style.align = anchor::kRight;
    addParagraph(card, "Goal", fmt::format("/ {}", kSitUps), pinned(anchor::kBottom, {50, 62}, {90, 50}), 38);
    hub.punishmentslider = addProgressBar(card, "Progress", pinned(anchor::kBottom, {0, 24}, {226, 32}));
    hub.punishmentslider->setFill(0);
}

void addButtons(const Hud& hud, GameManger& hub, PlayerController& player) {
    HoldButton& exercise =
        addCrouchButton(hud, player, pinned(anchor::kBottomRight, {-60, 70}, Vec2{190}), "TAP! TAP!");
    exercise.node().add<Sway>(SwayStyle{.pulse = .04F, .period = .7F});
    // Above the parent's words on a tall screen, which has no room beside them.
    whenTall(exercise.node(), {.shift = {0, 120}});
    const Placement besidePause = pinned(anchor::kTopRight, {-kMargin - kTouchSize - 12, -kMargin}, {190, kTouchSize});
    Button& skip = addAdButton(hud.controls, "Skip", besidePause, "SKIP");
    onTap(skip, {hub, &GameManger::OnSkip_Punishment});
    // Below the pause button on a tall screen, where the banner reaches further across.
    whenTall(skip.node(), {.shift = {kTouchSize + 12, -kTouchSize - 12}});
}

}  // namespace

void buildPunishmentScene(Node& root) {
    addBuilding(root);
    GameManger& hub = addHub(root);
    hub.isPunishment = true;
    PlayerController& player = addCulprit(root);
    hub.player = player.node();

    auto& manager = root.addChild("Punishment").add<PunishmentManager>();
    Node& eyes = *player.cameraTransform;
    manager.Mother = addParent<PunishmentManagerMother>(root, "Mother", addMother, "mother/yelling", eyes);
    manager.Father = addParent<PunishmentManagerFather>(root, "Father", addFather, "father/yelling", eyes);

    const Hud hud = addHud(root, hub);
    addSceneMusic(hud.controls.addChild("Music"), "music/punishment");
    // He must face the music, and the mouse is needed for the buttons.
    hud.actions.getInChildren<LookPad>(Search::IncludeInactive)->node().setActive(false);
    // The parent's orders are spoken lines like the others, in the same card.
    addSpokenQuestDisplay(hud, kParent.get() == 1 ? kDad : kMom);
    addCounter(hud, hub, player);
    addButtons(hud, hub, player);
    addFailPanel(hud, hub);
}

}  // namespace blorvik
