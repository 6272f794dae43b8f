/*
 * Builds the boy as seen from his own eyes: a capsule with its controller, a chain of nodes that
 * carries the camera, and a headless body below. Eyes holds the height, Bob plays the clips for
 * idling, walking and being hit, and Camera plays the final reel, so each movement adds to the one
 * above it instead of overwriting it. addPlayer has to set the camera offsets before it calls
 * addView, which reads them. Events in Bob's clips lead back into the game: footsteps go to the
 * controller, and the blow calls knockSilly.
 */
#include "content/house/first_person.h"

#include "content/house/stagecraft.h"
#include "content/models/people/family.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/character_controller.h"
#include "engine/render/camera.h"
#include "engine/render/effects.h"
#include "engine/render/mesh_renderer.h"
#include "escape/menus/player_look.h"
#include "escape/player/player_controller.h"

namespace blorvik::house {
namespace {

using Channel = Clip::Channel;

constexpr float kRadius = 0.28F;
constexpr float kEyeHeight = 1.3F;
constexpr float kCrouchedEyeHeight = 0.62F;
constexpr float kRollingPinLands = 0.5F;  ///< Seconds into the mother's swing.

/// Keeps the body that he sees when he looks down under his eyes, and walking when he does.
class OwnBody : public Component {
public:
    // The CharacterController is looked up here, so it must be on the player's node before the
    // body is added.
    OwnBody(PlayerController& player, const FamilyModel& model)
        : player_(player), capsule_(player.node().get<CharacterController>()), model_(model) {}

private:
    void onLateUpdate() override {
        constexpr float kBehindEyes = 0.33F;
        model_.root->setActive(!player_->locked);
        // Standing, the eyes are at kEyeHeight - kPivotHeight, which puts the body at
        // -kPivotHeight, the floor under the pivot. Crouching fully lowers the eyes by .68, and
        // the body sinks by the same .68, so it keeps its distance below the camera instead of
        // rising into view.
        node().setLocalPosition({0, player_->cameraTransform->localPosition().y - kEyeHeight, -kBehindEyes});
        // The height is left out of the speed, so that falling does not set the legs walking.
        model_.animator->setFloat("Magnitude", player_->lockedMovement ? 0 : glm::length(flat(capsule_->velocity())));
    }

    Ref<PlayerController> player_;
    Ref<CharacterController> capsule_;
    FamilyModel model_;
};

void addBody(PlayerController& player) {
    Node& body = player.node().addChild("Body");
    const FamilyModel model = addBoy(body, body.add<PlayerTextures>());
    // The camera sits where the head is, and would otherwise look out from inside it.
    model.root->require("Head").setActive(false);
    // Inactive parts are included because the head has just been switched off. Shadows are off
    // since the body would cast one without a head.
    for (MeshRenderer* part : body.getAllInChildren<MeshRenderer>(Search::IncludeInactive)) {
        part->material.castsShadows = false;
    }
    body.add<OwnBody>(player, model);
}

std::vector<Clip> cameraClips() {
    // In Walk, the steps at .2 and .5 are .3 seconds apart, and so are .5 and the next .2 after
    // the loop of .6, which keeps the footfalls even. In Hit, Struck fires at the very moment the
    // ducking ends, when the rolling pin lands.
    return {
        Clip("Idle", 4).looped().wave(Channel::Move, "", Vec3{0}, {0, .006, 0}),
        Clip("Walk", .6)
            .looped()
            .wave(Channel::Move, "", Vec3{0}, {0, .022, 0}, 2)
            .wave(Channel::Turn, "", Vec3{0}, {0, 0, .35})
            .event(.2, "FootStepPlay")
            .event(.5, "FootStepPlay"),
        // He ducks too late.
        Clip("Hit", 1)
            .move("", {{0, Vec3{0}}, {kRollingPinLands, {0, -.08, -.05}}})
            .turn("", {{0, Vec3{0}}, {.3, {12, 0, 0}}})
            .event(kRollingPinLands, "Struck"),
        // He starts, and shivers.
        Clip(kFoundClip, 4).wave(Channel::Turn, "", Vec3{0}, {0, .5, 1.2}, 26),
    };
}

/// Knocked onto the seat of his trousers, he sways and looks up at whoever did it.
Clip reelClip() {
    // He drops to -.45 and rebounds to -.38 by .6 seconds, then the sway dwindles. The last pitch
    // is still -11, so he is left looking up. Hit tips the view the other way, with +12.
    return Clip("Reel", 3)
        .move("", {{0, Vec3{0}}, {.12, {.08, .05, -.12}}, {.45, {.1, -.45, -.15}}, {.6, {.1, -.38, -.15}}})
        .turn("", {{0, Vec3{0}},
                   {.1, {-12, 26, -20}},
                   {.5, {-14, -9, 13}},
                   {1, {-7, 7, -10}},
                   {1.6, {-13, -5, 8}},
                   {2.3, {-8, 4, -6}},
                   {3, {-11, 0, 3}}});
}

void addStars(Node& camera) {
    // The stars follow the node, so they stay before his eyes while the camera reels. knockSilly
    // sets them off.
    const ParticleStyle stars{.shape = Shape::Star,
                              .colors = {palette::kYellow, palette::kGold, palette::kWhite},
                              .burst = 22,
                              .lifetime = {1.6, 2.4},
                              .size = {.05, .11},
                              .endScale = .6,
                              .speed = {.5, 1.1},
                              .area = {.2, .1, 0},
                              .drag = 2.4,
                              .spin = 260,
                              .followsNode = true};
    camera.addChild("Stars", {0, .02, .62}).add<ParticleEmitter>(stars, false);
}

void addView(PlayerController& player) {
    Node& eyes = player.node().addChild("Eyes", {0, player.cameraNormalOffset, 0});
    player.cameraTransform = eyes;

    Node& bob = eyes.addChild("Bob");
    player.cameraAnimation = bob.add<ClipPlayer>();
    player.cameraAnimation->setClips(cameraClips());
    player.cameraAnimation->on("FootStepPlay", {player, [&player](AnimEvent) { player.FootStepPlay(); }});
    player.cameraAnimation->on("Struck", {player, [&player](AnimEvent) { knockSilly(player); }});
    player.cameraIdleAnimName = "Idle";
    player.cameraMoveAnimName = "Walk";
    player.cameraHitAnimName = "Hit";

    Node& view = bob.addChild("Camera").setTag(kMainCameraTag);
    view.add<ClipPlayer>().setClips({reelClip()});
    auto& camera = view.add<Camera>();
    camera.lens = {.fieldOfView = 62, .nearPlane = .07};
    camera.foregroundLayers = layerBit(kHandLayer);
    addStars(view);
}

}  // namespace

PlayerController& addPlayer(Node& root, const Place& place) {
    Node& node = addPivot(root, "Player", place).setTag("Player").setLayer(kPlayerLayer);
    // The node lies at the middle of the capsule, so its full height is twice the pivot's.
    // normalHeight below has to agree with it.
    node.add<CharacterController>(kRadius, 2 * kPivotHeight);
    node.add<AudioSource>();

    auto& player = node.add<PlayerController>();
    player.walkSpeed = 3.2;
    player.crouchSpeed = 1.6;
    player.normalHeight = 2 * kPivotHeight;
    // Above the crouched eye height of .62, so the eyes stay inside the lowered capsule, .16 below
    // its top.
    player.crouchHeight = .78;
    // Eye heights are measured from the floor, but the offsets from the pivot, hence the
    // subtraction.
    player.cameraNormalOffset = kEyeHeight - kPivotHeight;
    player.cameraCrouchOffset = kCrouchedEyeHeight - kPivotHeight;
    player.obstacleLayers = layerBit(0);
    player.legsFixTime = 3;
    player.legBreakSound = Sound{"house/leg_break"};
    player.footSteps = numberedSounds("steps/wood", 5);
    addView(player);
    addBody(player);
    return player;
}

// Of the nodes directly under the eyes, the one that contains the camera stays active, which is
// Bob, and the others are switched off. The reel plays on the camera's own node, on top of
// whatever pose Bob's clip has reached.
void knockSilly(PlayerController& player) {
    Node& view = player.cameraTransform->require("Camera");
    // What he carries is stowed just out of sight, where the falling camera would find it. The level is over anyway.
    for (const auto& carried : player.cameraTransform->children()) carried->setActive(view.isInside(*carried));
    view.require<ClipPlayer>().play("Reel");
    view.require("Stars").require<ParticleEmitter>().play();
}

}  // namespace blorvik::house
