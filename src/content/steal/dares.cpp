// The corners of the steal world that guard a prize or put on a show: the walled garden, the waves and the plants.

#include "content/models/kit/scenery.h"
#include "content/models/props/fair.h"
#include "content/models/props/park.h"
#include "content/steal/fittings.h"
#include "content/steal/offer_fittings.h"
#include "content/steal/steal_world.h"
#include "content/ui/motion.h"
#include "engine/nav/nav_surface.h"
#include "engine/physics/collider.h"
#include "engine/render/effects.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/text.h"
#include "steal/player/player_hub.h"
#include "steal/world/effects.h"
#include "steal/world/pads.h"
#include "steal/world/plant.h"
#include "steal/world/wave_hazard.h"

namespace blorvik {
namespace {

using namespace layout;
using namespace palette;

/// Gives a pedestal a node of its own, to which its creature returns when it is dropped.
void addFreePrize(Node& parent, Scenery& scenery, std::string name, const Place& place, const CreatureKind& kind) {
    // The pedestal is merged into the scenery while the stand is a separate node. They coincide
    // only if the scenery belongs to the same parent, as it does for both callers, and the call
    // must come before the scenery is finished.
    scenery.build([](Model& m) { props::addPedestal(m, kGold); }, place);
    Node& stand = addChild(parent, std::move(name), place);
    addPrize(stand, kind);
}

void gardenWalls(Model& m) {
    constexpr float kHeight = 1.5F;
    const Vec2 size = kRewardGarden.size;
    const auto addWall = [&](Vec3 from, Vec3 to) {
        // The extra half metre is the wall's thickness, which closes the corners. Here the length
        // runs along Z, so the yaw is used as it is.
        const float length = glm::distance(from, to) + 0.5F;
        m.group({.at = (from + to) / 2.0F, .turn = {0, yawOf(to - from), 0}}, [&] {
            m.box({.5, kHeight, length}, patterned(kLilac, Pattern::Bricks), {.at = kUp * kHeight / 2.0F});
            m.box({.7, .2, length + .2F}, glossy(kGold), {.at = kUp * kHeight});
            // The wall looks 1.5 m high but blocks up to 10 m.
            m.solid({.5, 10, length}, {.at = kUp * 5.0F});
        });
    };
    m.mirrored([&] {
        addWall({props::kGateWidth / 2 + .6F, 0, 0}, {size.x / 2, 0, 0});
        addWall({size.x / 2, 0, 0}, {size.x / 2, 0, -size.y});
        // Goes only as far as the middle; the mirrored half completes the back wall.
        addWall({size.x / 2, 0, -size.y}, {0, 0, -size.y});
    });
    addPaving(m, rectangleOutline(size), patterned(kCream, Pattern::Checker), {0, 0, -size.y / 2}, 2);
    // Shorter than the garden by a metre and shifted by half of one, so it starts at the gate line
    // and ends 1 m before the back wall: from 0 to -19 in a garden 20 m deep.
    addPaving(m, rectangleOutline({3, size.y - 1}), patterned(kPurple, Pattern::Carpet), {0, 0, .5F - size.y / 2}, 3);
    addPaving(m, rectangleOutline({props::kGateWidth, 2.4}, .3), glowing(kPurple, .5), {0, 0, 1.2}, 4);
}

void addGate(Node& garden) {
    Node& gate = garden.addChild("VipGate");
    gate.add<VIPSafSafeArea>().fanfare = addFanfare(garden, Sound{"steal/unlock"});
    // Reaches from the gate line to 2 m before it, within the glowing mat of 2.4 m that
    // gardenWalls lays there. It meets the player's layer alone, so a rival who walks over it sets
    // nothing off.
    gate.add<BoxCollider>(Vec3{props::kGateWidth, 3, 2}, Vec3{0, 1.5, 1}).setTrigger().meets = layerBit(kPlayerLayer);
    Node& bars = addAttraction(gate, "Bars", props::royalGate).node().setLayer(kPropLayer);
    // The bars leave the nav mesh as it is, so it runs on through the gateway. The NavObstacle
    // below is what stands for them in navigation.
    bars.add<BoxCollider>(Vec3{props::kGateWidth + .4F, 10, .4}, kUp * 5.0F).shapesNavMesh = false;
    bars.add<NavObstacle>(Vec3{props::kGateWidth + 1, 4, 1.2});
    addOfferSign(gate, {"VIP GARDEN", "2 rare prizes! Wait on the mat", kPine, true, 4.1F, -0.2F});
}

void addRewardGarden(Node& root) {
    Node& garden = addChild(root, "VipGarden", kRewardGarden.gate.place());
    // Collects walls, pillars, pedestals and cash into one chunk, so whatever is to be part of it
    // has to be added before finish().
    Scenery scenery(garden, "Walls");
    scenery.material.clearsView = true;
    scenery.add(gardenWalls);
    scenery.add(props::gatePillars);
    addFreePrize(garden, scenery, "VipPrize 0", {.at = {-3, 0, -10.5}}, prizeOfMode("Kingorb", "Turbonk"));
    addFreePrize(garden, scenery, "VipPrize 1", {.at = {3, 0, -10.5}}, prizeOfMode("Glimmoth", "Vroomlet"));
    for (float x : {-5.6F, 5.6F}) scenery.add(props::cashPile, {.at = {x, 0, -11}, .scale = Vec3{1.6F}});
    makeProps(scenery.finish(Scenery::kOneChunk));
    addGate(garden);

    Node& sweeper = addAttraction(garden, "Sweeper", props::sweeper, {.at = {0, 0, -5.2}}).node().setLayer(kPropLayer);
    // The long low box is the arm and stays out of the nav mesh. The capsule stands in the middle
    // and keeps the default.
    sweeper.add<BoxCollider>(Vec3{5, .7, .4}, kUp * .35F).shapesNavMesh = false;
    sweeper.add<CapsuleCollider>(.45F, 2.4F);
    sweeper.add<moveObstacle>().speed = 45;

    for (float side : {-1.0F, 1.0F}) {
        const Place onPillar{.at = {(props::kGateWidth / 2 + .35F) * side, 4.2, 0}};
        MeshRenderer& gem = addAttraction(garden, "Gem", props::gem, onPillar);
        gem.material.castsShadows = false;
        gem.node().add<moveObstacle>().speed = 60;
        auto& hues = gem.node().add<RandomGlowingRGB>();
        hues.useSmoothNoise = false;
        hues.emissionIntensity = 0.08F;
    }
}

/// Lets a wave's model rise out of the sand where a pass begins, and sink where it ends.
class Swell : public Component {
public:
    explicit Swell(float endZ) : endZ_(endZ) {}

private:
    void onLateUpdate() override {
        constexpr float kRampMetres = 4;
        const float z = node().position().z;
        // A wave travels towards smaller z, so a z above the last one means that it was put back
        // to the start and a new pass begins. The first update counts as one too, since lastZ_
        // starts at minus infinity.
        if (z > lastZ_) startZ_ = z;
        lastZ_ = z;
        // The nearer end of the pass decides: 1 m after the start the height is 0.25, from 4 m on
        // it is full, and 2 m before the end it is 0.5. The clamp keeps the scale above zero at
        // both ends, and also if the wave overshoots.
        const float height = std::min(startZ_ - z, z - endZ_) / kRampMetres;
        node().setLocalScale({1, std::clamp(height, 0.02F, 1.0F), 1});
    }

    float endZ_;
    float startZ_ = 0;
    float lastZ_ = -kInfinity;
};

constexpr float kLaneWidth = 2.35F;
constexpr float kWavesEndZ = kForecourtZ - 20;  ///< Where each wave's pass ends.

/// A lane of wet sand, and the wave that rolls down it.
Node& addWave(Node& beach, Scenery& lanes, std::string name, float lane, Color color) {
    // The middle of the lane: lanes 0, 1 and 2 lie 1.175, 3.525 and 5.875 m from the strip's edge.
    const float x = kWaveStrip.min.x + kLaneWidth * (lane + 0.5F);
    lanes.build([&](Model& m) {
        const Paint wet = patterned(blend(color, kWhite, 0.5F), Pattern::Water);
        // The sand reaches from 1 m beyond the end of the pass to 109 m before it.
        addPaving(m, rectangleOutline({kLaneWidth - 0.2F, 110}, 1), wet, {x, 0, kWavesEndZ + 54});
    });
    // Turned to face -Z, the way it rolls. It waits at the end of the pass, where Swell keeps it
    // flat.
    Node& wave = beach.addChild(std::move(name), {x, 0, kWavesEndZ}, euler(0, 180, 0));
    // The zone is 1.85 m wide and the water 2.15 m, so brushing the outer 0.15 m of a wave on
    // either side doesn't count.
    addPadZone(wave, {kLaneWidth - 0.5F, 2.4, 2});
    wave.add<hiTWAVEpLAYER>();
    Node& water = wave.addChild("Water");
    const BakedModel model = bake([&](Model& m) { props::addWave(m, kLaneWidth - 0.2F, color); });
    addModel(water, model, {.castsShadows = false}).maxDistance = 36;
    // Swell scales this child and not the wave itself, whose trigger therefore keeps its full
    // height while the water rises and sinks.
    water.add<Swell>(kWavesEndZ);
    addHum(wave, Sound{"steal/wave"}, 0.5F);
    return wave;
}

void addWaves(Node& root, Node& player) {
    Node& beach = root.addChild("Waves");
    Scenery scenery(beach, "Lanes");
    scenery.material.castsShadows = false;

    auto& waves = beach.add<WaterWavesHandler>();
    waves.waveEasy = addWave(beach, scenery, "WaveEasy", 0, kTeal);
    waves.waveMedium = addWave(beach, scenery, "WaveMedium", 1, kBlue);
    waves.waveHard = addWave(beach, scenery, "WaveHard", 2, kPurple);
    waves.player = player;
    waves.startPointOffset = 20;
    // The same z that addWave gives to Swell. If the two differed, the water would sink too early
    // or be cut off at full height.
    waves.endPoint = beach.addChild("WaveEnd", kForward * kWavesEndZ);
    waves.hardSpeed = 3;

    const Spot prize{{kWaveStrip.max.x - 0.7F, 0, kForecourtZ}, -90};
    addFreePrize(beach, scenery, "WavePrize", prize.place(), prizeOfMode("Starlump", "Vroomlet"));
    // Looks up the stand that addFreePrize has just made, so the name has to match and the order
    // must stay.
    addOfferSign(beach.require("WavePrize"), {"WAVE DASH", "Dodge the waves, grab me!", kBlue, false});
    makeProps(scenery.finish(Scenery::kOneChunk));
}

void buildFireball(Node& fireball) {
    const auto flame = [](Model& m) {
        m.ball(.2, glowing(kYellow));
        // The flame points to -Z, so it trails behind a fireball that flies forward.
        m.spike({0, 0, -.04}, {0, 0, -.7}, .22, glowing(fading(kOrange, kRed)));
    };
    addModel(fireball, flame, {.castsShadows = false}).maxDistance = 30;
    fireball.add<ParticleEmitter>(ParticleStyle{.shape = Shape::Disc,
                                                .colors = {kOrange, kYellow, kRed},
                                                .rate = 30,
                                                .lifetime = {0.25F, 0.4F},
                                                .size = {0.14F, 0.26F},
                                                .endScale = 0.2F,
                                                .speed = {0.3F, 0.9F}});
    auto& cue = fireball.add<SoundCue>();
    cue.clip = Sound{"steal/plant_shoot"};
    cue.heardWithin = 7;
}

void addPlant(Node& root, const Spot& spot) {
    MeshRenderer& model = addAttraction(root, "Plant", props::spitter, spot.place());
    model.maxDistance = 32;
    Node& node = model.node();
    makeProps(node);
    node.require("Head").add<Sway>(SwayStyle{.rock = 7, .period = 2.2F});
    auto& plant = node.add<Plant>();
    // A recipe and not a node: buildFireball fills in a node when a fireball is made from it.
    plant.projectilePrefab = {"Fireball", buildFireball};
    plant.projectileSpeed = 5;
    // A child of the plant and not of its swaying head, so the rocking doesn't throw off the aim.
    plant.firePoint = node.addChild("Mouth", props::kSpitterMouth);
}

}  // namespace

void addDares(StealWorld& world) {
    Node& root = world.root.addChild("Dares");
    addRewardGarden(root);
    // The waves are handed the player's node, so world.player.hub has to be set before this is
    // called.
    addWaves(root, world.player.hub->node());
    for (const Spot& spot : kPlantTurrets) addPlant(root, spot);
}

}  // namespace blorvik
