#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/ui/geometry.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace blorvik {

/// A character's measures, in font sizes from its origin on the baseline.
struct Glyph {
    unsigned index = 0;
    float advance = 0;
    Area field;  ///< What its distance field covers; empty for a blank.
    bool loaded = false;
};

/// For each texel, bottom row first, the distance to the glyph's edge: 0 is `kSpread` outside, 255 as far inside.
struct DistanceField {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> texels;
};

/// The game's one typeface.
class Font {
public:
    static constexpr float kTexels = 64;  ///< Of a distance field, for one font size.
    static constexpr float kSpread = 14 / kTexels;
    static constexpr float kCapHeight = 0.73F;

    Font();
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const Glyph& glyph(char32_t character);
    float kerning(const Glyph& left, const Glyph& right) const;
    std::size_t glyphCount() const { return glyphs_.size(); }
    DistanceField bake(const Glyph& glyph) const;

private:
    std::string file_;  ///< FreeType reads from it for as long as the face lives.
    FT_LibraryRec_* library_ = nullptr;
    FT_FaceRec_* face_ = nullptr;
    std::vector<Glyph> glyphs_;
};

/// Loaded on first use, and kept for the life of the process.
Font& font();

}  // namespace blorvik
