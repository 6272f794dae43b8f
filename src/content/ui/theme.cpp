/*
 * Turns a few colours and sizes into complete text and box styles, so that a caller picks one
 * colour and gets its shading with it.
 */
#include "content/ui/theme.h"

namespace blorvik::theme {

TextStyle outlinedText(float size, Color color) {
    return {.size = size, .color = color, .outline = 0.11F, .outlineColor = kInk, .drop = 0.06F};
}

TextStyle bodyText(float size) {
    return {.size = size, .color = kInk, .wrap = true};
}

// Multiplying the colour by itself darkens it but keeps its hue, which makes the lip look like the
// shaded side of the same material.
BoxStyle raisedBox(Color color, float radius) {
    return {.radius = radius,
            .top = blend(color, kWhite, 0.28F),
            .bottom = color,
            .border = 4,
            .borderColor = kInk,
            .lip = 10,
            .lipColor = blend(color * color, kInk, 0.16F)};
}

BoxStyle wellBox(float radius) {
    return flatBox(kSand, radius);
}

BoxStyle glassBox(float radius) {
    return {.radius = radius, .top = rgb(0x3a2a78, 0.9F), .border = 3, .borderColor = kInk};
}

BoxStyle flatBox(Color color, float radius) {
    return {.radius = radius, .top = color};
}

}  // namespace blorvik::theme
