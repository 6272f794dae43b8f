#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/math.h"

namespace blorvik {

/// A colour as a vertex stores it.
struct Rgba8 {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;

    bool operator==(const Rgba8&) const = default;
};

Rgba8 toRgba8(const Color& color);
Color toColor(Rgba8 color);

/// A tiling surface detail that lightens and darkens the vertex colour. It is projected along the mesh's own axes
/// at a fixed size in metres, so it needs no texture coordinates and suits floors, walls and other flat faces.
enum class Pattern : std::uint8_t {
    None,
    Grass,     ///< Mown 2 m squares with tufts.
    Sand,      ///< Soft blotches and grains: earth, paths, beaches.
    Asphalt,   ///< Fine speckle: roads, concrete, plaster.
    Cobbles,   ///< Rounded 0.5 m stones.
    Planks,    ///< Floorboards 0.25 m wide, running along x.
    Wood,      ///< Grain without joints, for furniture.
    Tiles,     ///< 0.5 m squares with grout.
    Checker,   ///< 0.5 m light and dark squares.
    Bricks,    ///< 0.5 by 0.25 m, with light mortar.
    Shingles,  ///< Scalloped roof tiles.
    Stripes,   ///< Upright wallpaper stripes.
    Dots,      ///< Polka-dot wallpaper.
    Diamonds,  ///< Trellis wallpaper, quilts.
    Carpet,    ///< A soft weave.
    Studs,     ///< Toy-brick studs, 0.5 m apart.
    Water,     ///< A net of light ripples.
    Count,
};

/// One corner of a triangle. The three corners of a triangle share one pattern.
struct Vertex {
    Vec3 position{0};
    Vec3 normal{0, 1, 0};
    Rgba8 color{};           ///< Alpha counts only with a transparent material.
    std::uint8_t joint = 0;  ///< Index into `MeshRenderer::joints`; the position is in that joint's own space.
    Pattern pattern = Pattern::None;
    std::uint8_t glow = 0;   ///< 255 shows the colour at full brightness whatever the light: lamps, eyes, neon.
    std::uint8_t gloss = 0;  ///< 255 gives the sharp highlight of polished plastic.
};

/// The most joints that one mesh can follow.
inline constexpr int kMaxJoints = 32;

/// Triangles in the making. A front face is clockwise seen from outside, so `cross(b - a, c - a)` points outwards.
struct MeshData {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    /// Built from the body outwards, each detail after what it lies on, as jointed models are.
    bool builtOutwards = false;

    /// Adds a moved copy of `other`; normals and winding stay right under uneven and mirroring scales.
    void append(const MeshData& other, const Mat4& transform);
};

/// Finished geometry, shared between renderers. It reaches the GPU when first drawn and leaves it when destroyed.
class Mesh : public MeshData, public std::enable_shared_from_this<Mesh> {
public:
    explicit Mesh(MeshData data);

    Bounds bounds;                    ///< Of all vertices as stored.
    std::vector<Bounds> jointBounds;  ///< Of each joint's vertices.
    /// Of each run of a few triangles in turn that touch one another. A merged mesh adds its parts one after another,
    /// so these follow its shape more closely than `bounds` does: a lamp may reach the box around the window frames of
    /// a whole storey, and none of the frames.
    std::vector<Bounds> pieces;
    /// Of the normals at the corners of its triangles: the ways that its faces may look.
    Bounds normals;
    bool patterned = false;

    int triangleCount() const { return static_cast<int>(indices.size() / 3); }
    /// The order in which to draw it opaque: last to first if it was built outwards, so that its details hide the body
    /// before it is shaded. Merged scenery is turned round as it is merged.
    std::vector<std::uint32_t> opaqueOrder() const;
};

/// The same triangles last to first, each wound as it was.
std::vector<std::uint32_t> lastToFirst(std::vector<std::uint32_t> indices);

using MeshPtr = std::shared_ptr<const Mesh>;

MeshPtr makeMesh(MeshData data);

}  // namespace blorvik
