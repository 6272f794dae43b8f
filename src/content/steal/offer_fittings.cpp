/*
 * Makes the fittings that surround an offer: its hanging sign, prize, sparkles, fanfare, hum and
 * trigger zone. The functions add nodes under a parent that the caller supplies, and most return
 * what they made so that the caller can adjust it. Signs share one scale and one node name:
 * GrowsWhenReadable changes the scale while the game runs, and joinOfferSigns finds the boards by
 * name to draw them as a single mesh. Because the joined mesh follows the original nodes, the
 * signs still shrink and grow one by one. Call joinOfferSigns after the signs under its root have
 * been added.
 */
#include "content/steal/offer_fittings.h"

#include "content/models/props/fair.h"
#include "content/models/props/park.h"
#include "content/steal/collectibles.h"
#include "content/steal/fittings.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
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

// Used for the board's scale, for its height and for the test against the HUD, so that these
// agree.
constexpr float kSignScale = 0.8F;
constexpr std::string_view kSignName = "OfferSign";
// Metres from the camera. The plaza is left out of the view from the player's base.
constexpr float kSignsSeenWithin = 22;
constexpr float kPrizesSeenWithin = 48;
// Small things vanish sooner: one measuring 2 m across its bounds is drawn up to 24 m away, and
// from 4 m upwards kPrizesSeenWithin is the limit.
constexpr float kSeenWithinPerMetreOfSize = 12;

/// A sign hangs at the camera's height. It shrinks away when it would fill the picture, when it is too far off to be
/// more than clutter, and when it would lie under a corner of the HUD.
class GrowsWhenReadable : public Component {
public:
    /// Heights in its own units: the foot and the top of what is written on it.
    GrowsWhenReadable(float bottom, float top, float width) : bottom_(bottom), top_(top), width_(width) {}

private:
    // Jumps straight to the right scale, so that signs do not all swell or shrink when the world
    // appears.
    void onStart() override { node().setLocalScale(wantedScale()); }

    void onUpdate() override {
        constexpr float kSeconds = 0.2F;
        const float scale = node().localScale().x;
        // Has to come before underTheHud_ is read below, because wantedScale also refreshes that
        // flag.
        const float wanted = wantedScale();
        // Gone at once from under the HUD, before its words show beneath a button.
        if (scale != wanted) {
            // The full change takes 0.2 seconds at any frame rate: 0.8 / 0.2 is 4 units of scale a
            // second, or about 0.07 in a frame of 1/60 s.
            node().setLocalScale(underTheHud_ ? wanted
                                              : moveTowards(scale, wanted, deltaTime() * kSignScale / kSeconds));
        }
    }

    float wantedScale() const {
        constexpr float kNearest = 7.7F;  // Metres before the camera: just beyond the player.
        const Camera* camera = drawingCamera();
        // With no camera there is nothing to measure against, so the sign keeps its full size.
        if (!camera) return kSignScale;
        const Vec3 away = node().position() - camera->node().position();
        // The near limit is depth along the view and the far one is true distance. A sign 10 m
        // ahead and 21 m to the side passes the first but fails the second, at 23.3 m. Signs
        // behind the camera have a negative depth and fail at once.
        const bool near = glm::dot(away, camera->node().forward()) > kNearest && glm::length(away) < kSignsSeenWithin;
        underTheHud_ = near && liesUnderTheHud(*camera);
        // The small scale is too tiny to see but not zero, which keeps the node's transform
        // invertible.
        return near && !underTheHud_ ? kSignScale : 0.001F;
    }

    /// Measured at full size, so that shrinking does not bring it back.
    bool liesUnderTheHud(const Camera&) const {
        return blorvik::liesUnderTheHud(node(), {{-width_ / 2, bottom_}, {width_ / 2, top_}}, kSignScale);
    }

    float bottom_, top_, width_;
    // Mutable because wantedScale is const yet records its finding here for onUpdate.
    mutable bool underTheHud_ = false;
};

void addLettering(Node& board, std::string_view text, const Place& place, Vec2 size, Color color) {
    // The fade starts only where the board itself shrinks away, so the words do not grow pale on a
    // board that is still in view.
    Label3D& label = addSignText(board, text, place, size, color);
    label.fadeStart = kSignsSeenWithin;
    label.fadeEnd = kSignsSeenWithin + 3;
}

}  // namespace

Node& addOfferSign(Node& parent, const OfferSign& sign) {
    const Vec2 face = props::kBillboardSize;
    // The board is scaled by 0.8, so heights inside it are divided by that first. A height of 3 m
    // becomes 3.75 units, which the scale turns back into 3 m. The set-back needs no such step,
    // since it is measured in the parent's units.
    const Vec3 middle = kUp * sign.height / kSignScale;
    const Vec3 badge = middle + Vec3{0, face.y / 2 + 0.5F, 0};
    const auto shapes = [&](Model& m) {
        props::addBillboard(m, sign.color, middle.y);
        if (sign.forAd) m.group({.at = badge}, [&] { props::adBadge(m); });
    };
    Node& board = addChild(parent, std::string(kSignName), {.at = -kForward * sign.setBack, .scale = Vec3{kSignScale}});
    addModel(board, bake(shapes), {.castsShadows = false}).maxDistance = kSignsSeenWithin;
    // The area tested against the HUD must take in the badge when there is one, as that stands
    // above the board's upper edge.
    const float top = sign.forAd ? badge.y + .3F : middle.y + face.y / 2;
    board.add<GrowsWhenReadable>(middle.y - face.y / 2, top, face.x);

    // Both faces carry the same words. Turning the offset along with the text puts each copy just
    // in front of its own side.
    for (float yaw : {0.0F, 180.0F}) {
        const Vec3 turn{0, yaw, 0};
        const Vec3 side = middle + euler(0, yaw, 0) * kForward * props::kBillboardFront;
        addLettering(board, sign.title, {side + kUp * 0.32F, turn}, {face.x - 0.3F, 1.05F}, kYellow);
        addLettering(board, sign.note, {side - kUp * 0.5F, turn}, {face.x - 0.3F, 0.6F}, kWhite);
        const Vec3 tag = badge + euler(0, yaw, 0) * props::kAdBadgeText;
        if (sign.forAd) addLettering(board, "FREE", {tag, turn}, {1.2, 0.58}, kWhite);
    }
    return board;
}

// Replaces many draws by one. Vertices stay in their sign's own space, and each carries the number
// of the node that moves it, so scaling a node still scales its part of the mesh.
void joinOfferSigns(Node& root) {
    MeshData shape;
    std::vector<Ref<Node>> joints;
    // Inactive nodes are included, so a sign that is hidden at the time of the call is joined as
    // well.
    for (MeshRenderer* sign : root.getAllInChildren<MeshRenderer>(Search::IncludeInactive)) {
        if (sign->node().name() != kSignName) continue;
        // Remembers where this sign's vertices begin, so that the numbering below leaves earlier
        // signs untouched. The joint's number is the length of the list before the node is added,
        // which is the node's index afterwards. It is stored in 8 bits, so one root can hold at
        // most 256 signs.
        const std::size_t first = shape.vertices.size();
        shape.append(*sign->mesh, Mat4{1});
        for (Vertex& vertex : std::span(shape.vertices).subspan(first))
            vertex.joint = static_cast<std::uint8_t>(joints.size());
        joints.emplace_back(sign->node());
        // The sign's own renderer is switched off, or the board would be drawn twice.
        sign->setEnabled(false);
    }
    auto& all = root.add<MeshRenderer>(makeMesh(std::move(shape)), Material{.castsShadows = false});
    all.joints = std::move(joints);
    all.maxDistance = kSignsSeenWithin;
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

// Starts inactive and is set off by activating the node, which starts the clip through
// playOnEnable. The clip's event at its end calls SwitchOff. The event's name and the clip's name
// must each match in both places where they are written.
Node& addFanfare(Node& parent, Sound jingle) {
    // Longer than the longest life of a piece of confetti, 2.6 seconds, so that none is cut off in
    // the air.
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
    // With the player right beside the source the listener is already 1.5 m past the first figure,
    // so neither number should be judged from the player's position.
    source.range = {6, 16};  // The listener is the camera, 7.5 m behind the player.
    node.add<HeedsSoundSwitch>();
}

MeshRenderer& addAttraction(Node& parent, std::string name, ModelFunction model, const Place& place) {
    Node& node = addChild(parent, std::move(name), place);
    MeshRenderer& renderer = addModel(node, model);
    // Measured after the model is in place, so the scale given in the place counts towards the
    // size.
    const float size = glm::length(renderer.worldBounds().size());
    renderer.maxDistance = std::min(kSeenWithinPerMetreOfSize * size, kPrizesSeenWithin);
    return renderer;
}

void addPadZone(Node& node, Vec3 size) {
    // Only the player's layer is met, so rivals walking over a pad do not set it off.
    addZone(node, size).meets = layerBit(layout::kPlayerLayer);
}

const CreatureKind& prizeOfMode(std::string_view creature, std::string_view car) {
    return creatureKind(selectedMode() == WorldMode::Cars ? car : creature);
}

BlorvikCharacter& addPrize(Node& stand, const CreatureKind& kind) {
    Node& node = stand.addChild(kind.name, kUp * props::kPedestalHeight);
    BlorvikCharacter& creature = makeCollectible(node, kind);
    // Needs the mesh that makeCollectible has just added, so the order matters. Prizes get the
    // full distance whatever their size, unlike the things in addAttraction.
    node.getInChildren<MeshRenderer>()->maxDistance = kPrizesSeenWithin;
    return creature;
}

std::string earningsOf(const CreatureKind& kind) {
    return fmt::format("Earns ${} a second", FormatNumber(kind.income));
}

}  // namespace blorvik
