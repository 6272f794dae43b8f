#pragma once

#include <vector>

#include "engine/render/listed.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"

namespace blorvik {

/// A sun, moon or planet.
struct SkyDisc {
    float yaw = 0;         ///< Degrees to the right of +Z.
    float elevation = 25;  ///< Degrees above the horizon.
    float radius = 3;      ///< Degrees.
    Color color{1, 0.98F, 0.84F, 1};
    float halo = 0.5F;  ///< Strength of the glow around it, 0 to 1.
    bool craters = false;
    bool ringed = false;  ///< A banded planet with a ring.

    bool operator==(const SkyDisc&) const = default;
};

/// What lies behind everything, and the haze that leads up to it. The defaults are a clear day.
struct Sky {
    Color zenith{0.16F, 0.52F, 0.98F, 1};
    Color horizon{0.74F, 0.91F, 1, 1};  ///< Also the colour of the fog and of all below the horizon.
    float fogStart = 45;                ///< Metres from the camera.
    float fogEnd = 190;
    int clouds = 0;
    Color cloudColor{1, 1, 1, 1};
    int stars = 0;
    Color nebula{0, 0, 0, 1};  ///< Two colours of glowing gas, added in patches.
    Color secondNebula{0, 0, 0, 1};
    std::vector<SkyDisc> discs{};
    MeshPtr ornament{};  ///< Any unlit shape around the origin, drawn infinitely far away in index order.

    bool operator==(const Sky&) const = default;
};

/// A sky as geometry around the origin, to be drawn unlit in this order. Vertex colours cost a software driver far
/// less than a sky shader or a cube map would, and stay sharp at any size.
struct SkyMeshes {
    /// All below the horizon is this one colour, so the view is cleared to it rather than covered by the dome: a
    /// software driver tests the depth of every pixel that a triangle covers, even where the ground has hidden it.
    Color belowHorizon;
    MeshPtr dome;    ///< From the horizon up.
    MeshPtr bodies;  ///< Stars and discs.
    MeshPtr ornament;
    MeshPtr clouds;
};

/// Holds the scene's sky and fog; the one enabled last counts. Without one, the sky is a plain day's.
class Skybox : public Listed<Skybox> {
public:
    explicit Skybox(Sky sky = {}) : sky_(std::move(sky)) {}

    const Sky& sky() const { return sky_; }
    void setSky(Sky sky);
    /// Built when first asked for.
    const SkyMeshes& meshes() const;

    /// The part of the picture that the sky may show in; elsewhere something always stands before it. Indoors, that is
    /// what the windows and the doorways out take up.
    ScreenArea seenWithin;

private:
    Sky sky_;
    mutable SkyMeshes meshes_;
};

/// The one that counts, or null.
Skybox* currentSkybox();
/// Changes the sky of the current scene.
void setSkybox(const Sky& sky);

}  // namespace blorvik
