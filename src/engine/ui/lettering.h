#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>

#include "engine/ui/geometry.h"

namespace blorvik {

struct Glyph;

/// How a text looks.
struct TextStyle {
    float size = 32;  ///< The font size: canvas units on screen, metres in the world. Capitals are 0.73 of it.
    Color color{1, 1, 1, 1};
    float outline = 0;  ///< Width as a fraction of the size, up to 0.18; 0.1 is bold.
    Color outlineColor{0.11F, 0.09F, 0.22F, 1};
    float drop = 0;  ///< The outline reaches this much further down, as a fraction of the size: raised letters.
    Vec2 align = anchor::kCenter;
    bool wrap = false;
    bool shrinkToFit = true;  ///< Gets smaller rather than leave its rectangle.
};

/// A glyph with the point where it stands on the baseline.
struct PlacedGlyph {
    const Glyph* glyph;
    Vec2 position;
    float size;
};

/// A UTF-8 text with its style, as `Text` and `Label3D` share it. It knows line breaks and `<size=25>…</size>`.
///
/// Setting a text that is no longer than 32 bytes, or than an earlier one, does not allocate.
class Lettering {
public:
    TextStyle style;

    Lettering();

    const std::string& text() const { return text_; }
    void setText(std::string_view text);
    template <typename... Args>
    void format(fmt::format_string<Args...> pattern, Args&&... args) {
        setFormatted(pattern, fmt::make_format_args(args...));
    }

    /// The size of the unshrunk text, outline included, when lines may be `width` long.
    Vec2 measure(float width) const;
    /// The glyphs set into `area`, of which a side of length 0 sets no limit. They are set anew only after a change.
    const std::vector<PlacedGlyph>& typeset(const Area& area);

private:
    /// Everything but the text that decides where the glyphs go.
    struct Shape {
        Vec2 min{0}, max{0}, align{0};
        float size = 0, outline = 0;
        bool wrap = false, shrinkToFit = false;

        bool operator==(const Shape&) const = default;
    };

    void setFormatted(fmt::string_view pattern, fmt::format_args args);

    std::string text_;
    std::vector<PlacedGlyph> glyphs_;
    Shape shape_;
};

}  // namespace blorvik
