/*
 * Small effects that work independently on their own nodes, some on each frame and some when the
 * node is enabled. The two colour components compute their values from the game time rather than
 * from the previous frame. Both can write the material's tint, so on a shared renderer the later
 * write wins.
 */
#include "steal/world/effects.h"

#include <glm/gtc/noise.hpp>

#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "steal/audio_manager.h"
#include "steal/player/player_hub.h"

namespace blorvik {
namespace {

/// From 0 to 1.
float hashOf(std::int32_t seed) {
    // A float holds 24 bits exactly, so the full mask divides to exactly 1.
    constexpr std::uint32_t kLowBits = 0xFFFFFF;
    auto x = static_cast<std::uint32_t>(seed);
    // A seed of 0 passes through these shifts unchanged and gives 0.
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    return static_cast<float>(x & kLowBits) / kLowBits;
}

bool approximatelyEqual(float a, float b) {
    constexpr float kFloor = 8 * std::numeric_limits<float>::epsilon();
    // For hues up to about 0.95 the fixed floor is the larger tolerance; above that the relative
    // one takes over.
    return std::abs(a - b) < std::max(1e-6F * std::max(std::abs(a), std::abs(b)), kFloor);
}

/// A name that the material lacks is ignored.
void setColor(Material& material, std::string_view property, const Color& color) {
    if (property == "_Color" || property == "_BaseColor") material.tint = color;
    if (property == "_EmissionColor") material.emission = color;
    if (property == "_GlowColor") material.rimGlow = color;
}

}  // namespace

void GlowRuntimeController::onCreate() {
    if (!targetRenderer) targetRenderer = node().get<MeshRenderer>();
}

void GlowRuntimeController::onUpdate() {
    if (!targetRenderer) return;
    // Moves the sine from -1..1 to 0..1, so a sine of 0 gives 0.5.
    const float pulse = static_cast<float>(std::sin(gameTime() * pulseSpeed) + 1) / 2;
    targetRenderer->material.tint = baseColor;
    targetRenderer->material.rimGlow = glowColor.shaded(pulsate ? blend(pulseMin, pulseMax, pulse) : glowPower);
}

void RandomGlowingRGB::onCreate() {
    if (!targetRenderer) targetRenderer = node().get<MeshRenderer>();
    if (randomizeSeedOnStart) {
        constexpr int kHalfRange = 1 << 16;
        const auto high = static_cast<std::uint32_t>(randomInt(0, kHalfRange));
        // Two draws fill the upper and lower halves: 1 and 2 give 65538.
        seed = static_cast<std::int32_t>(high << 16 | static_cast<std::uint32_t>(randomInt(0, kHalfRange)));
    }
    hueOffset = hashOf(seed);
}

void RandomGlowingRGB::onUpdate() {
    const float hue = hueAt(gameTime() * hueCyclesPerSecond);
    // lastAppliedHue starts at -1, outside the range of hues, so the first one is never taken for
    // a repeat.
    if (!approximatelyEqual(hue, lastAppliedHue)) apply(hue);
}

float RandomGlowingRGB::hueAt(double cycles) const {
    // The offset picks a line through the noise, so different seeds wander differently. The clamp
    // catches any overshoot.
    if (useSmoothNoise) return clamp01(0.5F + 0.5F * glm::perlin(Vec2{hueOffset, cycles}));
    // An offset of 0.9 after 0.3 cycles wraps round to 0.2.
    return static_cast<float>(glm::fract(hueOffset + cycles));
}

void RandomGlowingRGB::apply(float hue) {
    if (!targetRenderer) return;
    const Color albedo = hsv(hue, 1, 1);
    // A negative intensity would make pow return NaN, hence the floor at 0. The default 1.5
    // becomes about 1.2.
    const float strength = std::pow(std::max(emissionIntensity, 0.0F), 1 / 2.2F);  // From linear light to gamma.
    setColor(targetRenderer->material, albedoColorPropertyName, albedo);
    setColor(targetRenderer->material, emissionColorPropertyName, albedo.shaded(strength).withAlpha(strength));
    lastAppliedHue = hue;
}

void moveObstacle::onUpdate() {
    // Normalizing each frame keeps rounding errors from building up in the repeated product.
    node().setLocalRotation(glm::normalize(node().localRotation() * rotationAbout(kUp, speed * deltaTime())));
}

void SoundCue::onEnable() {
    const MainPlayerRef* player = MainPlayerRef::Instance;
    // Without a player the cue plays at any distance.
    if (!player || glm::distance(player->node().position(), node().position()) <= heardWithin) playSound(clip);
}

void HeedsSoundSwitch::onUpdate() {
    // Read on each frame, so a change of the setting takes effect while the source plays.
    node().require<AudioSource>().mute = kSoundsEnabled.get() != 1;
}

void getcamref::onEnable() {
    auto* con = node().get<LookAtConstraint>();
    if (!con) return;
    const Camera* camera = mainCamera();
    // Looked up on each enabling, so a changed main camera is picked up then.
    con->target = camera ? &camera->node() : nullptr;
    con->setEnabled(true);
}

}  // namespace blorvik
