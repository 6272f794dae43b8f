#pragma once

#include "engine/render/effects.h"
#include "engine/render/gl.h"

namespace blorvik {

/// Draws all particles and lines of a picture in one call.
class EffectPass {
public:
    EffectPass();

    void draw(std::span<const EffectVertex> quads, const Mat4& viewProjection);

private:
    void growIndices(std::size_t quads);

    gl::Program program_{"effect"};
    GLint viewProjection_ = program_.uniform("uViewProjection");
    gl::Texture shapes_;
    gl::VertexArray array_;
    gl::Buffer vertices_;
    gl::Buffer indices_;
    std::size_t indexedQuads_ = 0;
};

}  // namespace blorvik
