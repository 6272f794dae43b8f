#pragma once

#include "engine/core/math.h"
#include "engine/render/listed.h"

namespace blorvik {

/// The light that is everywhere. Sun and sky together should come to about 1. The defaults are a sunny day.
struct Lighting {
    Color sun{0.39F, 0.38F, 0.25F};
    Color sky{0.68F, 0.69F, 0.84F};     ///< Reaches what faces up, and so gives the shadows their colour.
    Color ground{0.64F, 0.54F, 0.58F};  ///< Reaches what faces down.
    Color rim{0.3F, 0.32F, 0.36F};      ///< Outlines rounded things.
};

/// Lights the whole scene along its node's +Z. Several at once are averaged; with none, the defaults hold.
class SunLight : public Listed<SunLight> {
public:
    explicit SunLight(const Lighting& colors = {}) : lighting(colors) {}

    Lighting lighting;
    /// Metres from the camera that shadows reach: the shorter, the sharper. At 0 there are none.
    float shadowDistance = 40;
};

/// A lamp without shadows. Of those whose light is in view, the kMaxLamps nearest to the camera shine.
class PointLight : public Listed<PointLight> {
public:
    explicit PointLight(const Color& tint = {1, 0.8F, 0.5F}, float reach = 6, float strength = 0.6F)
        : color(tint), range(reach), intensity(strength) {}

    Color color;
    float range;  ///< Metres at which it has faded to nothing.
    float intensity;
    Bounds room;  ///< If set, in the world: scenery that does not reach into it is behind a wall, and stays unlit.
};

inline constexpr int kMaxLamps = 6;

}  // namespace blorvik
