#include "content/steal/show_off.h"

#include "content/models/kit/palette.h"
#include "engine/anim/tween.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/effects.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/text.h"
#include "steal/audio_manager.h"
#include "steal/creatures/creature.h"
#include "steal/hud/hud.h"
#include "steal/player/player_hub.h"

namespace blorvik {
namespace {

// Metres from the player.
constexpr float kNoticesWithin = 15;
constexpr float kShadowWithin = 7.5F;
constexpr float kNameWithin = 9;
constexpr float kWholeLabelWithin = 4.5F;  ///< Nearer, it tells its price too, and others' names fade.
constexpr float kCashWithin = 9;

constexpr float kTouchingAtHomeWithin = 1.9F;
constexpr float kTouchingWithin = 2.6F;

// Metres before the camera.
constexpr float kNearestLabel = 5;
constexpr float kFullSizeLabel = 9;
constexpr float kFarthestCash = 14;  ///< Beyond it, those of one row of slots would run into each other.

/// Returns whether the label still shows.
bool growTo(const Label3D& label, float size) {
    constexpr float kGrowthPerSecond = 7;
    const float now = label.node().localScale().y;
    if (now == size) return size > 0;
    const float grown = moveTowards(now, size, kGrowthPerSecond * realDeltaTime());
    label.node().setLocalScale(grown);
    return grown > 0;
}

bool playerTouchesOne() {
    return hud().Steal->node().isActive() || hud().Sell->node().isActive();
}

}  // namespace

void ShowOff::onLateUpdate() {
    const MainPlayerRef* player = MainPlayerRef::Instance;
    if (!player) return;
    const bool carried = player->isCarrying(*creature);
    if (std::exchange(wasCarried_, carried) && !carried && creature->isAtPlayerBase) cheer();

    const float distance = glm::distance(node().position(), player->node().position());
    renderer->material.castsShadows = distance < kShadowWithin;
    const Camera* camera = distance < kNoticesWithin && trigger->isEnabled() ? drawingCamera() : nullptr;
    // Out of the player's notice, once it has turned straight and put its labels away, nothing changes: a large
    // crowd then costs little more than its distances.
    if (!camera && resting_) return;
    const bool turning = turnTo(camera ? &camera->node() : nullptr);
    const bool labelled = showLabels(camera ? &camera->node() : nullptr, distance);
    resting_ = !camera && !turning && !labelled;
}

bool ShowOff::turnTo(const Node* camera) {
    constexpr float kDegreesPerSecond = 200;
    const float wanted =
        camera ? yawOf(camera->position() - node().position()) - yawOf(node().forward()) + bestSide : 0;
    const float step = moveTowards(0, deltaAngle(yaw_, wanted), kDegreesPerSecond * deltaTime());
    if (std::abs(step) < 0.01F) return false;
    yaw_ += step;
    turntable->setLocalRotation(euler(0, yaw_, 0));
    return true;
}

bool ShowOff::showLabels(const Node* camera, float distance) const {
    // They keep much the same size on the screen.
    const float depth = camera ? glm::dot(node().position() - camera->position(), camera->forward()) : 0;
    const float size = depth > kNearestLabel ? std::sqrt(depth / kFullSizeLabel) : 0;
    const bool onOffer = !creature->isAtPlayerBase && !MainPlayerRef::Instance->HaveBlorvikChar();
    const bool touched =
        creature->isAtPlayerBase ? distance < kTouchingAtHomeWithin : onOffer && distance < kTouchingWithin;
    const bool named = touched || (onOffer && distance < kNameWithin && !playerTouchesOne());
    const bool whole = touched || (named && distance < kWholeLabelWithin);
    // The nearer to the player, the clearer, and the sooner it takes its place on the screen among the others.
    const float clarity = whole ? 1 : std::lerp(.55F, 1.0F, fractionBetween(kNameWithin, kWholeLabelWithin, distance));
    for (Label3D* label :
         {&*creature->Name, &*creature->Moneygeneratepersec, &*creature->Price, &*creature->Collected}) {
        label->priority = -distance;
        label->alpha = clarity;
    }
    // All four grow or shrink every frame.
    bool shown = growTo(*creature->Name, named ? size : 0);
    shown |= growTo(*creature->Moneygeneratepersec, whole ? size : 0);
    shown |= growTo(*creature->Price, whole ? size : 0);
    shown |= growTo(*creature->Collected, !named && distance < kCashWithin && depth < kFarthestCash ? size : 0);
    return shown;
}

void ShowOff::cheer() {
    using namespace palette;
    playSound(creature->NameSound);
    punchScale(*turntable, {-0.25F, 0.45F, -0.25F}, 0.7F, 6);

    Node& stars = node().addChild("Stars", kUp);
    stars.add<ParticleEmitter>(ParticleStyle{.shape = Shape::Star,
                                             .colors = {kYellow, kPink, kSky, kLime},
                                             .burst = 22,
                                             .lifetime = {0.7F, 1.1F},
                                             .size = {0.35F, 0.55F},
                                             .endScale = 0.3F,
                                             .speed = {4, 7},
                                             .spread = 50,
                                             .gravity = 9,
                                             .spin = 240});
    Sequence(stars).wait(1.2F).call({stars, &Node::destroy});
}

}  // namespace blorvik
