#include "engine/render/shadow_map.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/render/pass_clock.h"

namespace blorvik {
namespace {

/// The share of the map's half-width that lies beyond the ball, in which the ball can go about with the map put.
constexpr float kSlack = 0.12F;
/// How far from its middle the shader draws shadows, as a share of the map's width: the square root of 2.5 / 13, at
/// which sunlight() in mesh.frag is fully lit.
constexpr float kShadedRadius = 0.43853F;
/// When the map must follow the ball, it goes past it by this share of its room, so that it stays put the longer if
/// the ball goes on the same way, and does not have to come back at once if it turns.
constexpr float kLead = 0.5F;
/// How many static casters may come and go in a frame, to be drawn only where they did.
constexpr std::size_t kMostMended = 16;
/// How far towards the sun, and away from it, casters count beyond the ball, in metres.
constexpr float kDepthMargin = 40;

bool castAlike(const Draw& a, const Draw& b) {
    return a.mesh == b.mesh && a.bounds.min == b.bounds.min && a.bounds.max == b.bounds.max;
}

}  // namespace

ShadowMap::ShadowMap(int texels)
    : texels_(texels),
      statics_(glm::ivec2(texels), GL_DEPTH_COMPONENT16, GL_DEPTH_ATTACHMENT),
      all_(glm::ivec2(texels), GL_DEPTH_COMPONENT16, GL_DEPTH_ATTACHMENT) {
    // The two trade places when the map moves, and either may be the one read.
    for (const GLuint texture : {static_cast<GLuint>(statics_.texture), static_cast<GLuint>(all_.texture)}) {
        glBindTexture(GL_TEXTURE_2D, texture);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    }
}

Frustum ShadowMap::aim(Vec3 center, float radius, Vec3 sunDirection) {
    const Mat4 toSun = glm::mat4_cast(glm::inverse(lookRotation(sunDirection)));
    const float half = radius / (1 - kSlack);
    const float texel = 2 * half / texels_;
    const Vec3 wanted = toSun * Vec4(center, 1);
    Vec3& anchor = placing_.anchor;
    if (toSun != placing_.toSun || half != placing_.half) {
        anchor = glm::round(wanted / texel) * texel;
    } else {
        // Across the rays it stays put for as long as the shaded circle round the ball's middle, and the texels that
        // its edge reads, are within it; then it goes on past the ball, the way that the ball has gone. Along the rays
        // the depth margin leaves it room.
        const float room = std::max(half * (1 - 2 * kShadedRadius) - 2 * texel, 0.0F);
        const Vec2 stray = Vec2(wanted) - Vec2(anchor);
        const float furthest = std::max(std::abs(stray.x), std::abs(stray.y));
        if (furthest > room) {
            const Vec2 ahead = Vec2(wanted) + stray * (room * kLead / furthest);
            anchor = Vec3(glm::round(ahead / texel) * texel, anchor.z);
        }
        if (std::abs(wanted.z - anchor.z) > kDepthMargin / 2) anchor.z = std::round(wanted.z / texel) * texel;
    }
    placing_.toSun = toSun;
    placing_.half = half;

    const Vec3 reach(half, half, half + kDepthMargin);
    const Vec3 low = anchor - reach, high = anchor + reach;
    placing_.viewProjection = glm::orthoLH_NO(low.x, high.x, low.y, high.y, low.z, high.z) * toSun;
    const Mat4 toMap = composeMatrix(Vec3(0.5F), kNoRotation, Vec3(0.5F)) * placing_.viewProjection;
    lookup_ = {
        .texture = all_.texture, .toMap = toMap, .middle = toMap * Vec4(center, 1), .normalOffset = 1.3F * texel};
    return Frustum(placing_.viewProjection);
}

std::optional<glm::ivec2> ShadowMap::shift(const DrawList& list) {
    const Placing& before = staticsPlacing_;
    if (placing_.toSun != before.toSun || placing_.half != before.half || placing_.anchor.z != before.anchor.z) {
        return std::nullopt;
    }
    const float texel = 2 * placing_.half / texels_;
    const glm::ivec2 offset = glm::round((Vec2(placing_.anchor) - Vec2(before.anchor)) / texel);
    if (glm::any(glm::greaterThanEqual(glm::abs(offset), glm::ivec2(texels_)))) return std::nullopt;

    // Casters come and go as the map moves. One that comes where the map was, or goes from where it is, has been
    // added, moved, taken away or gone out of sight: it is drawn on its own, or the map again where it was.
    const Frustum was(before.viewProjection), is(placing_.viewProjection);
    const auto keeps = [](std::span<const Draw> casters, const Draw& caster, std::size_t& hint) {
        // The lists are in the same order from frame to frame, so the search seldom goes far.
        for (std::size_t step = 0; step < casters.size(); ++step) {
            const std::size_t i = (hint + step) % casters.size();
            if (castAlike(casters[i], caster)) return hint = i + 1, true;
        }
        return false;
    };
    came_.clear();
    gone_.clear();
    std::size_t hint = 0;
    for (const Draw& caster : list.staticCasters) {
        if (!keeps(staticCasters_, caster, hint) && was.touches(caster.bounds)) came_.push_back(caster);
    }
    hint = 0;
    for (const Draw& caster : staticCasters_) {
        if (!keeps(list.staticCasters, caster, hint) && is.touches(caster.bounds)) {
            gone_.push_back(texelsOf(caster.bounds));
        }
    }
    // Past a few, drawing all of them once is the cheaper.
    if (came_.size() + gone_.size() > kMostMended) return std::nullopt;
    return offset;
}

void ShadowMap::drawStatics(const DrawList& list, MeshPass& meshes) {
    glBindFramebuffer(GL_FRAMEBUFFER, statics_.framebuffer);
    glClear(GL_DEPTH_BUFFER_BIT);
    meshes.drawDepth(list.staticCasters, placing_.viewProjection);
}

void ShadowMap::mendStatics(const DrawList& list, MeshPass& meshes, glm::ivec2 offset) {
    const bool moved = offset != glm::ivec2(0);
    // Shifted, the static casters go into the map that is read, which is copied over from them whole afterwards
    // anyway; the two then trade places.
    if (moved) {
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, all_.framebuffer);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, statics_.framebuffer);
        const glm::ivec2 from = glm::max(offset, 0), to = glm::max(-offset, 0),
                         kept = glm::ivec2(texels_) - glm::abs(offset);
        glBlitFramebuffer(from.x, from.y, from.x + kept.x, from.y + kept.y, to.x, to.y, to.x + kept.x, to.y + kept.y,
                          GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, moved ? all_.framebuffer : statics_.framebuffer);
    glEnable(GL_SCISSOR_TEST);
    // The strips that came into view, one along each axis that the map moved on, and where casters went from. Each is
    // drawn whole again, so that they may overlap.
    for (int axis = 0; axis < 2; ++axis) {
        if (offset[axis] == 0) continue;
        Texels strip{glm::ivec2(0), glm::ivec2(texels_)};
        if (offset[axis] > 0) {
            strip.low[axis] = texels_ - offset[axis];
        } else {
            strip.high[axis] = -offset[axis];
        }
        redraw(list, meshes, strip);
    }
    for (const Texels& part : gone_) redraw(list, meshes, part);
    glDisable(GL_SCISSOR_TEST);
    // Last, so that no part is cleared after them.
    meshes.drawDepth(came_, placing_.viewProjection);
    if (moved) {
        std::swap(statics_, all_);
        lookup_.texture = all_.texture;
        allHoldsStatics_ = false;
    }
}

void ShadowMap::redraw(const DrawList& list, MeshPass& meshes, const Texels& part) {
    if (glm::any(glm::greaterThanEqual(part.low, part.high))) return;
    const glm::ivec2 size = part.high - part.low;
    glScissor(part.low.x, part.low.y, size.x, size.y);
    glClear(GL_DEPTH_BUFFER_BIT);
    const float texel = 2 * placing_.half / texels_;
    const Vec3 low = placing_.anchor - Vec3(placing_.half, placing_.half, placing_.half + kDepthMargin);
    const Vec2 partLow = Vec2(low) + Vec2(part.low) * texel, partHigh = Vec2(low) + Vec2(part.high) * texel;
    const Frustum reach(glm::orthoLH_NO(partLow.x, partHigh.x, partLow.y, partHigh.y, low.z,
                                        low.z + 2 * (placing_.half + kDepthMargin)) *
                        placing_.toSun);
    stripCasters_.clear();
    for (const Draw& caster : list.staticCasters) {
        if (reach.touches(caster.bounds)) stripCasters_.push_back(caster);
    }
    meshes.drawDepth(stripCasters_, placing_.viewProjection);
}

ShadowMap::Texels ShadowMap::texelsOf(const Bounds& bounds) const {
    // Two texels round it, for the rounding of its edges.
    constexpr int kMargin = 2;
    Vec2 low(kInfinity), high(-kInfinity);
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 point = glm::mix(bounds.min, bounds.max, glm::bvec3(corner & 1, corner & 2, corner & 4));
        const Vec2 onMap = (Vec2(placing_.viewProjection * Vec4(point, 1)) * 0.5F + 0.5F) * static_cast<float>(texels_);
        low = glm::min(low, onMap);
        high = glm::max(high, onMap);
    }
    const glm::ivec2 last(texels_);
    return {glm::clamp(glm::ivec2(glm::floor(low)) - kMargin, glm::ivec2(0), last),
            glm::clamp(glm::ivec2(glm::ceil(high)) + kMargin, glm::ivec2(0), last)};
}

void ShadowMap::copyStatics(bool whole) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, statics_.framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, all_.framebuffer);
    if (whole || !allHoldsStatics_) drawnOver_.assign(1, {glm::ivec2(0), glm::ivec2(texels_)});
    for (const Texels& part : drawnOver_) {
        if (glm::any(glm::greaterThanEqual(part.low, part.high))) continue;
        glBlitFramebuffer(part.low.x, part.low.y, part.high.x, part.high.y, part.low.x, part.low.y, part.high.x,
                          part.high.y, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    }
    drawnOver_.clear();
    allHoldsStatics_ = true;
}

void ShadowMap::draw(const DrawList& list, MeshPass& meshes, PassClock* clock) {
    glViewport(0, 0, texels_, texels_);
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1, 4);
    const bool staticsChange = placing_.viewProjection != staticsPlacing_.viewProjection ||
                               !std::ranges::equal(list.staticCasters, staticCasters_, castAlike);
    // Where the map stands, only what changed in the static casters is copied, with what moving ones drew over.
    bool copyWhole = staticsChange;
    if (staticsChange) {
        if (const std::optional<glm::ivec2> offset = shift(list)) {
            mendStatics(list, meshes, *offset);
            copyWhole = *offset != glm::ivec2(0);
            if (!copyWhole) {
                for (const Draw& caster : came_) drawnOver_.push_back(texelsOf(caster.bounds));
                drawnOver_.insert(drawnOver_.end(), gone_.begin(), gone_.end());
            }
            if (clock) {
                clock->lapDetail(copyWhole ? "shadow map: static casters shifted"
                                           : "shadow map: static casters mended");
            }
        } else {
            drawStatics(list, meshes);
            if (clock) clock->lapDetail("shadow map: static casters drawn anew");
        }
        staticsPlacing_ = placing_;
        staticCasters_ = list.staticCasters;
    }
    copyStatics(copyWhole);
    if (clock) clock->lapDetail("shadow map: copy of the static casters");
    glBindFramebuffer(GL_FRAMEBUFFER, all_.framebuffer);
    // A moving caster that falls wholly beyond the shaded circle, as in the map's corners, shades nothing that the
    // picture shows: there the fade leaves the sun whole whatever the map holds.
    shading_.clear();
    for (const Draw& caster : list.movingCasters) {
        if (!lookup_.mayShade(caster.bounds)) continue;
        shading_.push_back(caster);
        drawnOver_.push_back(texelsOf(caster.bounds));
    }
    meshes.drawDepth(shading_, placing_.viewProjection);
    glDisable(GL_POLYGON_OFFSET_FILL);
    if (clock) clock->lapDetail("shadow map: moving casters");
}

}  // namespace blorvik
