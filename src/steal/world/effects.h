#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/sound.h"
#include "engine/scene/node.h"

// Small things that keep the steal world moving and shining.
namespace blorvik {

class MeshRenderer;

/// Wraps a renderer in a pulsing aura.
class GlowRuntimeController : public Component {
public:
    Ref<MeshRenderer> targetRenderer;  ///< This node's if there is none.
    Color glowColor{0, 1, 1, 1};
    float glowPower = 2;  ///< While it does not pulse.
    Color baseColor{1, 1, 1, 1};
    bool pulsate = true;
    float pulseSpeed = 2;  ///< Radians a second.
    float pulseMin = 0;
    float pulseMax = 4;

private:
    void onCreate() override;
    void onUpdate() override;
};

/// Takes a renderer through the hues, from a starting point of its own.
class RandomGlowingRGB : public Component {
public:
    Ref<MeshRenderer> targetRenderer;  ///< This node's if there is none.
    // Which of the material's colours it writes; empty for none.
    std::string albedoColorPropertyName = "_Color";
    std::string emissionColorPropertyName = "_EmissionColor";
    float emissionIntensity = 1.5F;
    float hueCyclesPerSecond = 0.2F;
    bool useSmoothNoise = true;  ///< Wanders among the hues instead of going round them.
    bool randomizeSeedOnStart = true;
    std::int32_t seed = 0;

private:
    void onCreate() override;
    void onStart() override { apply(hueAt(0)); }
    void onUpdate() override;
    float hueAt(double cycles) const;
    void apply(float hue);

    float hueOffset = 0;
    float lastAppliedHue = -1;
};

/// Turns its node about its own up axis.
class moveObstacle : public Component {
public:
    float speed = 5;  ///< Degrees a second.

private:
    void onUpdate() override;
};

/// Points its node's look-at constraint at the main camera.
class getcamref : public Component {
private:
    void onEnable() override;
};

/// Plays a sound effect each time its node is shown.
class SoundCue : public Component {
public:
    Sound clip;
    float heardWithin = kInfinity;  ///< Metres from the player.

private:
    void onEnable() override;
};

/// Mutes its node's audio source while the player has the sound effects off.
class HeedsSoundSwitch : public Component {
private:
    void onEnable() override { onUpdate(); }
    void onUpdate() override;
};

/// Takes the footstep events of a model whose steps are silent.
class AnimationEventReceiver : public Component {
public:
    void OnFootstep() {}
};

/// Lets a clip's event put its node away.
class AutoDisableGameObjectonAnimation : public Component {
public:
    void SwitchOff() { node().setActive(false); }
};

/// A list of shaders, by name.
struct ShaderTestLibrary {
    std::vector<std::string> shaders;
};

}  // namespace blorvik
