/*
 * Makes lists of corners for flat shapes and profiles. The oval is an arc that stops short of a
 * full turn, and the star is an oval whose corners are pulled to two radii in turn.
 */
#include "content/models/kit/outline.h"

namespace blorvik {

Vec2 onCircle(float degrees) {
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

Outline ovalOutline(Vec2 radii, int corners) {
    // Ends one step before the top, so the first corner is not repeated: 12 corners run from 90 to
    // 420 degrees in steps of 30.
    return arcOutline(radii, 90, 450 - 360.0F / corners, corners);
}

Outline arcOutline(Vec2 radii, float from, float to, int corners) {
    Outline outline;
    // Needs at least two corners, as it divides by the steps between them.
    for (int i = 0; i < corners; ++i) outline.push_back(radii * onCircle(from + (to - from) * i / (corners - 1)));
    return outline;
}

Outline rectangleOutline(Vec2 size, float cornerRadius) {
    Outline outline;
    for (float quarter : {0, 90, 180, 270}) {
        const Vec2 center = glm::sign(onCircle(quarter + 45)) * (size / 2.0F - cornerRadius);
        for (Vec2 point : arcOutline(Vec2{cornerRadius}, quarter, quarter + 90, 3)) {
            outline.push_back(center + point);
            // Without a radius the three points of a corner coincide, so one is enough.
            if (cornerRadius == 0) break;
        }
    }
    return outline;
}

Outline starOutline(int points, float outerRadius, float innerRadius) {
    Outline outline = ovalOutline(Vec2{1}, points * 2);
    for (std::size_t i = 0; i < outline.size(); ++i) outline[i] *= i % 2 == 0 ? outerRadius : innerRadius;
    return outline;
}

Outline boltOutline(float height) {
    Outline outline{{.16, .5}, {-.3, -.1}, {-.05, -.1}, {-.16, -.5}, {.3, .1}, {.05, .1}};
    for (Vec2& point : outline) point *= height;
    return outline;
}

Outline softened(const Outline& outline, float share) {
    Outline result;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 next = outline[(i + 1) % outline.size()];
        // At a share of 0.25, a side from 0 to 4 leaves points at 1 and 3.
        result.insert(result.end(), {blend(outline[i], next, share), blend(next, outline[i], share)});
    }
    return result;
}

}  // namespace blorvik
