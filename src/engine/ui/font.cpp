/*
 * Measures glyphs of a single font face in font sizes when they are first asked for, and turns
 * their outlines into distance fields. `glyph` snaps a field's rectangle to the texel grid; `bake`
 * loads the outline again and feeds it to a `FieldTracer`, which breaks curves into lines and
 * keeps a nearest squared distance and a winding number for each texel. Both methods overwrite the
 * face's one glyph slot, so results must be read before the next load.
 */
#include "engine/ui/font.h"

#include <utility>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include "engine/core/error.h"
#include "engine/core/files.h"

namespace blorvik {
namespace {

constexpr const char* kFontFile = "fonts/Dosis-ExtraBold.otf";
constexpr float kSpreadTexels = Font::kSpread * Font::kTexels;

/// Measures a distance field from an outline that is fed to it line by line.
///
/// FreeType's own SDF renderers take 3 to 20 ms a glyph, which would stall the frame that first shows a panel.
class FieldTracer {
public:
    // Distances start at the spread squared, 14 * 14 = 196, so a texel that no line comes near
    // ends up fully outside or fully inside.
    FieldTracer(const Area& field, float unitsPerSize)
        : origin_(field.min * Font::kTexels),
          texelsPerUnit_(Font::kTexels / unitsPerSize),
          size_(glm::round(field.size() * Font::kTexels)),
          squaredDistance_(static_cast<std::size_t>(size_.x * size_.y), kSpreadTexels * kSpreadTexels),
          winding_(squaredDistance_.size()) {}

    void trace(FT_Outline& outline) {
        const FT_Outline_Funcs steps{
            .move_to = [](const FT_Vector* to, void* user) { return self(user).pen_ = self(user).texel(to), 0; },
            .line_to = [](const FT_Vector* to, void* user) { return self(user).lineTo(self(user).texel(to)), 0; },
            .conic_to =
                [](const FT_Vector* control, const FT_Vector* to, void* user) {
                    FieldTracer& tracer = self(user);
                    const Vec2 middle = tracer.texel(control);
                    const Vec2 end = tracer.texel(to);
                    // A quadratic curve equals the cubic whose controls lie two thirds of the way
                    // from each end to its one control.
                    tracer.curveTo(blend(tracer.pen_, middle, 2.0F / 3), blend(end, middle, 2.0F / 3), end);
                    return 0;
                },
            .cubic_to =
                [](const FT_Vector* first, const FT_Vector* second, const FT_Vector* to, void* user) {
                    FieldTracer& tracer = self(user);
                    tracer.curveTo(tracer.texel(first), tracer.texel(second), tracer.texel(to));
                    return 0;
                },
        };
        FT_Outline_Decompose(&outline, &steps, this);
    }

    DistanceField finish() const {
        DistanceField field{size_.x, size_.y, std::vector<std::uint8_t>(winding_.size())};
        for (std::size_t i = 0; i < winding_.size(); ++i) {
            const float inwards = std::sqrt(squaredDistance_[i]) * (winding_[i] != 0 ? 1.0F : -1.0F);
            // The edge gives 127.5, which rounds to 128, and 7 texels inside gives 191. No
            // distance exceeds the spread, so the value fits a byte.
            field.texels[i] = static_cast<std::uint8_t>(std::lround(127.5F * (1 + inwards / kSpreadTexels)));
        }
        return field;
    }

private:
    static FieldTracer& self(void* user) { return *static_cast<FieldTracer*>(user); }

    /// Whole numbers are the centres of texels.
    Vec2 texel(const FT_Vector* point) const { return Vec2(point->x, point->y) * texelsPerUnit_ - origin_ - 0.5F; }

    void curveTo(Vec2 first, Vec2 second, Vec2 end) {
        const Vec2 start = pen_;
        // Longer chords get more pieces: 16 texels give 2 + 6 = 8.
        const int pieces = 2 + static_cast<int>(1.5F * std::sqrt(glm::distance(start, end)));
        for (int piece = 1; piece < pieces; ++piece) {
            const float t = static_cast<float>(piece) / static_cast<float>(pieces);
            const float s = 1 - t;
            lineTo(s * s * s * start + 3 * s * s * t * first + 3 * s * t * t * second + t * t * t * end);
        }
        lineTo(end);
    }

    void lineTo(Vec2 end) {
        const Vec2 start = std::exchange(pen_, end);
        const Vec2 line = end - start;
        // A line without length would divide by zero below and put NaN into the distances.
        if (line == Vec2(0)) return;
        const Vec2 projector = line / lengthSquared(line);
        const glm::ivec2 low = glm::max(glm::ivec2(glm::min(start, end) - kSpreadTexels), 0);
        const glm::ivec2 high = glm::min(glm::ivec2(glm::max(start, end) + kSpreadTexels), size_ - 1);

        for (int y = low.y; y <= high.y; ++y) {
            const auto row = static_cast<std::size_t>(y * size_.x);
            for (int x = low.x; x <= high.x; ++x) {
                const Vec2 away = Vec2(x, y) - start;
                const float squared = lengthSquared(away - line * clamp01(glm::dot(away, projector)));
                squaredDistance_[row + x] = std::min(squaredDistance_[row + x], squared);
            }
            const auto height = static_cast<float>(y);
            // An end exactly on a row counts as below it, so a corner shared by two lines counts
            // once: a line from 3 to 5 crosses rows 3 and 4, and the next one up takes 5. Level
            // lines stop here, so `line.y` is not 0 below.
            if ((start.y <= height) == (end.y <= height)) continue;
            const float crossing = start.x + line.x * (height - start.y) / line.y;
            // Goes on past the box to the field's right edge, as winding counts the lines to a
            // texel's left. Nothing clamps the start, so the outline must not lie left of the
            // field.
            for (int x = static_cast<int>(std::ceil(crossing)); x < size_.x; ++x)
                winding_[row + x] += line.y > 0 ? 1 : -1;
        }
    }

    Vec2 origin_;
    float texelsPerUnit_;
    glm::ivec2 size_;
    Vec2 pen_{0};
    std::vector<float> squaredDistance_;
    std::vector<int> winding_;
};

}  // namespace

Font::Font() : file_(readAsset(kFontFile)) {
    const auto* bytes = reinterpret_cast<const FT_Byte*>(file_.data());
    if (FT_Init_FreeType(&library_) != 0 ||
        FT_New_Memory_Face(library_, bytes, static_cast<FT_Long>(file_.size()), 0, &face_) != 0) {
        // The destructor does not run when the constructor throws, so the library is freed here.
        FT_Done_FreeType(library_);
        throw StartupError(std::string("cannot read the font ") + kFontFile);
    }
    // One slot for each glyph index, never resized later, so references from `glyph` stay valid.
    // Characters the font lacks share slot 0.
    glyphs_.resize(static_cast<std::size_t>(face_->num_glyphs));
}

Font::~Font() {
    // Frees the face too, before the `file_` it reads from is destroyed.
    FT_Done_FreeType(library_);
}

const Glyph& Font::glyph(char32_t character) {
    const unsigned index = FT_Get_Char_Index(face_, character);
    Glyph& glyph = glyphs_[index];
    // `loaded` is set before the attempt, so a glyph that fails to load keeps its zero measures
    // and is not tried again.
    if (std::exchange(glyph.loaded, true) || FT_Load_Glyph(face_, index, FT_LOAD_NO_SCALE) != 0) return glyph;

    const FT_Glyph_Metrics& metrics = face_->glyph->metrics;
    const float unitsPerSize = face_->units_per_EM;
    glyph.index = index;
    glyph.advance = static_cast<float>(metrics.horiAdvance) / unitsPerSize;
    if (metrics.width > 0) {
        const Vec2 min = Vec2(metrics.horiBearingX, metrics.horiBearingY - metrics.height) / unitsPerSize;
        const Vec2 max = min + Vec2(metrics.width, metrics.height) / unitsPerSize;
        // Rounded outwards to whole texels: a left edge at 0.05 is 3.2 texels, less 14 is -10.8,
        // so the field starts at -11 / 64.
        glyph.field = {glm::floor((min - kSpread) * kTexels) / kTexels, glm::ceil((max + kSpread) * kTexels) / kTexels};
    }
    return glyph;
}

float Font::kerning(const Glyph& left, const Glyph& right) const {
    FT_Vector shift{};
    FT_Get_Kerning(face_, left.index, right.index, FT_KERNING_UNSCALED, &shift);
    return static_cast<float>(shift.x) / static_cast<float>(face_->units_per_EM);
}

DistanceField Font::bake(const Glyph& glyph) const {
    FieldTracer tracer(glyph.field, face_->units_per_EM);
    // If the load fails, the untouched tracer yields a field of zeros, outside everywhere.
    if (FT_Load_Glyph(face_, glyph.index, FT_LOAD_NO_SCALE) == 0) tracer.trace(face_->glyph->outline);
    return tracer.finish();
}

Font& font() {
    static Font instance;
    return instance;
}

}  // namespace blorvik
