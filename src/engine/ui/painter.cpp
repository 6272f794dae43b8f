#include "engine/ui/painter.h"

#include <array>
#include <utility>

#include "engine/ui/glyph_layers.h"

namespace blorvik {
namespace {

using Vertex = Painter::Vertex;

constexpr float kSolid = 1e6F;  ///< As a rim's width: no hole.
constexpr float kPicture = -1;  ///< As a rim's width: the texture's own colours.
constexpr Vec4 kCovered{0, 0, 1, kSolid};
/// A plain face of more pixels than this is worth a draw of its own.
constexpr float kLargeFace = 30000;
constexpr float kGreyAmount = 0.85F;
constexpr float kGreyShade = 0.82F;

/// A convex polygon that can be trimmed.
class Polygon {
public:
    explicit Polygon(const std::array<Vertex, 4>& corners) { std::ranges::copy(corners, corners_.begin()); }

    std::span<Vertex> corners() { return {corners_.data(), count_}; }

    void cut(Vec3 line) {
        const auto margin = [line](const Vertex& vertex) { return glm::dot(Vec2(line), vertex.position) - line.z; };
        if (std::ranges::all_of(corners(), [&](const Vertex& corner) { return margin(corner) >= 0; })) return;

        const auto before = corners_;
        const std::size_t count = std::exchange(count_, 0);
        for (std::size_t i = 0; i < count && count_ + 2 <= corners_.size(); ++i) {
            const Vertex& a = before[i];
            const Vertex& b = before[(i + 1) % count];
            if (margin(a) >= 0) corners_[count_++] = a;
            if ((margin(a) >= 0) == (margin(b) >= 0)) continue;
            const float t = margin(a) / (margin(a) - margin(b));
            corners_[count_++] = {blend(a.position, b.position, t), blend(a.uv, b.uv, t), blend(a.color, b.color, t),
                                  a.shape, a.layers};
        }
    }

private:
    std::array<Vertex, 14> corners_;  ///< Each cut adds at most one.
    std::size_t count_ = 4;
};

/// The corners of the nine cells of a rectangle, along its diagonal.
using Grid = std::array<Vec2, 4>;

Grid gridOf(const Area& outer, const Area& inner) {
    return {outer.min, inner.min, inner.max, outer.max};
}

/// Visits the cells that are not empty, with the same cell of `uv` and whether it is the middle one.
void forEachCell(const Grid& grid, const Grid& uv, const auto& visit) {
    for (std::size_t y = 0; y < 3; ++y) {
        for (std::size_t x = 0; x < 3; ++x) {
            const auto cell = [x, y](const Grid& of) { return Area{{of[x].x, of[y].y}, {of[x + 1].x, of[y + 1].y}}; };
            const Area area = cell(grid);
            if (area.size().x > 0 && area.size().y > 0) visit(area, cell(uv), x == 1 && y == 1);
        }
    }
}

float shorterSide(Vec2 size) {
    return std::min(size.x, size.y);
}

bool isShown(const Area& area, const Color& bottom, const Color& top) {
    return (top.a > 0 || bottom.a > 0) && shorterSide(area.size()) > 0;
}

}  // namespace

Painter::Cut::Cut(Painter& painter, Vec2 point, Vec2 keptSide) : painter_(painter) {
    painter.cuts_.emplace_back(keptSide, glm::dot(keptSide, point));
}

Painter::Painter(Atlas& atlas) : atlas_(atlas) {
    constexpr std::size_t kUsualQuads = 2048;
    vertices_.reserve(4 * kUsualQuads);
    unsorted_.reserve(6 * kUsualQuads);
    indices_.reserve(6 * kUsualQuads);
    pieces_.reserve(kUsualQuads);
    batches_.reserve(32);
    firstPieces_.reserve(32);
    batchBounds_.reserve(32);
    cuts_.reserve(4);
    opaque_.reserve(64);
}

void Painter::beginFrame(float pixelsPerUnit) {
    pixelsPerUnit_ = pixelsPerUnit;
    vertices_.clear();
    unsorted_.clear();
    indices_.clear();
    pieces_.clear();
    batches_.clear();
    firstPieces_.clear();
    batchBounds_.clear();
    opaque_.clear();
}

void Painter::endFrame() {
    hideCovered();
    // Stable, as the pieces of a batch are drawn in the order painted.
    std::ranges::sort(pieces_, [](const Piece& one, const Piece& other) {
        return one.batch != other.batch ? one.batch < other.batch : one.order < other.order;
    });
    indices_.clear();
    for (Batch& batch : batches_) batch.indexCount = 0;
    for (const Piece& piece : pieces_) {
        Batch& batch = batches_[static_cast<std::size_t>(piece.batch)];
        if (batch.indexCount == 0) batch.firstIndex = static_cast<int>(indices_.size());
        batch.indexCount += static_cast<int>(piece.indexCount);
        const auto first = unsorted_.begin() + piece.firstIndex;
        indices_.insert(indices_.end(), first, first + piece.indexCount);
    }
}

void Painter::beginNode(const Node& node, const Frame& frame) {
    node_ = &node;
    frame_ = frame;
    pixelScale_ = pixelsPerUnit_ * std::sqrt(std::abs(frame.toDrawn.determinant()));
}

void Painter::box(const Area& area, const BoxStyle& style, const Color& tint) {
    if (style.vignette.y > 0) return vignette(area, style.vignette, style.top * tint);
    const float radius = std::min(style.radius, shorterSide(area.size()) / 2);
    // The face ends under the middle of the border, so that its soft edge shows on neither side.
    const float tuck = style.border / 2;
    const Area body = area.inset(Insets::all(tuck));
    const float bodyRadius = std::max(radius - tuck, 0.0F);

    Area face = body;
    if (style.lip > 0) face.min.y += style.lip + tuck;
    const Rounded lip{body, bodyRadius, style.lipColor * tint, style.lipColor * tint};
    const float lipTop = face.min.y + bodyRadius;
    const Rounded faceBox{face, bodyRadius, style.bottom.value_or(style.top) * tint, style.top * tint, style.blur};
    const Rounded border{area, radius, style.borderColor * tint, style.borderColor * tint, 0, style.border};
    if (layered(style.lip > 0 ? lip : Rounded{}, lipTop, faceBox, style.border > 0 ? border : Rounded{})) return;

    if (style.lip > 0) {
        const Cut belowFace(*this, {0, lipTop}, {0, -1});
        rounded(lip);
    }
    rounded(faceBox);
    if (style.border > 0) rounded(border);
}

Painter::Soft Painter::softOf(const Rounded& box) const {
    const float pixel = 1 / pixelScale_;
    const float radius =
        std::min(std::max({box.radius, box.ring + pixel / 2, box.blur}), shorterSide(box.area.size()) / 2);
    const float softness = std::max(box.blur, pixel);
    const Area core = box.area.inset(Insets::all(radius));
    const Vec2 halfCore = glm::max(core.size() / 2.0F, Vec2(0)) / softness;
    return {core, box.area.center(), softness, radius,
            Vec4(halfCore, (radius + pixel / 2) / softness, box.ring > 0 ? box.ring / softness : kSolid)};
}

bool Painter::layered(const Rounded& lip, float lipTop, const Rounded& face, const Rounded& border) {
    const bool hasLip = isShown(lip.area, lip.bottom, lip.top);
    const bool hasBorder = isShown(border.area, border.bottom, border.top);
    // Square or soft-edged faces and large ones are drawn otherwise.
    if (!isShown(face.area, face.bottom, face.top) || (!hasLip && !hasBorder) || face.radius <= 0 || face.blur > 0 ||
        (hasLip && lip.radius <= 0)) {
        return false;
    }
    const Soft faceSoft = softOf(face);
    const Area& widest = hasLip ? lip.area : face.area;
    const Area widestCore = softOf(hasLip ? lip : face).core;
    if (widestCore.size().x * widestCore.size().y * pixelScale_ * pixelScale_ > kLargeFace) return false;

    const float pixel = 1 / pixelScale_;
    const float softness = faceSoft.softness;
    Layers layers;
    if (hasLip) {
        const Soft lipSoft = softOf(lip);
        layers.lipShape = Vec4(Vec3(lipSoft.shape), (lipTop - faceSoft.middle.y) / softness);
        layers.lipColor = ink(lip.top);
        layers.below.x = (faceSoft.middle.y - lipSoft.middle.y) / softness;
    }
    if (hasBorder) {
        const Soft borderSoft = softOf(border);
        layers.borderShape = borderSoft.shape;
        layers.borderColor = ink(border.top);
        layers.below.y = (faceSoft.middle.y - borderSoft.middle.y) / softness;
    }
    // The face's colour runs over the part that its own piece would have had, and on beyond it in the same way.
    const Area faceOuter = face.area.inset(Insets::all(-pixel));
    const Area part = (hasBorder ? border.area : widest).inset(Insets::all(-pixel));
    const Vec4 bottom = ink(face.bottom);
    const Vec4 top = ink(face.top);
    const auto colorAt = [&](float y) {
        return bottom + (top - bottom) * ((y - faceOuter.min.y) / faceOuter.size().y);
    };
    add(kRaised, {part,
                  {(part.min - faceSoft.middle) / softness, (part.max - faceSoft.middle) / softness},
                  colorAt(part.min.y),
                  colorAt(part.max.y),
                  faceSoft.shape,
                  layers});
    // Over an opaque face, or lip, the border leaves it opaque whatever its colour.
    opaqueWithin(faceSoft, bottom, top);
    if (hasLip) opaqueWithin(softOf(lip), layers.lipColor, layers.lipColor, lipTop);
    return true;
}

void Painter::vignette(const Area& area, Vec2 reach, const Color& color) {
    if (color.a <= 0 || shorterSide(area.size()) <= 0) return;
    // The box shader's rim round a core of nothing, whose outer edge lies beyond the corners. With the uv in half-sizes
    // over the length of the ramp, its soft inner edge is the ramp: clear at `reach.x`, full at `reach.y`.
    const float ramp = std::max(reach.y - reach.x, 1e-3F);
    const float beyondCorners = glm::length(Vec2(1)) / ramp + 1;
    const Vec4 ink = this->ink(color);
    add(kShapes,
        {area, {Vec2(-1 / ramp), Vec2(1 / ramp)}, ink, ink, {0, 0, beyondCorners, beyondCorners - reach.y / ramp}});
}

void Painter::rounded(const Rounded& box) {
    if ((box.top.a <= 0 && box.bottom.a <= 0) || shorterSide(box.area.size()) <= 0) return;
    const Vec4 bottom = ink(box.bottom);
    const Vec4 top = ink(box.top);
    const auto colorAt = [&](float y) {
        return blend(bottom, top, fractionBetween(box.area.min.y, box.area.max.y, y));
    };
    const auto pixelsOf = [this](const Area& cell) {
        return cell.size().x * cell.size().y * pixelScale_ * pixelScale_;
    };
    if (box.radius <= 0 && box.ring <= 0 && box.blur <= 0) {
        if (bottom.a >= 1 && top.a >= 1) opaqueRectangle(box.area);
        return add(pixelsOf(box.area) > kLargeFace ? kPlain : kShapes,
                   {box.area, {}, colorAt(box.area.min.y), colorAt(box.area.max.y), kCovered});
    }

    const float pixel = 1 / pixelScale_;
    // The uv runs from the middle of the box, in soft edges, and the shader measures how far it lies outside the
    // straight-sided core. So any part of the box, of any shape, is one piece.
    const Soft soft = softOf(box);
    opaqueWithin(soft, bottom, top);
    const auto& [core, middle, softness, radius, shape] = soft;
    const auto addPart = [&](const Area& part) {
        if (part.size().x <= 0 || part.size().y <= 0) return;
        add(kShapes, {part,
                      {(part.min - middle) / softness, (part.max - middle) / softness},
                      colorAt(part.min.y),
                      colorAt(part.max.y),
                      shape});
    };
    const Area outer = box.area.inset(Insets::all(-pixel));
    if (box.ring > 0) {
        // A rim leaves nothing within this of the core, and a pixel more to be safe, so the sides need not be drawn
        // there; the corners are drawn whole.
        const float hollow = std::max(radius + pixel / 2 - box.ring - softness - pixel, 0.0F);
        // In a corner that is more than a few pixels across, the triangle whose far side joins the ends of the
        // hollow's quarter circle is left out as well.
        constexpr float kWorthACut = 8;  // Pixels.
        const auto addCorner = [&](const Area& part, Vec2 away) {
            const Vec2 corner{away.x < 0 ? core.min.x : core.max.x, away.y < 0 ? core.min.y : core.max.y};
            if (hollow * pixelScale_ <= kWorthACut) return addPart(part);
            const Cut beyondHollow(*this, corner + Vec2(away.x * hollow, 0), away);
            addPart(part);
        };
        addCorner({outer.min, {core.min.x, core.min.y}}, {-1, -1});
        addCorner({{core.max.x, outer.min.y}, {outer.max.x, core.min.y}}, {1, -1});
        addPart({{core.min.x, outer.min.y}, {core.max.x, core.min.y - hollow}});
        addPart({{outer.min.x, core.min.y}, {core.min.x - hollow, core.max.y}});
        addPart({{core.max.x + hollow, core.min.y}, {outer.max.x, core.max.y}});
        addCorner({{outer.min.x, core.max.y}, {core.min.x, outer.max.y}}, {-1, 1});
        addCorner({{core.max.x, core.max.y}, outer.max}, {1, 1});
        addPart({{core.min.x, core.max.y + hollow}, {core.max.x, outer.max.y}});
        return;
    }
    if (pixelsOf(core) <= kLargeFace) return addPart(outer);
    // A large face keeps its middle apart, in the cheapest shader, with the bands round it.
    add(kPlain, {core, {}, colorAt(core.min.y), colorAt(core.max.y), kCovered});
    addPart({outer.min, {outer.max.x, core.min.y}});
    addPart({{outer.min.x, core.max.y}, outer.max});
    addPart({{outer.min.x, core.min.y}, {core.min.x, core.max.y}});
    addPart({{core.max.x, core.min.y}, {outer.max.x, core.max.y}});
}

void Painter::sprite(const Area& area, const Image& image, const Color& tint, Ink ink) {
    const Area onScreen = frame_.toDrawn(area).intersect(frame_.clip);
    if (shorterSide(onScreen.size()) <= 0) return;
    Atlas::Picture* picture = atlas_.picture(image.sprite, *node_);
    if (!picture) return;

    const Vec2 stretch = area.size() / picture->size;
    const bool sliced = image.slices.total() != Vec2(0);
    Area outer = area;
    float scale = std::max(stretch.x, stretch.y);
    if (sliced) {
        scale = std::min(shorterSide(area.size() / glm::max(image.slices.total(), Vec2(1))), 1.0F);
    } else if (image.keepAspect) {
        scale = shorterSide(stretch);
        outer = {area.center() - picture->size * scale / 2.0F, area.center() + picture->size * scale / 2.0F};
    }

    // Only a lasting enlargement counts: a pop or a squash must not ask for a new raster in every frame.
    const float zoom = std::max(std::round(pixelScale_ / pixelsPerUnit_), 1.0F);
    const Atlas::Raster& raster = atlas_.raster(*picture, (sliced ? 1 : scale) * pixelsPerUnit_ * zoom);

    const Area core = Area{.max = picture->size}.inset(image.slices);
    const Area innerUv{raster.uv.at(core.min / picture->size), raster.uv.at(core.max / picture->size)};
    const Area inner{outer.min + core.min * scale, outer.max - (picture->size - core.max) * scale};
    const Vec4 color = this->ink(tint);
    const Vec4 shape =
        ink == Ink::Silhouette ? Vec4(1, 0, 0, kSolid) : Vec4(frame_.greyed ? kGreyAmount : 0, 0, 0, kPicture);
    if (!sliced) {
        // Only the part that has anything in it: the clear margin round an icon costs as much to draw as the icon.
        const Area& drawn = raster.drawn;
        if (drawn.size().x <= 0 || drawn.size().y <= 0) return;
        return add(raster.texture, {{outer.at(drawn.min), outer.at(drawn.max)},
                                    {raster.uv.at(drawn.min), raster.uv.at(drawn.max)},
                                    color,
                                    color,
                                    shape});
    }
    forEachCell(gridOf(outer, inner), gridOf(raster.uv, innerUv), [&](const Area& cell, const Area& uv, bool) {
        add(raster.texture, {cell, uv, color, color, shape});
    });
}

void Painter::text(std::span<const PlacedGlyph> glyphs, const TextStyle& style) {
    forEachGlyphQuad(glyphs, style, atlas_, 1 / pixelScale_, [this](const GlyphQuad& quad) {
        const float pixels = quad.size * pixelScale_;
        // Never above 0, or the rim of a tiny glyph's quad would show.
        const float bias = std::min((quad.grow - Font::kSpread) * pixels + 0.5F, 0.0F);
        const Vec4 color = ink(quad.color);
        add(atlas_.texture(), {quad.area, quad.uv, color, color, {2 * Font::kSpread * pixels, 0, bias, kSolid}});
    });
}

void Painter::texture(unsigned texture, const Area& area, const Color& tint) {
    add(texture, {area, {Vec2(0), Vec2(1)}, ink(tint), ink(tint), {0, 0, 0, kPicture}});
}

void Painter::opaqueWithin(const Soft& box, const Vec4& bottom, const Vec4& top, float below) {
    if (bottom.a < 1 || top.a < 1 || box.shape.w < kSolid) return;  // See-through, or a rim round a hole.
    // The shader covers a pixel whole where it lies a soft edge's width inside the outline, which is this far from the
    // straight-sided core. Two rectangles, one wide and one tall, take most of the rounded shape between them.
    const Vec2 halfCore = Vec2(box.shape) * box.softness;
    const float reach = std::max((box.shape.z - 1) * box.softness, 0.0F);
    for (const Vec2 corner : {Vec2{0.866F, 0.5F}, Vec2{0.5F, 0.866F}}) {
        const Vec2 half = halfCore + corner * reach;
        opaqueRectangle({box.middle - half, {box.middle.x + half.x, std::min(box.middle.y + half.y, below)}});
    }
}

void Painter::opaqueRectangle(const Area& area) {
    // Slanted, or cut along a line, it would not be an upright rectangle on the screen.
    const Affine& drawn = frame_.toDrawn;
    if (!cuts_.empty() || drawn.x.y != 0 || drawn.y.x != 0) return;
    const Area onScreen = drawn(area).intersect(frame_.clip);
    if (shorterSide(onScreen.size()) <= 0) return;
    opaque_.push_back({onScreen.min * pixelsPerUnit_, onScreen.max * pixelsPerUnit_});
}

Vec4 Painter::ink(const Color& color) const {
    Vec3 channels{color.r, color.g, color.b};
    if (frame_.greyed)
        channels = blend(channels, Vec3(glm::dot(channels, {0.3F, 0.59F, 0.11F})), kGreyAmount) * kGreyShade;
    return Vec4(channels, 1) * clamp01(color.a) * frame_.alpha;
}

void Painter::add(unsigned texture, const Quad& quad) {
    const auto corner = [&quad](Vec2 at) {
        // Picked rather than interpolated, so that neighbouring cells share their edges exactly.
        const auto pick = [at](const Area& of) {
            return Vec2(at.x > 0 ? of.max.x : of.min.x, at.y > 0 ? of.max.y : of.min.y);
        };
        return Vertex{pick(quad.area), pick(quad.uv), at.y > 0 ? quad.top : quad.bottom, quad.shape, quad.layers};
    };
    Polygon polygon({corner(anchor::kBottomLeft), corner(anchor::kBottomRight), corner(anchor::kTopRight),
                     corner(anchor::kTopLeft)});
    for (const Vec3& cut : cuts_) polygon.cut(cut);
    for (Vertex& vertex : polygon.corners()) vertex.position = frame_.toDrawn(vertex.position);
    const Area& clip = frame_.clip;
    for (const Vec3 side :
         {Vec3(1, 0, clip.min.x), Vec3(0, 1, clip.min.y), Vec3(-1, 0, -clip.max.x), Vec3(0, -1, -clip.max.y)}) {
        polygon.cut(side);
    }

    const auto count = static_cast<std::uint32_t>(polygon.corners().size());
    if (count < 3) return;
    const auto first = static_cast<std::uint32_t>(vertices_.size());
    Area bounds{Vec2{kInfinity}, Vec2{-kInfinity}};
    for (Vertex& vertex : polygon.corners()) {
        vertex.position *= pixelsPerUnit_;
        vertices_.push_back(vertex);
        bounds = {glm::min(bounds.min, vertex.position), glm::max(bounds.max, vertex.position)};
    }
    const int batch = batchFor(texture, bounds);
    pieces_.push_back({batch, static_cast<std::uint32_t>(pieces_.size()), static_cast<std::uint32_t>(unsorted_.size()),
                       3 * (count - 2), bounds});
    for (std::uint32_t i = 2; i < count; ++i) unsorted_.insert(unsorted_.end(), {first, first + i - 1, first + i});
}

std::optional<Area> Painter::plainRectangle(const Piece& piece) const {
    if (batches_[static_cast<std::size_t>(piece.batch)].texture != kPlain || piece.indexCount != 6) return std::nullopt;
    const std::uint32_t first = unsorted_[piece.firstIndex];
    for (std::uint32_t i = first; i < first + 4; ++i) {
        const Vec2 at = vertices_[i].position;
        if ((at.x != piece.bounds.min.x && at.x != piece.bounds.max.x) ||
            (at.y != piece.bounds.min.y && at.y != piece.bounds.max.y)) {
            return std::nullopt;
        }
    }
    return piece.bounds;
}

/// A face that is opaque all over hides whatever was painted under it, so the large plain faces under one, such as a
/// dimmed backdrop or the face of a window under its paper, are cut down to what still shows.
void Painter::hideCovered() {
    const std::size_t painted = pieces_.size();
    for (std::size_t upper = 1; upper < painted; ++upper) {
        const std::optional<Area> cover = plainRectangle(pieces_[upper]);
        if (!cover) continue;
        const std::uint32_t first = unsorted_[pieces_[upper].firstIndex];
        if (std::ranges::any_of(std::span(vertices_).subspan(first, 4),
                                [](const Vertex& vertex) { return vertex.color.a < 1; })) {
            continue;
        }
        for (std::size_t lower = 0; lower < pieces_.size(); ++lower) {
            Piece& under = pieces_[lower];
            if (under.order >= pieces_[upper].order || under.indexCount == 0) continue;
            const std::optional<Area> face = plainRectangle(under);
            if (!face) continue;
            const Area hidden = face->intersect(*cover);
            if (hidden.size().x <= 0 || hidden.size().y <= 0) continue;

            // The colour runs from the bottom to the top of the face.
            const std::uint32_t corner = unsorted_[under.firstIndex];
            Vec4 bottom{}, top{};
            for (std::uint32_t i = corner; i < corner + 4; ++i) {
                (vertices_[i].position.y == face->min.y ? bottom : top) = vertices_[i].color;
            }
            const Vertex model = vertices_[corner];
            const Piece kept = under;
            under.indexCount = 0;
            const auto remains = [&](const Area& part) {
                if (part.size().x <= 0 || part.size().y <= 0) return;
                const auto at = static_cast<std::uint32_t>(vertices_.size());
                for (const Vec2 side :
                     {anchor::kBottomLeft, anchor::kBottomRight, anchor::kTopRight, anchor::kTopLeft}) {
                    Vertex vertex = model;
                    vertex.position = part.at(side);
                    vertex.color = blend(bottom, top, fractionBetween(face->min.y, face->max.y, vertex.position.y));
                    vertices_.push_back(vertex);
                }
                pieces_.push_back({kept.batch, kept.order, static_cast<std::uint32_t>(unsorted_.size()), 6, part});
                unsorted_.insert(unsorted_.end(), {at, at + 1, at + 2, at, at + 2, at + 3});
            };
            remains({face->min, {face->max.x, hidden.min.y}});
            remains({{face->min.x, hidden.max.y}, face->max});
            remains({{face->min.x, hidden.min.y}, {hidden.min.x, hidden.max.y}});
            remains({{hidden.max.x, hidden.min.y}, {face->max.x, hidden.max.y}});
        }
    }
}

/// The last batch, or else a recent one of the same texture that nothing painted since overlaps here, as then the order
/// of the two makes no difference. Boxes, glyphs and icons take turns in every button, and this keeps them to a few
/// draws between them.
int Painter::batchFor(unsigned texture, const Area& bounds) {
    constexpr int kLookBack = 4;  // Batches.
    const auto overlap = [](const Area& one, const Area& other) {
        return one.min.x < other.max.x && other.min.x < one.max.x && one.min.y < other.max.y && other.min.y < one.max.y;
    };
    const auto joined = [&](int batch) {
        Area& united = batchBounds_[static_cast<std::size_t>(batch)];
        united = {glm::min(united.min, bounds.min), glm::max(united.max, bounds.max)};
        return batch;
    };
    const int last = static_cast<int>(batches_.size()) - 1;
    if (last >= 0 && batches_.back().texture == texture) return joined(last);
    for (int batch = last - 1; batch >= std::max(last - kLookBack, 0); --batch) {
        if (batches_[static_cast<std::size_t>(batch)].texture != texture) continue;
        const auto later = std::span(batchBounds_).subspan(static_cast<std::size_t>(batch) + 1);
        if (std::ranges::none_of(later, [&](const Area& united) { return overlap(united, bounds); }))
            return joined(batch);
        const auto since = std::span(pieces_).subspan(firstPieces_[static_cast<std::size_t>(batch) + 1]);
        if (std::ranges::none_of(
                since, [&](const Piece& piece) { return piece.batch > batch && overlap(piece.bounds, bounds); })) {
            return joined(batch);
        }
        break;
    }
    batches_.push_back({texture, 0, 0});
    firstPieces_.push_back(pieces_.size());
    batchBounds_.push_back(bounds);
    return last + 1;
}

}  // namespace blorvik
