#pragma once

#include <map>
#include <optional>
#include <unordered_map>

#include "engine/render/draw_list.h"
#include "engine/render/gl.h"
#include "engine/render/sky.h"

namespace blorvik {

class PassClock;

/// How a shader finds its way in a shadow map.
struct ShadowLookup {
    GLuint texture = 0;
    Mat4 toMap{1};
    Vec2 middle{-9};         ///< Of the circle in the map that has shadows; by default nothing is near it.
    float normalOffset = 0;  ///< Metres.

    /// Whether anything within `bounds` may be in shadow. Beyond the circle mesh.frag's fade leaves the sun whole
    /// whatever the map holds, so what lies wholly outside it is drawn without reading the map.
    bool mayShade(const Bounds& bounds) const;
};

/// All that the meshes of one picture share.
struct Surroundings {
    const View& view;
    const Sky& sky;
    Daylight daylight{};
    ShadowLookup shadows{};
    std::span<const Lamp> lamps{};
    /// Whether patterned surfaces tell apart, in the picture's alpha, each face that they draw. The edges found on
    /// the screen are then those of the shapes, and not the lines of the patterns, which are filtered already.
    bool marksFaces = false;
};

/// Draws meshes: owns their GPU copies and the variants of their shader, each made when first needed.
class MeshPass {
public:
    /// A software driver starts on its pixels only when flushed; it can then shade while more is being set up.
    explicit MeshPass(bool flushesEarly);
    ~MeshPass();

    /// Frees the buffers of meshes that are gone.
    void releaseUnused();

    /// These draw with the depth and blending state that the caller has set.
    void draw(std::span<const Draw> draws, const Surroundings& surroundings);
    void drawDepth(std::span<const Draw> draws, const Mat4& viewProjection);
    void drawSky(const Skybox& skybox, const View& view);
    /// Books each mesh's draw to its shader's variant, until given null.
    void timeShaders(PassClock* clock) { clock_ = clock; }

private:
    struct GpuMesh;
    struct Shader;
    struct Variant {
        bool depthOnly = false;
        bool skinned = false;
        bool patterned = false;
        bool unlit = false;
        bool metal = false;
        bool clearsView = false;
        bool unshadowed = false;
        int lamps = 0;
        bool lampsPerVertex = false;

        auto operator<=>(const Variant&) const = default;
        std::string name() const;
    };

    Shader& use(const Variant& variant);
    const Shader& use(const Variant& variant, const Surroundings& surroundings);
    /// Draws a mesh in the order that it was built, or else in its opaque order.
    void submit(const Mesh& mesh, bool opaque = false);

    std::unordered_map<const Mesh*, std::unique_ptr<GpuMesh>> meshes_;
    std::map<Variant, std::unique_ptr<Shader>> shaders_;
    std::optional<gl::Texture> patterns_;
    bool flushesEarly_;
    std::uint64_t batch_ = 0;  ///< Counts the surroundings, so that each shader is told of them once.
    PassClock* clock_ = nullptr;
};

}  // namespace blorvik
