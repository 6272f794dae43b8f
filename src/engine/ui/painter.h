#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/lettering.h"

namespace blorvik {

class Atlas;

/// Turns boxes, sprites and text into one list of triangles. Sprites and text share one shader and, large pictures
/// aside, one texture; boxes have shaders without one. Cuts and clips are made in the geometry, so that none of them
/// costs a draw.
class Painter {
public:
    /// A box's lip and border, which the piece of its face draws under and over it. Clear for any other piece.
    struct Layers {
        Vec4 lipShape{0};
        Vec4 lipColor{0};
        Vec4 borderShape{0};
        Vec4 borderColor{0};
        Vec2 below{0};
    };

    /// Colours are premultiplied. `shape` and the layers are explained in canvas.frag.
    struct Vertex {
        Vec2 position;  ///< Window pixels from the bottom left.
        Vec2 uv;
        Vec4 color;
        Vec4 shape;
        Layers layers;
    };

    /// A run of indices that is one draw.
    struct Batch {
        unsigned texture;  ///< Or `kPlain`, `kShapes` or `kRaised`, which have much cheaper shaders.
        int firstIndex;
        int indexCount;
    };
    /// Large faces of plain colour.
    static constexpr unsigned kPlain = 0;
    /// The rest of the boxes: their round corners, soft edges and rims need no texture.
    static constexpr unsigned kShapes = ~0U;
    /// Raised buttons, their lips and borders drawn by the pieces of their faces.
    static constexpr unsigned kRaised = ~1U;

    enum class Ink : std::uint8_t { Colors, Silhouette };

    /// While it lives, only the side of a line that `keptSide` points to is drawn.
    class Cut {
    public:
        Cut(Painter& painter, Vec2 point, Vec2 keptSide);
        ~Cut() { painter_.cuts_.pop_back(); }
        Cut(const Cut&) = delete;
        Cut& operator=(const Cut&) = delete;

    private:
        Painter& painter_;
    };

    explicit Painter(Atlas& atlas);

    void beginFrame(float pixelsPerUnit);
    /// Lays the triangles out by batch, for `indices()` and `batches()`.
    void endFrame();
    /// What follows is in the space of this node.
    void beginNode(const Node& node, const Frame& frame);

    void box(const Area& area, const BoxStyle& style, const Color& tint);
    void sprite(const Area& area, const Image& image, const Color& tint, Ink ink);
    void text(std::span<const PlacedGlyph> glyphs, const TextStyle& style);
    /// Draws a GL texture of someone else's: premultiplied, with its bottom row first.
    void texture(unsigned texture, const Area& area, const Color& tint);

    std::span<const Vertex> vertices() const { return vertices_; }
    std::span<const std::uint32_t> indices() const { return indices_; }
    std::span<const Batch> batches() const { return batches_; }
    /// Rectangles in window pixels where what was painted is opaque all over, and so hides whatever lies beneath: the
    /// middles of boxes of solid colour, round corners left out. They may overlap.
    std::span<const Area> opaque() const { return opaque_; }

private:
    struct Quad {
        Area area;
        Area uv;
        Vec4 bottom;
        Vec4 top;
        Vec4 shape;
        Layers layers{};
    };

    struct Rounded {
        Area area;
        float radius;
        Color bottom;
        Color top;
        float blur = 0;
        float ring = 0;  ///< Leaves it hollow but for a rim of this width.
    };

    /// The triangles of one quad, as it was cut and clipped.
    struct Piece {
        int batch;
        std::uint32_t order;       ///< In which it was painted.
        std::uint32_t firstIndex;  ///< In `unsorted_`.
        std::uint32_t indexCount;
        Area bounds;  ///< In window pixels.
    };

    /// How the shader sees a rounded box with a soft edge: where its middle is, and its shape, in widths of that edge.
    struct Soft {
        Area core;  ///< The straight-sided part.
        Vec2 middle;
        float softness;
        float radius;
        Vec4 shape;
    };

    void vignette(const Area& area, Vec2 reach, const Color& color);
    void rounded(const Rounded& box);
    Soft softOf(const Rounded& box) const;
    /// A raised face with its lip and border as one piece, where each would have been one piece of its own. False
    /// where the box is drawn in more pieces than that, or has but one of them.
    bool layered(const Rounded& lip, float lipTop, const Rounded& face, const Rounded& border);
    void add(unsigned texture, const Quad& quad);
    int batchFor(unsigned texture, const Area& bounds);
    void hideCovered();
    /// The rectangle of a large face of plain colour; none when it was cut slanted.
    std::optional<Area> plainRectangle(const Piece& piece) const;
    Vec4 ink(const Color& color) const;
    /// Books what a box of colours from `bottom` to `top` covers whole, if they are opaque, as far up as `below`.
    void opaqueWithin(const Soft& box, const Vec4& bottom, const Vec4& top, float below = kInfinity);
    void opaqueRectangle(const Area& area);

    Atlas& atlas_;
    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> unsorted_;  ///< In the order painted.
    std::vector<Piece> pieces_;
    std::vector<std::size_t> firstPieces_;  ///< Of each batch, in `pieces_`.
    std::vector<Area> batchBounds_;
    std::vector<std::uint32_t> indices_;
    std::vector<Batch> batches_;
    std::vector<Vec3> cuts_;  ///< A point p is kept where dot(cut.xy, p) >= cut.z.
    std::vector<Area> opaque_;

    const Node* node_ = nullptr;
    Frame frame_;
    float pixelsPerUnit_ = 1;
    float pixelScale_ = 1;
};

}  // namespace blorvik
