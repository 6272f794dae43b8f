#include "engine/render/shadow_map.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace blorvik {
namespace {

/// The share of the map's half-width by which the ball may stray before the map follows.
constexpr float kSlack = 0.12F;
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
    glBindTexture(GL_TEXTURE_2D, all_.texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
}

Frustum ShadowMap::aim(Vec3 center, float radius, Vec3 sunDirection) {
    const Mat4 toSun = glm::mat4_cast(glm::inverse(lookRotation(sunDirection)));
    const float half = radius / (1 - kSlack);
    const float texel = 2 * half / texels_;
    const Vec3 wanted = toSun * Vec4(center, 1);
    if (glm::distance(wanted, anchor_) > half * kSlack) anchor_ = glm::round(wanted / texel) * texel;

    const Vec3 reach(half, half, half + kDepthMargin);
    const Vec3 low = anchor_ - reach, high = anchor_ + reach;
    viewProjection_ = glm::orthoLH_NO(low.x, high.x, low.y, high.y, low.z, high.z) * toSun;
    const Mat4 toMap = composeMatrix(Vec3(0.5F), kNoRotation, Vec3(0.5F)) * viewProjection_;
    lookup_ = {
        .texture = all_.texture, .toMap = toMap, .middle = toMap * Vec4(center, 1), .normalOffset = 1.3F * texel};
    return Frustum(viewProjection_);
}

void ShadowMap::draw(const DrawList& list, MeshPass& meshes) {
    glViewport(0, 0, texels_, texels_);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1, 4);
    if (viewProjection_ != staticsViewProjection_ ||
        !std::ranges::equal(list.staticCasters, staticCasters_, castAlike)) {
        staticsViewProjection_ = viewProjection_;
        staticCasters_ = list.staticCasters;
        glBindFramebuffer(GL_FRAMEBUFFER, statics_.framebuffer);
        glClear(GL_DEPTH_BUFFER_BIT);
        meshes.drawDepth(list.staticCasters, viewProjection_);
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, statics_.framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, all_.framebuffer);
    glBlitFramebuffer(0, 0, texels_, texels_, 0, 0, texels_, texels_, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    meshes.drawDepth(list.movingCasters, viewProjection_);
    glDisable(GL_POLYGON_OFFSET_FILL);
}

}  // namespace blorvik
