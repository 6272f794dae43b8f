#pragma once

#include <span>

#include "engine/ui/atlas.h"
#include "engine/ui/font.h"
#include "engine/ui/lettering.h"

namespace blorvik {

/// One glyph in one colour.
struct GlyphQuad {
    Area area;
    Area uv;
    Color color;
    float size;
    float grow;  ///< How far the shape reaches beyond the glyph's edge, in font sizes.
};

/// Hands `draw` the quads of a text from back to front: every outline goes under every letter, so that none bites into
/// its neighbour. `pixel` is the size of a screen pixel in the text's units; the quads leave that much for a soft edge.
void forEachGlyphQuad(std::span<const PlacedGlyph> glyphs, const TextStyle& style, Atlas& atlas, float pixel,
                      const auto& draw) {
    const auto drawLayer = [&](const Color& color, float grow, float drop) {
        for (const PlacedGlyph& placed : glyphs) {
            const Area& field = placed.glyph->field;
            const Area uv = atlas.glyph(*placed.glyph);
            const Area used = field.inset(Insets::all(std::max(Font::kSpread - grow - pixel / placed.size, 0.0F)));
            const Vec2 origin = placed.position - Vec2(0, drop * placed.size);
            draw(GlyphQuad{{origin + used.min * placed.size, origin + used.max * placed.size},
                           {uv.at((used.min - field.min) / field.size()), uv.at((used.max - field.min) / field.size())},
                           color,
                           placed.size,
                           grow});
        }
    };
    const Color outline = style.outlineColor.withAlpha(style.outlineColor.a * style.color.a);
    if (style.drop > 0) drawLayer(outline, style.outline, style.drop);
    if (style.outline > 0) drawLayer(outline, style.outline, 0);
    drawLayer(style.color, 0, 0);
}

}  // namespace blorvik
