#pragma once

#include "engine/render/mesh_pass.h"
#include "engine/render/picture.h"

namespace blorvik {

/// The sun's view of the space before the camera. It moves in whole texels, so that edges do not crawl, and only now
/// and then, so that the static casters are drawn once for many frames.
class ShadowMap {
public:
    explicit ShadowMap(int texels);

    /// Makes it cover a ball, and returns the space whose casters fall into it.
    Frustum aim(Vec3 center, float radius, Vec3 sunDirection);
    void draw(const DrawList& list, MeshPass& meshes);
    const ShadowLookup& lookup() const { return lookup_; }

private:
    int texels_;
    RenderTexture statics_;
    RenderTexture all_;
    Vec3 anchor_{kInfinity};  ///< The map's middle, in the sun's space.
    Mat4 viewProjection_{1};
    ShadowLookup lookup_;

    // What `statics_` holds.
    Mat4 staticsViewProjection_{0};
    std::vector<Draw> staticCasters_;
};

}  // namespace blorvik
