#pragma once

#include <optional>
#include <string>

#include "engine/render/sky.h"
#include "engine/scene/node.h"

namespace blorvik {

class SunLight;

/// While enabled, turns the picture of its node's camera grey.
class GrayscaleEffect : public Component {
public:
    std::string shader = "Hidden/Grayscale";

private:
    void onEnable() override;
    void onDisable() override;
};

/// Gives the steal world the look of the stored mode. Whatever the scene leaves out is skipped.
class WeatherController : public Component {
public:
    static inline Ref<WeatherController> Instance;

    std::optional<Sky> Dayskybox;
    std::optional<Sky> Nightskybox;
    std::optional<Sky> Galaxymode;
    std::optional<Sky> YinyanMode;  ///< Also Halloween's.
    Ref<Node> daylight;
    Ref<Node> nightlight;
    Ref<Node> MultibaseMode;  ///< The upper storey of the player's base.
    Ref<Node> MultibaseModelocks;
    Ref<Node> halloweenStuff;
    Ref<Node> galaxyParticles;
    Ref<SunLight> galaxyLight;
    Ref<GrayscaleEffect> grayscaleEffect;

    void ApplyDay() const;
    void ApplyNight() const;
    void ApplyGalaxy() const;
    // These two leave the day and night lights as they are.
    void YinYanMode() const;
    void HallowinMode() const;
    /// The galaxy's sky, light and stardust, on top of whatever else shines.
    void showGalaxy() const;
    void SetMultiBaseActive(bool active) const;

private:
    void onCreate() override { claimInstance(Instance); }
    void onEnable() override;
    void applyTimeOfDay(const std::optional<Sky>& sky, bool night) const;
};

/// Raises the upper storey, in a scene that has one.
void showUpperStorey();

}  // namespace blorvik
