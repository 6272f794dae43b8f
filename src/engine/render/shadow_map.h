#pragma once

#include <optional>

#include "engine/render/mesh_pass.h"
#include "engine/render/picture.h"

namespace blorvik {

class PassClock;

/// The sun's view of the space before the camera. It moves in whole texels, so that edges do not crawl, and only when
/// the circle that the shader shadows would leave it, so that the static casters are drawn once for many frames. That
/// circle's middle follows the camera every frame, so the picture does not show where the map stands. When the map
/// moves across the sun's rays, what it has of them is shifted, and they are drawn only in the strips that come into
/// view; one that comes or goes is drawn on its own, or the map is drawn again where it was. The moving casters go over
/// a copy of the static ones, which is mended from frame to frame only where they were drawn.
class ShadowMap {
public:
    explicit ShadowMap(int texels);

    /// Makes it cover a ball, and returns the space whose casters fall into it.
    Frustum aim(Vec3 center, float radius, Vec3 sunDirection);
    /// Books its steps to `clock`, if given one.
    void draw(const DrawList& list, MeshPass& meshes, PassClock* clock = nullptr);
    const ShadowLookup& lookup() const { return lookup_; }

private:
    /// Where the map stands: all but `anchor` must be the same for its static casters to be shifted.
    struct Placing {
        Mat4 toSun{0};
        float half = 0;          ///< Metres from the middle to an edge.
        Vec3 anchor{kInfinity};  ///< The middle, in the sun's space.
        Mat4 viewProjection{0};
    };

    /// A rectangle of texels: the lower corner, and the one past the upper.
    struct Texels {
        glm::ivec2 low, high;
    };

    /// The offset in texels by which the static casters can be shifted into the new placing, if they can; it finds too
    /// which of them came and went.
    std::optional<glm::ivec2> shift(const DrawList& list);
    /// Where in the map a caster may be drawn.
    Texels texelsOf(const Bounds& bounds) const;
    /// Copies the static casters over the whole of `all_`, or only where moving ones were drawn since.
    void copyStatics(bool whole);
    void drawStatics(const DrawList& list, MeshPass& meshes);
    /// Shifts the static casters by `offset`, if by anything, and draws them again only where they changed.
    void mendStatics(const DrawList& list, MeshPass& meshes, glm::ivec2 offset);
    /// Draws the static casters again within `part` alone.
    void redraw(const DrawList& list, MeshPass& meshes, const Texels& part);

    int texels_;
    RenderTexture statics_;
    RenderTexture all_;
    Placing placing_;
    ShadowLookup lookup_;

    // What `statics_` holds.
    Placing staticsPlacing_;
    std::vector<Draw> staticCasters_;
    std::vector<Draw> stripCasters_;
    // Since `statics_` was drawn: the casters that came, and where they went from.
    std::vector<Draw> came_;
    std::vector<Texels> gone_;

    bool allHoldsStatics_ = false;   ///< `all_` holds `statics_` as they are, but for `drawnOver_`.
    std::vector<Texels> drawnOver_;  ///< By moving casters.
    std::vector<Draw> shading_;      ///< The moving casters that may shade what is drawn.
};

}  // namespace blorvik
