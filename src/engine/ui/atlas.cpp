/*
 * Draws glyphs and SVG sprites into textures when they are first asked for, and hands back where
 * they lie. The shared texture is split into a bottom band for glyphs, which are kept for good,
 * and a band above it for sprites, which is emptied as a whole once it has overflowed. For a
 * sprite, picture loads the SVG once, raster chooses a width and reuses or makes the raster for
 * it, and makeRaster finds it a place. The frame count that beginFrame advances is stamped on each
 * raster as it is used, which tells when a separate texture can go.
 */
#include "engine/ui/atlas.h"

#include <memory>
#include <utility>

#include <SDL_image.h>
#include <glm/gtc/type_precision.hpp>
#include <pugixml.hpp>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/ui/font.h"

namespace blorvik {
namespace {

constexpr int kGlyphBand = 512;  ///< Rows at the bottom, with room for some 250 glyphs.
constexpr int kLargestShared = 512;
constexpr int kTidyFrames = 240;
constexpr float kSizesPerDoubling = 4;

using Texel = glm::u8vec4;

/// Premultiplied texels, bottom row first.
struct Bitmap {
    explicit Bitmap(glm::ivec2 size) : size(size), texels(static_cast<std::size_t>(size.x * size.y), Texel(0)) {}

    glm::ivec2 size;
    std::vector<Texel> texels;
};

void allocate(GLuint texture, glm::ivec2 size) {
    glBindTexture(GL_TEXTURE_2D, texture);
    // The storage has a fixed size and a single level, so the minifying filter must be one that
    // needs no mipmaps.
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
    gl::setSampling(GL_TEXTURE_2D, GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE);
}

void upload(GLuint texture, glm::ivec2 at, const Bitmap& bitmap) {
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, at.x, at.y, bitmap.size.x, bitmap.size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                    bitmap.texels.data());
}

/// Zero when the text is no SVG with a size.
Vec2 sizeOfSvg(const std::string& svg) {
    pugi::xml_document document;
    document.load_buffer(svg.data(), svg.size());
    // pugixml returns empty nodes and attributes instead of failing, so text that does not parse
    // ends up as size 0 without further checks.
    const pugi::xml_node root = document.child("svg");
    Vec2 size{root.attribute("width").as_float(), root.attribute("height").as_float()};
    // The first two numbers of the viewBox are its origin and are skipped: "0 0 24 32" gives 24 by
    // 32.
    if (size.x <= 0 || size.y <= 0) SDL_sscanf(root.attribute("viewBox").value(), "%*f %*f %f %f", &size.x, &size.y);
    return size.x > 0 && size.y > 0 ? size : Vec2(0);
}

/// The picture, `size` texels large, inside a clear margin.
Bitmap rasterize(const std::string& svg, glm::ivec2 size, int margin) {
    Bitmap bitmap(size + 2 * margin);
    SDL_RWops* source = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    // With a height of 0 SDL_image derives it from the width. The result can differ by a row from
    // the size computed here, hence the std::min in both loops.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(IMG_LoadSizedSVG_RW(source, size.x, 0),
                                                                           SDL_FreeSurface);
    SDL_RWclose(source);
    if (!surface) return bitmap;

    for (int y = 0; y < std::min(size.y, surface->h); ++y) {
        const auto* from =
            reinterpret_cast<const Texel*>(static_cast<const char*>(surface->pixels) + y * surface->pitch);
        // The surface starts with its top row and the bitmap with its bottom one. With 10 rows and
        // a margin of 1, row 0 goes to row 10 and row 9 to row 1.
        Texel* to = &bitmap.texels[(margin + size.y - 1 - y) * bitmap.size.x + margin];
        for (int x = 0; x < std::min(size.x, surface->w); ++x) {
            // Adding 127 rounds to the nearest value: 200 at alpha 128 becomes 25727 / 255 = 100.
            to[x] = Texel((glm::ivec3(from[x]) * int{from[x].a} + 127) / 255, from[x].a);
        }
    }
    return bitmap;
}

/// Of the picture that lies `spare` texels above the bottom of the bitmap and is `exact` texels large, in fractions.
Area drawnPart(const Bitmap& bitmap, int margin, Vec2 spare, Vec2 exact) {
    // Starts inside out, so the first visible texel sets both corners, and high stays at -1 if
    // there is none.
    glm::ivec2 low = bitmap.size, high(-1);
    for (int y = 0; y < bitmap.size.y; ++y) {
        for (int x = 0; x < bitmap.size.x; ++x) {
            if (bitmap.texels[static_cast<std::size_t>(y * bitmap.size.x + x)].a == 0) continue;
            low = glm::min(low, {x, y});
            high = glm::max(high, {x, y});
        }
    }
    if (high.x < 0) return {};
    // A linear filter reads the texels within one of the point, so one more is kept on every side.
    const Vec2 min = Vec2(low - margin - 1) - spare;
    // One of the two reaches the far edge of the last texel, the other is for the filter. A lone
    // texel at 5 with a margin of 1 is texel 4 of the picture and yields 3 to 6.
    const Vec2 max = Vec2(high - margin + 2) - spare;
    return {glm::clamp(min / exact, 0.0F, 1.0F), glm::clamp(max / exact, 0.0F, 1.0F)};
}

}  // namespace

// Takes the first row with enough width left that is high enough but not wastefully so. A height
// of 20 accepts rows up to 46, so it uses one of 32 but not one of 48. Room is never given back
// piecemeal.
std::optional<glm::ivec2> Atlas::Shelves::take(glm::ivec2 size) {
    auto row = std::ranges::find_if(rows_, [size](const Row& row) {
        return row.used + size.x <= kSide && row.height >= size.y && row.height * 2 <= size.y * 3 + 32;
    });
    if (row == rows_.end()) {
        // Rounded up to a multiple of 16, 20 to 32 for instance, so that slightly different
        // heights can share a row.
        const int height = (size.y + 15) / 16 * 16;
        if (free_ + height > top_) return std::nullopt;
        row = rows_.insert(row, {free_, height, 0});
        free_ += height;
    }
    row->used += size.x;
    return glm::ivec2(row->used - size.x, row->y);
}

// There is one slot for each glyph of the font, so the font has to be available before the atlas
// is made.
Atlas::Atlas() : glyphRoom_(0, kGlyphBand), spriteRoom_(kGlyphBand, kSide), glyphs_(font().glyphCount()) {
    allocate(texture_, glm::ivec2(kSide));
}

void Atlas::beginFrame() {
    if (++frame_ % kTidyFrames != 0) return;
    // A full band starts afresh, and the sprites that are still in use come back as they are drawn.
    for (auto& [name, picture] : pictures_) {
        // Shared rasters go all together or not at all, since the shelves cannot free a single
        // rectangle. Separate ones go by age: last drawn in frame 239, one is dropped at 480; last
        // drawn in 240, at 720.
        std::erase_if(picture.rasters, [this](const Raster& raster) {
            return raster.own ? frame_ - raster.lastDrawn > kTidyFrames : full_;
        });
    }
    if (std::exchange(full_, false)) spriteRoom_ = Shelves(kGlyphBand, kSide);
}

Area Atlas::glyph(const Glyph& glyph) {
    std::optional<Area>& uv = glyphs_[glyph.index];
    if (uv) return *uv;

    const DistanceField field = font().bake(glyph);
    Bitmap bitmap({field.width, field.height});
    std::ranges::transform(field.texels, bitmap.texels.begin(), [](std::uint8_t distance) { return Texel(distance); });
    const auto at = glyphRoom_.take(bitmap.size);
    if (!at) {
        logWarning("No room is left for glyph {}", glyph.index);
        // The empty area fills the slot, so the glyph is neither baked nor reported again.
        return uv.emplace();
    }
    upload(texture_, *at, bitmap);
    return uv.emplace(Area{Vec2(*at) / float{kSide}, Vec2(*at + bitmap.size) / float{kSide}});
}

Atlas::Picture* Atlas::picture(const std::string& sprite, const Node& user) {
    // Failed sprites keep their entry too, which is what limits the file access and the error to
    // one time. Growth of the map does not move its pictures, so pointers handed out earlier stay
    // valid.
    const auto [entry, isNew] = pictures_.try_emplace(sprite);
    Picture& picture = entry->second;
    if (isNew) {
        const std::string file = fmt::format("art/{}.svg", sprite);
        if (std::filesystem::exists(assetPath(file))) picture.svg = readAsset(file);
        picture.size = sizeOfSvg(picture.svg);
        picture.soft = picture.svg.find("data-soft") != std::string::npos;
        if (picture.size.x <= 0) logError("{}: the sprite {} is missing or has no size", user.path(), file);
    }
    return picture.size.x > 0 ? &picture : nullptr;
}

const Atlas::Raster& Atlas::raster(Picture& picture, float scale) {
    // Sizes come in steps, so that a growing widget or window needs few of them.
    const float stepped = std::exp2(std::ceil(std::log2(scale) * kSizesPerDoubling - 0.01F) / kSizesPerDoubling);
    // A scale of 1.5 has been stepped up to 2^0.75, about 1.68; the 0.01 keeps rounding noise from
    // pushing an exact step to the next. The limit holds the longer side to kSide, and a soft
    // picture stays at one texel per unit.
    const float limited = picture.soft ? 1 : std::min(stepped, kSide / std::max(picture.size.x, picture.size.y));
    const int width = std::max(static_cast<int>(std::lround(picture.size.x * limited)), 1);

    auto found = std::ranges::find(picture.rasters, width, &Raster::width);
    if (found == picture.rasters.end()) found = picture.rasters.insert(found, makeRaster(picture, width));
    found->lastDrawn = frame_;
    return *found;
}

Atlas::Raster Atlas::makeRaster(const Picture& picture, int width) {
    const Vec2 exact = picture.size * static_cast<float>(width) / picture.size.x;
    // A 30 by 20 picture at width 50 is 33.33 texels high, so it gets 34 rows and spare is 0.67.
    const glm::ivec2 size(width, std::max(std::ceil(exact.y - 0.01F), 1.0F));
    const Vec2 spare(0, static_cast<float>(size.y) - exact.y);  // The part of the bottom row that is not the picture's.

    // Stretched, the clear margin round a shared picture would show.
    if (!picture.soft && std::max(size.x, size.y) <= kLargestShared) {
        // The extra 2 is one clear texel on each side, which keeps the linear filter from picking
        // up a neighbour.
        if (const auto at = spriteRoom_.take(size + 2)) {
            const Bitmap bitmap = rasterize(picture.svg, size, 1);
            upload(texture_, *at, bitmap);
            const Vec2 min = Vec2(*at + 1) + spare;
            return {.width = width,
                    .texture = texture_,
                    .uv = {min / float{kSide}, (min + exact) / float{kSide}},
                    .drawn = drawnPart(bitmap, 1, spare, exact)};
        }
        // Only noted here, because rasters handed out this frame still point into the band. This
        // one gets its own texture meanwhile.
        full_ = true;
    }
    gl::Texture own;
    allocate(own, size);
    const Bitmap bitmap = rasterize(picture.svg, size, 0);
    upload(own, {0, 0}, bitmap);
    // Read while own still holds the texture, which the return moves away.
    const unsigned texture = own;
    return {.width = width,
            .texture = texture,
            .uv = {spare / Vec2(size), Vec2(1)},
            .drawn = drawnPart(bitmap, 0, spare, exact),
            .own = std::move(own)};
}

}  // namespace blorvik
