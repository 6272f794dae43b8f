#pragma once

#include <cstdint>
#include <string>

#include "engine/ui/widget.h"

namespace blorvik {

/// A picture by name: "icons/coin" is `assets/art/icons/coin.svg`. Empty for none.
using Sprite = std::string;

/// A rounded box that needs no picture and is sharp at any size. The default is a plain white rectangle.
struct BoxStyle {
    float radius = 0;  ///< At most half the shorter side is used, so a large one gives a pill or a disc.
    Color top{1, 1, 1, 1};
    std::optional<Color> bottom{};  ///< For a vertical gradient.
    float border = 0;               ///< Width, inside the rectangle.
    Color borderColor{0, 0, 0, 1};
    float lip = 0;  ///< Height of the band along the bottom that makes a button look raised.
    Color lipColor{0, 0, 0, 1};
    float blur = 0;  ///< Width of a soft edge, for shadows and glows.
    /// Where its second half-size is not zero, a vignette in `top` in place of the box: clear in an oval round the
    /// middle out to `vignette.x` half-sizes, full from `vignette.y` of them on, and as far as it is in between.
    Vec2 vignette{0};
};

/// How an image that is less than full is cut.
enum class Fill : std::uint8_t {
    Horizontal,  ///< From the left. Boxes and sliced sprites shorten and keep their round end.
    Radial,      ///< Clockwise from the top.
};

/// Shows a sprite, or a box when it has none.
class Image : public Element {
public:
    Sprite sprite;
    BoxStyle box;
    Color color{1, 1, 1, 1};  ///< Multiplies either.
    bool keepAspect = true;   ///< A sprite is fitted into the rectangle rather than stretched over it.
    Insets slices;            ///< Nine-slice borders, in the SVG's own units; one is drawn as one canvas unit.
    Fill fillMode = Fill::Horizontal;

    float fill() const { return fill_; }
    /// Keeps it within 0 to 1.
    void setFill(float amount);

    void paint(Painter& painter, const Area& area) override;
    /// Draws the whole outline in one colour.
    void paintSilhouette(Painter& painter, const Area& area, const Color& tint) const;

private:
    void paintWhole(Painter& painter, const Area& area) const;
    void paintSector(Painter& painter, const Area& area) const;

    float fill_ = 1;
};

/// While enabled, sweeps a glint over the `Image` of its node every so often. Add it after the image.
class Shine : public Element {
public:
    Color color{1, 1, 1, 0.45F};
    float sweepSeconds = 0.7F;  ///< Real time.
    float pauseSeconds = 1.1F;

    void paint(Painter& painter, const Area& area) override;
};

}  // namespace blorvik
