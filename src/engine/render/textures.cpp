/*
 * Computes greyscale pictures on the CPU and uploads them as the layers of two array textures. A
 * painter maps a point to a number: patterns cover the unit square and must repeat there, shapes
 * run from -1 to 1. paint() samples one into bytes, halve() makes the smaller copies, and for
 * patterns withNeighbours() then packs four texels into one. A painter's place in its table is its
 * layer.
 */
#include "engine/render/textures.h"

#include <array>
#include <bit>
#include <cmath>

#include "engine/render/effects.h"
#include "engine/render/scatter.h"

namespace blorvik {
namespace {

using glm::smoothstep;
using Painter = float (*)(Vec2);

/// A number in [-1, 1) for a cell of a grid that repeats every `period` cells, a power of two.
float cellValue(int x, int y, glm::ivec2 period) {
    // The masks wrap negative indices too: with a period of 8, -1 becomes 7 and 8 becomes 0, so
    // opposite edges of the picture match.
    return Scatter((x & (period.x - 1)) * 7919U + (y & (period.y - 1)) * 104729U + period.x).between(-1, 1);
}

/// A repeating grid over the unit square, seen from one point.
struct Cell {
    Cell(Vec2 at, glm::ivec2 count, float oddRowShift = 0) : period(count) {
        at = at * Vec2(count) + Vec2(count);  // Positive, so that a cast rounds down.
        y = static_cast<int>(at.y);
        // The shift needs the row, and the column must be taken after it. The pattern repeats
        // upwards only with an even number of rows.
        at.x += oddRowShift * (y & 1);
        x = static_cast<int>(at.x);
        offset = at - Vec2(x, y) - 0.5F;
    }

    float value(int dx = 0, int dy = 0) const { return cellValue(x + dx, y + dy, period); }

    /// The distance to the cell's outline, in cell heights, with corners rounded by `radius`.
    float inset(float radius) const {
        // Positive inside, 0 on the outline, negative beyond. A brick with a period of 4 by 8 is 2
        // heights wide; in its middle, with a radius of 0.16, `beyond` is (-0.84, -0.34) and the
        // result 0.16 + 0.34 = 0.5.
        const Vec2 size(1.0F * period.y / period.x, 1);
        const Vec2 beyond = (glm::abs(offset) - 0.5F) * size + radius;
        return radius - glm::length(glm::max(beyond, 0.0F)) - std::min(std::max(beyond.x, beyond.y), 0.0F);
    }

    glm::ivec2 period;
    int x, y;
    Vec2 offset;  ///< From the cell's centre, -0.5 to 0.5.
};

// Blends the values of four cells. At a border t reaches 1, where the next cell starts from the
// same value at 0, so no step shows.
float noise(Vec2 at, glm::ivec2 count) {
    const Cell cell(at, count);
    const Vec2 t = smoothstep(-0.5F, 0.5F, cell.offset);
    return glm::mix(glm::mix(cell.value(), cell.value(1, 0), t.x), glm::mix(cell.value(0, 1), cell.value(1, 1), t.x),
                    t.y);
}

/// 1 inside and 0 outside, blending over `softness` on either side of `limit`.
float within(float distance, float limit, float softness) {
    return 1 - smoothstep(limit - softness, limit + softness, distance);
}

// The sign alternates between cells and fades to 0 at their outlines over 0.002 of the picture,
// whatever the count. An odd count would put two equal cells together at the seam.
float checker(Vec2 at, int count) {
    const Cell cell(at, {count, count});
    return ((cell.x + cell.y) & 1 ? 1.0F : -1.0F) * smoothstep(0.0F, 0.002F * count, cell.inset(0));
}

float grass(Vec2 at) {
    const Cell cell(at, {8, 8}, 0.5F);
    // Other cells' values serve as random numbers for the tuft's place. It moves by up to 0.25 and
    // reaches at most 0.19 from there, so it stays within 0.5 of the centre; a larger one would be
    // cut off at the cell's edge.
    const Vec2 fromRoot = cell.offset - Vec2(cell.value(3, 1), cell.value(1, 5)) * 0.25F;
    const Vec2 mirrored(std::abs(fromRoot.x), fromRoot.y);
    const float tuft = std::max(within(glm::length(mirrored * Vec2(3.2F, 1)), 0.14F, 0.05F),
                                within(glm::length((mirrored - Vec2(0.11F, -0.04F)) * Vec2(2.6F, 1)), 0.1F, 0.05F));
    return 1 + 0.04F * checker(at, 2) + 0.018F * noise(at, {16, 16}) + 0.11F * tuft * cell.value();
}

float sand(Vec2 at) {
    const Cell cell(at, {16, 16}, 0.5F);
    const float grain = within(glm::length(cell.offset - Vec2(cell.value(3, 1), cell.value(1, 5)) * 0.3F), 0.1F, 0.06F);
    return 1 + 0.03F * noise(at, {4, 8}) + 0.015F * noise(at, {32, 32}) + 0.13F * grain * cell.value();
}

float asphalt(Vec2 at) {
    return 1 + 0.02F * noise(at, {8, 8}) + 0.045F * noise(at, {64, 64});
}

float cobbles(Vec2 at) {
    const Cell cell(at, {4, 4}, 0.5F);
    const float stone = 1.03F + 0.06F * cell.value() + 0.07F * cell.offset.y;
    return glm::mix(0.8F, stone, smoothstep(0.015F, 0.07F, cell.inset(0.3F)));
}

float wood(Vec2 at) {
    return 1 + 0.04F * noise(at, {2, 32}) + 0.025F * noise(at, {4, 128});
}

float planks(Vec2 at) {
    // Each row moves on by 0.375, whose fractions run 0, 0.375, 0.75, 0.125 and so on, so that no
    // two of the eight rows share a joint.
    const float stagger = 0.375F * Cell(at, {1, 8}).y;
    const Cell cell(at + Vec2(stagger - std::floor(stagger), 0), {1, 8});
    return glm::mix(0.72F, wood(at + Vec2(stagger, 0)) + 0.01F + 0.06F * cell.value(),
                    smoothstep(0.0F, 0.05F, cell.inset(0)));
}

float tiles(Vec2 at) {
    const Cell cell(at, {4, 4});
    return glm::mix(0.8F, 1.01F + 0.025F * cell.value(), smoothstep(0.008F, 0.035F, cell.inset(0.08F)));
}

float bricks(Vec2 at) {
    const Cell cell(at, {4, 8}, 0.5F);
    return glm::mix(1.25F, 0.96F + 0.07F * cell.value() + 0.06F * cell.offset.y,
                    smoothstep(0.03F, 0.08F, cell.inset(0.16F)));
}

float shingles(Vec2 at) {
    const Cell cell(at, {4, 4}, 0.5F);
    // Height counts only below the middle, so the lower end is round and the sides above it are
    // straight.
    const float fromCenter = glm::length(Vec2(cell.offset.x, std::min(cell.offset.y, 0.0F)));
    return glm::mix(0.78F, 1.02F + 0.04F * cell.value() - 0.2F * cell.offset.y, within(fromCenter, 0.48F, 0.025F));
}

float stripes(Vec2 at) {
    const float across = std::abs(Cell(at, {4, 1}).offset.x);
    return 0.95F + 0.1F * within(across, 0.22F, 0.012F) + 0.09F * within(std::abs(across - 0.3F), 0.015F, 0.012F);
}

float dots(Vec2 at) {
    return 0.98F + 0.16F * within(glm::length(Cell(at, {4, 4}, 0.5F).offset), 0.17F, 0.015F);
}

float diamonds(Vec2 at) {
    const Vec2 offset = glm::abs(Cell(at, {4, 4}).offset);
    // Constant along a diamond. The one at 0.5 touches the middles of the cell's sides, so the
    // outlines join into a lattice.
    const float fromCenter = offset.x + offset.y;
    return 0.97F + 0.13F * (within(std::abs(fromCenter - 0.5F), 0.03F, 0.02F) + within(fromCenter, 0.1F, 0.02F));
}

float carpet(Vec2 at) {
    return 1 + 0.03F * checker(at, 32) + 0.03F * noise(at, {64, 64});
}

float studs(Vec2 at) {
    const Vec2 offset = Cell(at, {4, 4}).offset;
    const float shadow = within(glm::length(offset + 0.04F), 0.29F, 0.04F);
    return glm::mix(1 - 0.16F * shadow, 1.06F, within(glm::length(offset), 0.27F, 0.015F));
}

float water(Vec2 at) {
    // The noise crosses 0 along winding lines; taking its absolute value turns these into the
    // bright ripples.
    const float ripple = std::abs(noise(at, {8, 8}) + 0.3F * noise(at, {16, 16}));
    return 0.97F + 0.04F * noise(at, {4, 4}) + 0.24F * within(ripple, 0.07F, 0.07F);
}

// The order must be that of the `Pattern` enumerators; the assertion below compares only the
// number of entries.
constexpr auto kPatterns = std::to_array<Painter>({
    [](Vec2) { return 1.0F; },
    grass,
    sand,
    asphalt,
    cobbles,
    planks,
    wood,
    tiles,
    [](Vec2 at) { return 0.92F + 0.14F * checker(at, 4); },
    bricks,
    shingles,
    stripes,
    dots,
    diamonds,
    carpet,
    studs,
    water,
});
static_assert(kPatterns.size() == static_cast<std::size_t>(Pattern::Count));

// Shapes are painted from -1 to 1.

constexpr float kEdge = 0.04F;

float glow(Vec2 at) {
    const float fade = std::max(1 - glm::dot(at, at), 0.0F);
    return fade * fade * fade;
}

float star(Vec2 at) {
    constexpr float kPoint = 2 * kPi / 5;
    // The angle from the nearest of five points, the first towards +y. This makes the edge one
    // straight line: 0.39 / cos(1.13) = 0.91 from the centre at a point, 0.39 / cos(0.5) = 0.44 in
    // a notch.
    const float fromPoint = std::abs(std::remainder(std::atan2(at.x, at.y), kPoint));
    return within(glm::length(at) * std::cos(fromPoint - 1.13F), 0.39F, kEdge * 0.6F);
}

float sparkle(Vec2 at) {
    return std::max(within(std::sqrt(std::abs(at.x)) + std::sqrt(std::abs(at.y)), 0.92F, 0.08F),
                    0.4F * glow(at * 1.3F));
}

float chevron(Vec2 at) {
    const float across = std::abs(at.x);
    return within(std::abs(at.y + 0.75F * across - 0.34F), 0.36F, kEdge) * within(across, 0.9F, kEdge);
}

constexpr auto kShapes = std::to_array<Painter>({
    [](Vec2) { return 1.0F; },
    glow,
    [](Vec2 at) { return within(glm::length(at), 0.9F, kEdge); },
    [](Vec2 at) { return within(std::abs(glm::length(at) - 0.8F), 0.1F, kEdge); },
    star,
    sparkle,
    chevron,
    [](Vec2 at) {
        return glow({at.x, 0});
    },
});
static_assert(kShapes.size() == static_cast<std::size_t>(Shape::Count));

/// Shrinks a square picture in place.
void halve(std::vector<std::uint8_t>& texels, int newSize) {
    for (int y = 0; y < newSize; ++y) {
        for (int x = 0; x < newSize; ++x) {
            // Old rows are 2 * newSize long, so row 2y starts at 4 * y * newSize. Writes never
            // overtake the reads, which lets both share the vector. Adding 2 rounds to nearest: 1,
            // 2, 2 and 2 give 9 / 4 = 2.
            const std::uint8_t* block = &texels[4 * y * newSize + 2 * x];
            texels[y * newSize + x] = (block[0] + block[1] + block[2 * newSize] + block[2 * newSize + 1] + 2) / 4;
        }
    }
}

/// Paints the square from `from` to 1, scaling its values by `gain`.
std::vector<std::uint8_t> paint(Painter painter, int size, float from, float gain) {
    std::vector<std::uint8_t> texels(size * size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float value = painter(from + (Vec2(x, y) + 0.5F) * ((1 - from) / size)) * gain;
            texels[y * size + x] = static_cast<std::uint8_t>(glm::clamp(value, 0.0F, 1.0F) * 255 + 0.5F);
        }
    }
    return texels;
}

/// Each texel of a repeating picture together with the next one across, up, and both.
std::vector<Rgba8> withNeighbours(const std::vector<std::uint8_t>& texels, int size) {
    // The mask wraps the last column and row round to the first, which needs a power of two as the
    // size.
    const auto at = [&](int x, int y) { return texels[(y & (size - 1)) * size + (x & (size - 1))]; };
    std::vector<Rgba8> cells(size * size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) cells[y * size + x] = {at(x, y), at(x + 1, y), at(x, y + 1), at(x + 1, y + 1)};
    }
    return cells;
}

}  // namespace

gl::Texture makePatternTexture() {
    constexpr int kSize = kPatternTexels;
    gl::Texture texture;
    glBindTexture(GL_TEXTURE_2D_ARRAY, texture);
    // The extra half of the width takes the copies: 128 texels wide from row 128 up, 64 from row
    // 64, down to 1 at row 1, so none overlap.
    glTexStorage3D(GL_TEXTURE_2D_ARRAY, 1, GL_RGBA8, kSize * 3 / 2, kSize, kPatterns.size());
    gl::setSampling(GL_TEXTURE_2D_ARRAY, GL_NEAREST, GL_NEAREST, GL_CLAMP_TO_EDGE);
    for (int layer = 0; layer < std::ssize(kPatterns); ++layer) {
        // With half of the factor stored, 1 becomes 128 and mortar at 1.25 still fits into a byte.
        std::vector<std::uint8_t> texels = paint(kPatterns[layer], kSize, 0, 0.5F);
        for (int side = kSize; side > 0; side /= 2) {
            // Halving needs the plain texels; the neighbours are gathered anew for each size, so
            // each copy wraps round by itself.
            if (side < kSize) halve(texels, side);
            const glm::ivec2 corner = side < kSize ? glm::ivec2(kSize, side) : glm::ivec2(0);
            glTexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, corner.x, corner.y, layer, side, side, 1, GL_RGBA, GL_UNSIGNED_BYTE,
                            withNeighbours(texels, side).data());
        }
    }
    return texture;
}

float patternSize(Pattern pattern) {
    switch (pattern) {
        case Pattern::Grass:
        case Pattern::Sand:
        case Pattern::Water: return 4;
        default: return 2;
    }
}

gl::Texture makeShapeTexture() {
    constexpr int kSize = 64;
    constexpr int kLevels = std::bit_width(unsigned{kSize});
    gl::Texture texture;
    glBindTexture(GL_TEXTURE_2D_ARRAY, texture);
    glTexStorage3D(GL_TEXTURE_2D_ARRAY, kLevels, GL_R8, kSize, kSize, kShapes.size());
    gl::setSampling(GL_TEXTURE_2D_ARRAY, GL_LINEAR_MIPMAP_LINEAR, GL_LINEAR, GL_REPEAT);
    // The smallest levels have rows of 2 bytes and 1 byte, while GL by default takes rows to start
    // at multiples of 4.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    for (int layer = 0; layer < std::ssize(kShapes); ++layer) {
        std::vector<std::uint8_t> texels = paint(kShapes[layer], kSize, -1, 1);
        for (int level = 0; level < kLevels; ++level) {
            const int side = kSize >> level;
            if (level > 0) halve(texels, side);
            glTexSubImage3D(GL_TEXTURE_2D_ARRAY, level, 0, 0, layer, side, side, 1, GL_RED, GL_UNSIGNED_BYTE,
                            texels.data());
        }
    }
    return texture;
}

}  // namespace blorvik
