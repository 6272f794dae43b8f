#include "content/steal/offer_fittings.h"

#include "content/models/props/fair.h"
#include "content/models/props/park.h"
#include "content/steal/collectibles.h"
#include "content/steal/fittings.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/render/effects.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/text.h"
#include "steal/creatures/creature.h"
#include "steal/economy.h"
#include "steal/world/effects.h"
#include "steal/world_mode.h"

namespace blorvik {
namespace {

using namespace palette;

constexpr float kSignScale = 0.8F;
constexpr float kSeenWithin =
    52;  ///< Metres from the camera: the plaza is left out of the view from the player's base.

void addLettering(Node& board, std::string_view text, Vec3 at, Vec2 size, Color color) {
    Label3D& label = addSignText(board, text, {.at = at}, size, color);
    label.fadeStart = kSeenWithin - 10;
    label.fadeEnd = kSeenWithin - 4;
}

}  // namespace

Node& addOfferSign(Node& parent, const OfferSign& sign) {
    const Vec2 face = props::kBillboardSize;
    const Vec3 middle = kUp * sign.height / kSignScale;
    const Vec3 badge = middle + Vec3{0, face.y / 2 + 0.3F, 0.14F};
    const auto shapes = [&](Model& m) {
        props::addBillboard(m, sign.color, middle.y);
        if (sign.forAd) m.group({.at = badge}, [&] { props::adBadge(m); });
    };
    Node& board = addChild(parent, "OfferSign", {.at = -kForward * sign.setBack, .scale = Vec3{kSignScale}});
    addModel(board, bake(shapes), {.castsShadows = false}).maxDistance = kSeenWithin;
    // It hangs at the camera's height, so the camera must stop at it instead of looking at its back.
    board.add<BoxCollider>(Vec3{face + 0.4F, 0.3F}, middle).shapesNavMesh = false;

    const Vec3 front = middle + kForward * props::kBillboardFront;
    addLettering(board, sign.title, front + kUp * 0.32F, {face.x - 0.3F, 1.05F}, kYellow);
    addLettering(board, sign.note, front - kUp * 0.5F, {face.x - 0.3F, 0.6F}, kWhite);
    if (sign.forAd) addLettering(board, "FREE", badge + props::kAdBadgeText, {1.2, 0.58}, kWhite);
    return board;
}

Node& addSparkles(Node& parent, Color color) {
    Node& sparkles = parent.addChild("Sparkles", kUp * 0.5F);
    sparkles.add<ParticleEmitter>(ParticleStyle{.shape = Shape::Sparkle,
                                                .colors = {kWhite, color},
                                                .rate = 7,
                                                .lifetime = {1.2F, 1.8F},
                                                .size = {0.25F, 0.45F},
                                                .endScale = 0.2F,
                                                .speed = {0.8F, 1.4F},
                                                .spread = 8,
                                                .area = {2.2, 0.4, 2.2},
                                                .prewarmed = true});
    return sparkles;
}

Node& addFanfare(Node& parent, Sound jingle) {
    constexpr float kSeconds = 3;
    Node& fanfare = parent.addChild("Fanfare", kUp).setActive(false);
    fanfare.add<ParticleEmitter>(ParticleStyle{.shape = Shape::Square,
                                               .colors = {kYellow, kPink, kSky, kLime, kWhite},
                                               .burst = 70,
                                               .lifetime = {1.6F, 2.6F},
                                               .size = {0.12F, 0.2F},
                                               .speed = {4, 9},
                                               .spread = 50,
                                               .gravity = 6,
                                               .drag = 1.6F,
                                               .spin = 300,
                                               .tumbles = true});
    fanfare.add<SoundCue>().clip = jingle;
    auto& player = fanfare.add<ClipPlayer>();
    player.setClips({Clip("Fanfare", kSeconds).event(kSeconds, "SwitchOff")});
    player.playOnEnable = "Fanfare";
    auto& switcher = fanfare.add<AutoDisableGameObjectonAnimation>();
    player.on("SwitchOff", {switcher, [&switcher](AnimEvent) { switcher.SwitchOff(); }});
    return fanfare;
}

void addHum(Node& parent, Sound loop, float volume) {
    Node& node = parent.addChild("Hum");
    auto& source = node.add<AudioSource>();
    source.clip = loop;
    source.volume = volume;
    source.loop = source.playWhenEnabled = source.spatial = true;
    source.range = {6, 16};  // The listener is the camera, 7.5 m behind the player.
    node.add<HeedsSoundSwitch>();
}

MeshRenderer& addAttraction(Node& parent, std::string name, ModelFunction model, const Place& place) {
    Node& node = addChild(parent, std::move(name), place);
    MeshRenderer& renderer = addModel(node, model);
    renderer.maxDistance = kSeenWithin;
    makeProps(node);
    return renderer;
}

void addPadZone(Node& node, Vec3 size) {
    addZone(node, size).meets = layerBit(layout::kPlayerLayer);
}

const CreatureKind& prizeOfMode(std::string_view creature, std::string_view car) {
    return creatureKind(selectedMode() == WorldMode::Cars ? car : creature);
}

BlorvikCharacter& addPrize(Node& stand, const CreatureKind& kind) {
    Node& node = stand.addChild(kind.name, kUp * props::kPedestalHeight);
    BlorvikCharacter& creature = makeCollectible(node, kind);
    node.getInChildren<MeshRenderer>()->maxDistance = kSeenWithin;
    return creature;
}

std::string earningsOf(const CreatureKind& kind) {
    return fmt::format("Earns ${} a second", FormatNumber(kind.income));
}

}  // namespace blorvik
