#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace blorvik {

enum class Blend : std::uint8_t {
    Opaque,
    Transparent,  ///< By the alpha of the tint and of the vertices: glass, water, ghosts.
};

/// How a mesh takes the light. A plain value: each renderer has its own copy, so changing one changes no other.
struct Material {
    Color tint{1, 1, 1, 1};      ///< Multiplies the vertex colours.
    Color emission{0, 0, 0, 1};  ///< Added after lighting; may exceed 1.
    Color rimGlow{0, 0, 0, 1};   ///< Added towards the silhouette: auras, force fields.
    float recolor = 0;           ///< At 1 the tint replaces the vertex hues and keeps only their light and dark.
    float gloss = 0;             ///< The least gloss of any vertex, 0 to 1.
    float metal = 0;             ///< At 1 the surface mirrors a bright studio in its own colour: gold, chrome.
    Blend blend = Blend::Opaque;
    bool unlit = false;
    bool fogged = true;
    bool castsShadows = true;  ///< Only opaque materials do.
    bool takesLamps = true;    ///< Off for what lies out of doors, where no lamp ever reaches, so that none is asked.
    /// What stands above head height melts away close to the camera: for poles and crowns that it passes through.
    bool clearsView = false;
    /// It lines a space from inside, as a room's walls and floor do. While the eye is within its bounds, what stands
    /// within them is drawn before it, so that it is not shaded where they hide it.
    bool enclosing = false;

    bool operator==(const Material&) const = default;
};

}  // namespace blorvik
