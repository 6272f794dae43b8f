/*
 * Draws the canvases over the picture and the labels that stand in the world. paintCanvases()
 * records the shown elements in a painter; coverWorld() and drawCanvases() both work from that
 * record, so painting comes first, and covering has to happen before the world is shaded to spare
 * any work. For labels, arrangeLabels() decides which are seen, keeps them from overlapping and
 * builds their triangles, and drawLabels() only sends these. The two passes share one glyph atlas,
 * and the label pass does not exist until there is a label.
 */
#include "engine/ui/ui_pass.h"

#include <algorithm>

#include <glm/gtc/type_ptr.hpp>

#include "engine/core/time.h"
#include "engine/render/gl.h"
#include "engine/ui/glyph_layers.h"
#include "engine/ui/painter.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"

namespace blorvik {
namespace {

/// Triangles that are sent afresh in every frame.
struct Stream {
    gl::VertexArray array;
    gl::Buffer vertices;
    gl::Buffer indices;

    template <class Vertex>
    void send(std::span<const Vertex> newVertices, std::span<const std::uint32_t> newIndices) const {
        // The vertex array comes first, because it records the element buffer bound after it.
        // glBufferData replaces the whole store, so a frame may send more or less than the one
        // before.
        glBindVertexArray(array);
        glBindBuffer(GL_ARRAY_BUFFER, vertices);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(newVertices.size_bytes()), newVertices.data(),
                     GL_STREAM_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(newIndices.size_bytes()), newIndices.data(),
                     GL_STREAM_DRAW);
    }
};

void blendPremultiplied() {
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_CULL_FACE);
    glActiveTexture(GL_TEXTURE0);
}

/// Draws the canvases over the picture.
class CanvasPass {
public:
    explicit CanvasPass(Atlas& atlas) : painter_(atlas) {
        using Vertex = Painter::Vertex;
        for (const Stream* stream : {&stream_, &covers_}) {
            gl::setAttributes(stream->array, stream->vertices, sizeof(Vertex),
                              {{2, GL_FLOAT, offsetof(Vertex, position)},
                               {2, GL_FLOAT, offsetof(Vertex, uv)},
                               {4, GL_FLOAT, offsetof(Vertex, color)},
                               {4, GL_FLOAT, offsetof(Vertex, shape)},
                               {4, GL_FLOAT, offsetof(Vertex, layers.lipShape)},
                               {4, GL_FLOAT, offsetof(Vertex, layers.lipColor)},
                               {4, GL_FLOAT, offsetof(Vertex, layers.borderShape)},
                               {4, GL_FLOAT, offsetof(Vertex, layers.borderColor)},
                               {2, GL_FLOAT, offsetof(Vertex, layers.below)}});
        }
        coverVertices_.reserve(64 * 4);
        coverIndices_.reserve(64 * 6);
    }

    void paint() {
        painter_.beginFrame(ui().pixelsPerUnit());
        // The list is walked in place, so nothing that paints may call arrange() again. An entry
        // names a node, not its elements, hence the search through the components.
        for (const Ui::Placed& placed : ui().arrange()) {
            painter_.beginNode(*placed.node, placed.frame);
            for (const auto& component : placed.node->components()) {
                auto* element = dynamic_cast<Element*>(component.get());
                if (element && element->isLive()) element->paint(painter_, placed.frame.area);
            }
        }
        painter_.endFrame();
    }

    /// Takes the depth of the bound picture, at the near plane, wherever the painted canvases are opaque, so that
    /// nothing of the world is shaded there. Its colour is left as cleared.
    void cover(glm::ivec2 picture) {
        // The edge smoothing mixes a pixel with its neighbour across an edge, and looks along the edge for up to this
        // many pixels beyond. Kept this far inside, the cleared colour reaches no pixel that shows.
        constexpr float kMargin = 8;  // Pixels of the picture.
        const Vec2 scale = Vec2(picture) / ui().windowSize();
        coverVertices_.clear();
        coverIndices_.clear();
        for (const Area& area : painter_.opaque()) {
            // Rounds inwards before the margin: 100 to 301 window pixels in a picture of half the
            // size become 50 to 150, then 58 to 142. What is 16 picture pixels across or less
            // vanishes.
            const Area whole{glm::ceil(area.min * scale) + kMargin, glm::floor(area.max * scale) - kMargin};
            if (whole.size().x <= 0 || whole.size().y <= 0) continue;
            const auto first = static_cast<std::uint32_t>(coverVertices_.size());
            for (const Vec2 corner : {anchor::kBottomLeft, anchor::kBottomRight, anchor::kTopRight, anchor::kTopLeft})
                coverVertices_.push_back({.position = whole.at(corner)});
            coverIndices_.insert(coverIndices_.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
        }
        if (coverIndices_.empty()) return;

        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        glDisable(GL_BLEND);
        glDisable(GL_CULL_FACE);
        // Depth is written only while the depth test is on, so the test stays on and lets
        // everything through. A depth range of 0 to 0 then puts each fragment at the near plane,
        // whatever depth the shader works out.
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_ALWAYS);
        glDepthMask(GL_TRUE);
        glDepthRangef(0, 0);
        plain_.program.use();
        // The corners are in pixels of the picture here, so its size stands in for the window's.
        glUniform2f(plain_.windowSize, static_cast<float>(picture.x), static_cast<float>(picture.y));
        covers_.send<Painter::Vertex>(coverVertices_, coverIndices_);
        gl::drawIndexed(0, static_cast<int>(coverIndices_.size()), GL_UNSIGNED_INT);
        // The normal range and test make the world's fragments fail behind the covered parts. A
        // colour mask left off would keep later draws invisible.
        glDepthRangef(0, 1);
        glDepthFunc(GL_LEQUAL);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    }

    /// What was painted last.
    void draw() {
        if (painter_.batches().empty()) return;

        const Vec2 window = ui().windowSize();
        glViewport(0, 0, static_cast<int>(window.x), static_cast<int>(window.y));
        glDisable(GL_DEPTH_TEST);
        blendPremultiplied();
        stream_.send(painter_.vertices(), painter_.indices());
        for (const Painter::Batch& batch : painter_.batches()) {
            if (batch.indexCount == 0) continue;  // All of it was hidden.
            // Three values of `texture` are marks that choose a shader, so nothing is bound for
            // them. Any other value is a texture for the full shader.
            const bool textured = batch.texture != Painter::kPlain && batch.texture != Painter::kShapes &&
                                  batch.texture != Painter::kRaised;
            const Shader& shader = batch.texture == Painter::kPlain    ? plain_
                                   : batch.texture == Painter::kShapes ? shapes_
                                   : batch.texture == Painter::kRaised ? raised_
                                                                       : full_;
            shader.program.use();
            glUniform2f(shader.windowSize, window.x, window.y);
            if (textured) glBindTexture(GL_TEXTURE_2D, batch.texture);
            gl::drawIndexed(batch.firstIndex, batch.indexCount, GL_UNSIGNED_INT);
        }
        glDisable(GL_BLEND);
    }

private:
    struct Shader {
        explicit Shader(std::string_view defines) : program("canvas", defines) {}

        gl::Program program;
        GLint windowSize = program.uniform("windowSize");
    };

    Painter painter_;
    Stream stream_;
    Stream covers_;
    std::vector<Painter::Vertex> coverVertices_;
    std::vector<std::uint32_t> coverIndices_;
    Shader full_{""};
    Shader plain_{"#define PLAIN\n"};
    Shader shapes_{"#define SHAPES\n"};
    Shader raised_{"#define SHAPES\n#define RAISED\n"};
};

/// Draws the labels that stand in the world.
class LabelPass {
public:
    explicit LabelPass(Atlas& atlas) : atlas_(atlas) {
        gl::setAttributes(stream_.array, stream_.vertices, sizeof(Vertex),
                          {{3, GL_FLOAT, offsetof(Vertex, position)},
                           {3, GL_FLOAT, offsetof(Vertex, uvAndEdge)},
                           {4, GL_FLOAT, offsetof(Vertex, color)}});
        program_.use();
        glUniform1f(program_.uniform("fieldRange"), 2 * Font::kSpread * Font::kTexels / Atlas::kSide);
    }

    /// Places the labels seen in this view, and lays out their triangles for draw().
    void arrange(const Mat4& view, const Mat4& projection) {
        // The order matters: collect() fills `shown_`, keepApart() lifts, fades, drops and sorts
        // its entries, and add() turns what is left into triangles. Positions are in view space,
        // so the projection is kept for draw().
        collect(view, projection);
        keepApart(view, projection);
        vertices_.clear();
        indices_.clear();
        for (const Shown& shown : shown_) add(shown);
        projection_ = projection;
    }

    void draw() const {
        if (indices_.empty()) return;

        // The world hides labels, but labels write no depth: the clear part of one glyph's square
        // would otherwise cut into another's.
        glEnable(GL_DEPTH_TEST);
        glDepthMask(GL_FALSE);
        blendPremultiplied();
        program_.use();
        glUniformMatrix4fv(projectionUniform_, 1, GL_FALSE, glm::value_ptr(projection_));
        glBindTexture(GL_TEXTURE_2D, atlas_.texture());
        stream_.send<Vertex>(vertices_, indices_);
        gl::drawIndexed(0, static_cast<int>(indices_.size()), GL_UNSIGNED_INT);
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
    }

private:
    /// A billboard is gone by the time that the camera is this near, in metres, where it would fill the view.
    static constexpr float kNearGone = 1;
    static constexpr float kNearWhole = 2;

    struct Vertex {
        Vec3 position;  ///< In view space.
        Vec3 uvAndEdge;
        Vec4 color;
    };

    /// A label with its plane in view space.
    struct Shown {
        Label3D* label;
        Vec3 origin, right, up;
        float alpha;
        float pixel;                 ///< The size of a screen pixel there, in the label's units.
        std::optional<Area> screen;  ///< In window pixels from the top left; none for an empty text.
    };

    /// The labels of one parent, which move and go together.
    struct Block {
        const Node* parent;
        std::size_t first, count;  ///< In `shown_`, once sorted by parent.
        float priority, distance;
        Area screen;
    };

    void collect(const Mat4& view, const Mat4& projection) {
        shown_.clear();
        for (Label3D* label : Label3D::all()) {
            // Reset first, so that a label skipped below does not keep the area of an earlier
            // frame.
            label->drawnArea.reset();
            const Node& node = label->node();
            const Vec3 origin = view * Vec4(node.position(), 1);
            const float distance = glm::length(origin);
            // Fades from 1 at fadeStart to 0 at fadeEnd: with 10 and 20, a distance of 15 gives
            // .5. If fadeEnd is not beyond fadeStart, the label stops at fadeEnd without a fade.
            float alpha = label->fadeEnd > label->fadeStart
                              ? fractionBetween(label->fadeEnd, label->fadeStart, distance)
                              : static_cast<float>(distance < label->fadeEnd);
            if (label->facesCamera) alpha *= fractionBetween(kNearGone, kNearWhole, distance);
            const Vec3 scale = glm::abs(node.worldScale());
            if (alpha <= 0 || scale.y <= 0 || label->text().empty()) continue;

            // Left like this, the axes are the camera's own, so the label faces it whatever the
            // node's rotation.
            Vec3 right = kRight * scale.x;
            Vec3 up = kUp * scale.y;
            if (!label->facesCamera) {
                // The label is read along its forward axis, so it shows only while that points
                // away from the camera. The 0 as fourth component keeps the view's translation out
                // of a direction.
                if (glm::dot(Vec3(view * Vec4(node.forward(), 0)), origin) <= 0) continue;  // Seen from behind.
                right = view * Vec4(node.right() * scale.x, 0);
                up = view * Vec4(node.up() * scale.y, 0);
            }
            // The view is 2 * distance / projection[1][1] high at that distance. With
            // projection[1][1] of 1, distance 5, a window 1000 pixels high and a scale of .5, a
            // pixel is 10 / 500 = .02 label units.
            const float pixel = 2 * distance / (projection[1][1] * ui().windowSize().y * scale.y);
            alpha *= label->alpha;
            if (alpha <= 0) continue;
            const Shown shown{
                label, origin + right * label->offset.x + up * label->offset.y, right, up, alpha, pixel,
            };
            if (isInView(shown, projection)) shown_.push_back(shown);
        }
    }

    /// Places the blocks of the labels that face the camera one by one, each clear of those before it.
    void keepApart(const Mat4& view, const Mat4& projection) {
        constexpr float kGap = 3;  // Pixels between two blocks.
        // Steps of half a block's height that it may rise to stay clear, and still be seen to belong where it stands.
        constexpr int kRises = 2;
        constexpr float kFadeInSeconds = .25F;
        const Vec2 window = ui().windowSize();
        // The clearances claim their space before any label, so labels give way to them.
        taken_.clear();
        for (const LabelClearance* clearance : LabelClearance::all()) {
            if (const std::optional<Area> area = screenAreaOf(*clearance, view, projection, window))
                taken_.push_back(*area);
        }

        // The signs stand apart from this; the others are sorted into blocks.
        const auto signs = std::ranges::partition(shown_, [](const Shown& shown) { return shown.label->facesCamera; });
        // A view into `shown_`, which the blocks index as well: nothing may be added or removed
        // there until the blocks are placed.
        const auto facing = std::span(shown_.begin(), signs.begin());
        for (Shown& shown : facing) {
            shown.screen = screenAreaOf(shown, projection, window);
            if (!shown.screen) shown.alpha = 0;
        }
        std::ranges::sort(facing, {}, [](const Shown& shown) { return shown.label->node().parent(); });
        blocks_.clear();
        for (std::size_t i = 0; i < facing.size(); ++i) {
            const Shown& shown = facing[i];
            const Node* parent = shown.label->node().parent();
            // Labels without a parent do not belong together, so each gets a block to itself.
            if (blocks_.empty() || blocks_.back().parent != parent || !parent) {
                // Starts inside out, so that the first label's values win. A block whose labels
                // have no screen area stays so and overlaps nothing.
                blocks_.push_back({parent, i, 0, -kInfinity, kInfinity, {Vec2{kInfinity}, Vec2{-kInfinity}}});
            }
            Block& block = blocks_.back();
            ++block.count;
            block.priority = std::max(block.priority, shown.label->priority);
            block.distance = std::min(block.distance, glm::length(shown.origin));
            if (shown.screen) {
                block.screen = {glm::min(block.screen.min, shown.screen->min),
                                glm::max(block.screen.max, shown.screen->max)};
            }
        }
        // First come, first served below: a higher priority picks its place earlier, and the
        // nearer block does at equal priority.
        std::ranges::sort(blocks_, [](const Block& one, const Block& other) {
            return one.priority != other.priority ? one.priority > other.priority : one.distance < other.distance;
        });

        const double now = realTime();
        for (const Block& block : blocks_) {
            const float step = std::max(block.screen.size().y / 2, 4.0F);
            // Window y grows downwards, so a rise is a negative shift. A block 40 pixels high
            // tries 0, 20 and 40 pixels up; if none is free, `rise` ends at 3 and the block is
            // hidden.
            int rise = 0;
            while (rise <= kRises && overlapsTaken(block.screen, -step * static_cast<float>(rise), kGap)) ++rise;
            const bool placed = rise <= kRises;
            const float lift = placed ? step * static_cast<float>(rise) : 0;
            if (placed) taken_.push_back(shifted(block.screen, -lift));
            for (Shown& shown : facing.subspan(block.first, block.count)) {
                Label3D& label = *shown.label;
                if (!shown.screen) continue;
                if (!placed) {
                    // Infinity marks a label as hidden. The frame that finds room again replaces
                    // it by the time, and the fade runs from there: .1 seconds later the label has
                    // .4 of its alpha.
                    label.backSince = kInfinity;
                    shown.alpha = 0;
                    continue;
                }
                if (label.backSince == kInfinity) label.backSince = now;
                // `pixel` turns the lift into label units, and `up` turns those into view space,
                // so labels of one block at different distances rise by the same number of pixels.
                shown.origin += shown.up * (lift * shown.pixel);
                shown.alpha *= std::min(static_cast<float>(now - label.backSince) / kFadeInSeconds, 1.0F);
                label.drawnArea = shifted(*shown.screen, -lift);
            }
        }
        std::erase_if(shown_, [](const Shown& shown) { return shown.alpha <= 0; });
        // Farthest first, for blending needs what lies behind to be there already.
        std::ranges::sort(shown_, std::greater{}, [](const Shown& shown) { return lengthSquared(shown.origin); });
    }

    bool overlapsTaken(const Area& area, float down, float gap) const {
        const Area moved = shifted(area, down);
        // The gap widens the taken area on each side: with one that ends at 100 and a gap of 3, an
        // area starting at 103 is free.
        return std::ranges::any_of(taken_, [&](const Area& taken) {
            return moved.min.x < taken.max.x + gap && taken.min.x - gap < moved.max.x &&
                   moved.min.y < taken.max.y + gap && taken.min.y - gap < moved.max.y;
        });
    }

    static Area shifted(const Area& area, float down) { return {area.min + Vec2{0, down}, area.max + Vec2{0, down}}; }

    static Vec2 toWindow(const Vec4& clip, Vec2 window) {
        const Vec2 ndc = Vec2(clip) / clip.w;
        return {(ndc.x + 1) / 2 * window.x, (1 - ndc.y) / 2 * window.y};
    }

    /// Of the glyphs, as they will be drawn; none when there are none, or the label is behind the eye.
    std::optional<Area> screenAreaOf(const Shown& shown, const Mat4& projection, Vec2 window) {
        Label3D& label = *shown.label;
        Area local{Vec2{kInfinity}, Vec2{-kInfinity}};
        const auto& glyphs = label.typeset({-label.bounds / 2.0F, label.bounds / 2.0F});
        forEachGlyphQuad(glyphs, label.style, atlas_, shown.pixel, [&](const GlyphQuad& quad) {
            local = {glm::min(local.min, quad.area.min), glm::max(local.max, quad.area.max)};
        });
        if (local.min.x > local.max.x) return std::nullopt;
        // Two corners will do, because only labels that face the camera come here, and their axes
        // lie parallel to the screen.
        const Vec4 low = projection * Vec4(shown.origin + shown.right * local.min.x + shown.up * local.min.y, 1);
        const Vec4 high = projection * Vec4(shown.origin + shown.right * local.max.x + shown.up * local.max.y, 1);
        // At or behind the eye, dividing by w would fail or mirror the point.
        if (low.w <= 0 || high.w <= 0) return std::nullopt;
        const Vec2 one = toWindow(low, window), other = toWindow(high, window);
        return Area{glm::min(one, other), glm::max(one, other)};
    }

    static std::optional<Area> screenAreaOf(const LabelClearance& clearance, const Mat4& view, const Mat4& projection,
                                            Vec2 window) {
        Area area{Vec2{kInfinity}, Vec2{-kInfinity}};
        const Vec3 middle = clearance.node().position() + clearance.center;
        for (int corner = 0; corner < 8; ++corner) {
            // The three bits of `corner` choose the ends: 5 is binary 101, so x and z take .5 and
            // y takes -.5. Of the node only the position counts, so the box stays aligned with the
            // world's axes.
            const Vec3 side{corner & 1 ? .5F : -.5F, corner & 2 ? .5F : -.5F, corner & 4 ? .5F : -.5F};
            const Vec4 clip = projection * view * Vec4(middle + side * clearance.size, 1);
            if (clip.w <= 0) return std::nullopt;
            const Vec2 pixel = toWindow(clip, window);
            area = {glm::min(area.min, pixel), glm::max(area.max, pixel)};
        }
        return area;
    }

    /// Generous: it takes every byte of the text for a square letter on one line.
    static bool isInView(const Shown& shown, const Mat4& projection) {
        // Letters of several bytes only make the reach larger. Ten bytes at size .2 and a scale of
        // 1 reach 2 units in each direction from the origin.
        const float reach = shown.label->style.size * static_cast<float>(shown.label->text().size()) *
                            std::max(glm::length(shown.right), glm::length(shown.up));
        const Vec4 clip = projection * Vec4(shown.origin, 1);
        return clip.w > -reach && std::abs(clip.x) < clip.w + reach * projection[0][0] &&
               std::abs(clip.y) < clip.w + reach * projection[1][1];
    }

    void add(const Shown& shown) {
        Label3D& label = *shown.label;
        const auto& glyphs = label.typeset({-label.bounds / 2.0F, label.bounds / 2.0F});
        forEachGlyphQuad(glyphs, label.style, atlas_, shown.pixel, [&](const GlyphQuad& quad) {
            // Premultiplied, as the blending expects: colour and alpha alike take the quad's alpha
            // and the label's fade.
            const Vec4 color = quad.color.withAlpha(1).toVec4() * quad.color.a * shown.alpha;
            // Without growth the outline is at .5 of the distance field; growing by half of
            // kSpread lowers the threshold to .25, which lets more of the field through.
            const float edge = 0.5F - quad.grow / (2 * Font::kSpread);
            const auto first = static_cast<std::uint32_t>(vertices_.size());
            for (const Vec2 corner : {anchor::kBottomLeft, anchor::kBottomRight, anchor::kTopRight, anchor::kTopLeft}) {
                const Vec2 point = quad.area.at(corner);
                vertices_.push_back(
                    {shown.origin + shown.right * point.x + shown.up * point.y, {quad.uv.at(corner), edge}, color});
            }
            indices_.insert(indices_.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
        });
    }

    Atlas& atlas_;
    Stream stream_;
    gl::Program program_{"label"};
    GLint projectionUniform_ = program_.uniform("projection");
    Mat4 projection_{1};
    std::vector<Shown> shown_;
    std::vector<Block> blocks_;
    std::vector<Area> taken_;
    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
};

}  // namespace

struct UiPass::Parts {
    // Declared first, so that it is built before the passes that refer to it and destroyed after
    // them.
    Atlas atlas;
    CanvasPass canvases{atlas};
    std::optional<LabelPass> labels;  ///< Made on first use: the first scenes have none, and launch sooner for it.
};

UiPass::UiPass() : parts_(std::make_unique<Parts>()) {}

UiPass::~UiPass() = default;

void UiPass::arrangeLabels(const Mat4& view, const Mat4& projection) {
    // Once made, the pass is arranged even when no labels are left; otherwise drawLabels() would
    // go on showing the last ones.
    if (Label3D::all().empty() && !parts_->labels) return;
    if (!parts_->labels) parts_->labels.emplace(parts_->atlas);
    parts_->labels->arrange(view, projection);
}

void UiPass::drawLabels() {
    if (parts_->labels) parts_->labels->draw();
}

void UiPass::paintCanvases() {
    parts_->atlas.beginFrame();
    parts_->canvases.paint();
}

void UiPass::coverWorld(glm::ivec2 picture) {
    parts_->canvases.cover(picture);
}

void UiPass::drawCanvases() {
    parts_->canvases.draw();
}

}  // namespace blorvik
