/*
 * Builds the player's node with all that hangs on it, and the camera that follows it. The hub
 * component is added early, and the later steps store in it the models, base handler, arrow, coin
 * effect and camera rig, through which other code reaches them. The camera target is made before
 * the movement and the rig, because both refer to it. The world's base must be filled in
 * beforehand, as its slots, arrival point, security and cash visuals are handed to the base
 * handler.
 */
#include "content/characters/dressed_player.h"
#include "content/models/people/steal_motions.h"
#include "content/steal/collectibles.h"
#include "content/steal/steal_world.h"
#include "engine/anim/animator.h"
#include "engine/physics/character_controller.h"
#include "engine/render/camera.h"
#include "engine/render/effects.h"
#include "engine/ui/text.h"
#include "steal/base/player_base.h"
#include "steal/creatures/creature.h"
#include "steal/player/follow_camera.h"
#include "steal/player/path_arrow.h"
#include "steal/player/player_hub.h"
#include "steal/player/third_person_controller.h"
#include "steal/world_mode.h"

namespace blorvik {
namespace {

using namespace palette;

constexpr float kRadius = 0.35F;
constexpr float kHeight = 1.8F;

void addMovement(Node& player, Node& cameraTarget) {
    // The centre is raised by half the height, 0.9 m, so that the capsule's foot is at the node's
    // origin, on the ground.
    player.add<CharacterController>(kRadius, kHeight, kUp * kHeight / 2.0F);
    // The rivals' makePlayerHittable requires this component, the character controller and the
    // animator on the player, so addRivals has to come after addPlayer.
    player.add<ThirdPersonInputs>();
    auto& controller = player.add<ThirdPersonController>();
    controller.SprintSpeed = 8;
    controller.JumpTimeout = 0.1F;
    controller.GroundLayers = layout::kGroundLayers;
    controller.CameraTarget = cameraTarget;
    controller.CameraAngleOverride = 15.5F;
    controller.BottomClamp = -25;
    controller.TopClamp = 45;
    controller.LandingAudioClip = Sound{"steal/land"};
    controller.FootstepAudioClips = {Sound{"steps/grass1"}, Sound{"steps/grass2"}, Sound{"steps/grass3"},
                                     Sound{"steps/grass4"}};
}

BasedHandler& addBaseHandler(Node& player, const StealWorld::Base& base) {
    auto& handler = player.add<BasedHandler>();
    handler.isPlayerBase = true;
    // Creatures and cars are given the same slots.
    handler.BlorvikCharSlot = handler.CarSlots = base.slots;
    handler.BasePos = base.arrival;
    handler.baseSecurityHandling = base.security;
    handler.cashGeneratedVisuals = base.cash;
    handler.CharacterPrefabs = collectibleTemplates(commonCreatures());
    handler.CarsPrefabs = collectibleTemplates(carKinds());
    // The special creatures are offered in every mode.
    for (const CreatureKind& kind : specialCreatures()) {
        // The special kinds go to the end of both lists, so one of them may have a different index
        // in each when the lists before them differ in length.
        handler.CharacterPrefabs.push_back(collectibleTemplate(kind));
        handler.CarsPrefabs.push_back(collectibleTemplate(kind));
    }
    return handler;
}

NavmeshPathDraw& addArrow(Node& player) {
    Node& node = player.addChild("DirectionArrow");
    node.add<LineRenderer>(LineStyle{.color = kYellow,
                                     .width = 0.8F,
                                     .shape = Shape::Chevron,
                                     .repeatLength = 1.1F,
                                     .scrollSpeed = 2,
                                     .flat = true,
                                     .lift = 0.1F,
                                     .shadow = kCocoa});
    auto& arrow = node.add<NavmeshPathDraw>();
    arrow.groundLayers = layerBit(layout::kSolidLayer);
    return arrow;
}

Node& addCoinEffect(Node& player) {
    Node& effect = player.addChild("CoinEffect", kUp * 1.6F).setActive(false);
    // Sets what both fountains have in common, so each call gives only its looks. A value passed
    // for one of these fields would be overwritten.
    const auto addFountain = [&](ParticleStyle style) {
        style.rate = 10;
        style.burst = 16;
        style.lifetime = {0.7F, 1};
        style.speed = {4.5F, 7};
        style.spread = 36;
        // A piece thrown straight up at 7 climbs 7 * 7 / (2 * 11), about 2.2, and is at its top
        // after 0.64 s, within the shortest lifetime.
        style.gravity = 11;
        effect.add<ParticleEmitter>(std::move(style));
    };
    addFountain({.shape = Shape::Disc, .colors = {kGold, kYellow}, .size = {0.32F, 0.42F}, .tumbles = true});

    addFountain({.shape = Shape::Sparkle, .colors = {kWhite, kButter}, .size = {0.3F, 0.5F}, .endScale = 0.2F});
    return effect;
}

/// The rig comes after the player in the scene, so that it follows a target that has turned already.
Node& addCameraRig(StealWorld& world, Node& target) {
    Node& camera = world.root.addChild("Camera").setTag(kMainCameraTag);
    world.player.camera = camera.add<Camera>();
    world.player.camera->lens = {.fieldOfView = 55, .nearPlane = 0.2F, .farPlane = 260};

    Node& rig = world.root.addChild("CameraRig");
    auto& follow = rig.add<FollowCamera>();
    follow.camera = camera;
    follow.target = target;
    follow.distance = 7;
    follow.maxLift = 48;
    follow.obstacleLayers = layerBit(layout::kSolidLayer);
    // The hub gets this rig, which carries the FollowCamera, while world.player.camera refers to
    // the Camera on its own node.
    return rig;
}

}  // namespace

void addPlayer(StealWorld& world) {
    const layout::Spot& start =
        selectedMode() == WorldMode::GalaxyMultiStorey ? layout::kTowerStart : layout::kPlayerStart;
    Node& player = addChild(world.root, "Player", start.place());
    player.setTag("Player").setLayer(layout::kPlayerLayer);
    auto& clearance = player.add<LabelClearance>();
    clearance.size = {.8, 1.8, .8};
    clearance.center = kUp * .9F;
    player.add<Animator>().setGraph(playerGraph());
    auto& hub = player.add<MainPlayerRef>();
    world.player.hub = hub;

    for (int i = 0; i < kPlayerCount; ++i) {
        // The reference is used just within this pass, since adding the next model may move the
        // earlier ones. The hub's PlayerModel gets the roots in the same order, by index.
        const CharacterModel& model = world.player.models.emplace_back(addDressedPlayer(player, i));
        model.carryAnchor->add<BLORVIKCHARPOSRef>();
        hub.PlayerModel.push_back(model.root);
    }

    // This is 0.3 m above the top of the 1.8 m capsule.
    Node& cameraTarget = player.addChild("CameraTarget", kUp * 2.1F);
    addMovement(player, cameraTarget);
    hub.PlayerBasedHandler = world.player.base = addBaseHandler(player, world.base);
    hub.DirectionArrow = addArrow(player);
    hub.coinseffect = addCoinEffect(player);
    hub.MainPlayercamea = addCameraRig(world, cameraTarget);
}

}  // namespace blorvik
