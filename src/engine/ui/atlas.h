#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/gl.h"
#include "engine/ui/geometry.h"

namespace blorvik {

struct Glyph;
class Node;

/// The one texture that glyphs and sprites share. Each enters it when it is first drawn, a sprite at about the size at
/// which it is shown. Large sprites get textures of their own, which go when they have not been drawn for a while.
class Atlas {
public:
    /// A picture at one size.
    struct Raster {
        int width = 0;
        unsigned texture = 0;
        Area uv;
        /// The part of the picture, in fractions of its size from the bottom left, outside which every texel that the
        /// filter reads is clear.
        Area drawn{Vec2(0), Vec2(1)};
        std::optional<gl::Texture> own;
        int lastDrawn = 0;
    };

    struct Picture {
        std::string svg;
        Vec2 size{0};  ///< In the SVG's own units.
        std::vector<Raster> rasters;
        bool soft = false;  ///< Marked `data-soft`: a blur, which is stretched instead of being drawn large.
    };

    static constexpr int kSide = 2048;

    Atlas();

    unsigned texture() const { return texture_; }
    /// Lets go of what is no longer needed. Rasters and glyphs stay good until the next call.
    void beginFrame();

    /// The uv of a glyph's distance field, which is in the alpha channel.
    Area glyph(const Glyph& glyph);
    /// Null for a sprite that cannot be read; that is logged once, with the path of `user`.
    Picture* picture(const std::string& sprite, const Node& user);
    /// At no fewer than `scale` pixels for each of the picture's units.
    const Raster& raster(Picture& picture, float scale);

private:
    /// Hands out the room in one band of the texture, in rows of like height.
    class Shelves {
    public:
        Shelves(int bottom, int top) : free_(bottom), top_(top) {}
        std::optional<glm::ivec2> take(glm::ivec2 size);

    private:
        struct Row {
            int y, height, used;
        };

        std::vector<Row> rows_;
        int free_;
        int top_;
    };

    Raster makeRaster(const Picture& picture, int width);

    gl::Texture texture_;
    Shelves glyphRoom_;
    Shelves spriteRoom_;
    std::vector<std::optional<Area>> glyphs_;
    std::unordered_map<std::string, Picture> pictures_;
    int frame_ = 0;
    bool full_ = false;
};

}  // namespace blorvik
