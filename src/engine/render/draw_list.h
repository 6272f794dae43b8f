#pragma once

#include <vector>

#include "engine/render/camera.h"
#include "engine/render/effects.h"
#include "engine/render/mesh_renderer.h"

namespace blorvik {

struct Draw {
    const MeshRenderer* renderer;
    const Mesh* mesh;  ///< The near one or the far one.
    Bounds bounds;
    float distance;
    ScreenArea within{};  ///< The part of the picture that it is drawn to.
};

struct Lamp {
    Vec3 position;
    float range;
    Vec3 color;
    float distance;
    Bounds room;
};

/// Whether a lamp can light any pixel of a draw. Its light is gone at its range, so one that reaches the box around a
/// merged mesh but none of the pieces in it would only cost the shader a turn.
bool reaches(const Lamp& lamp, const Draw& draw);

/// The averaged suns of a scene.
struct Daylight {
    Lighting lighting;
    Vec3 direction = glm::normalize(Vec3(0.4F, -0.8F, 0.45F));
    float shadowDistance = 40;
};

Daylight currentDaylight();

/// What one picture shows, in drawing order. It keeps its memory from frame to frame and knows nothing of GL.
class DrawList {
public:
    /// Collects what `view` sees of a stage, or of the world for null. Only what touches `shadowed` casts a shadow.
    void collect(const View& view, const Stage* stage, const Frustum* shadowed, std::uint32_t foregroundLayers = 0);

    std::vector<Draw> foreground;
    std::vector<Draw> opaque;      ///< Nearest first, so that hidden pixels are never shaded.
    std::vector<Draw> seeThrough;  ///< Farthest first.
    std::vector<Draw> staticCasters;
    std::vector<Draw> movingCasters;
    std::vector<Lamp> lamps;
    std::vector<EffectVertex> quads;

private:
    void collectLamps(const View& view, const Stage* stage);
    void collectEffects(const View& view, const Stage* stage);

    std::vector<std::pair<float, const ParticleEmitter*>> emitters_;
};

}  // namespace blorvik
