#pragma once

#include "engine/core/math.h"
#include "engine/render/gl.h"

namespace blorvik {

/// A texture and the framebuffer that draws into it.
struct RenderTexture {
    /// `attachment` is GL_COLOR_ATTACHMENT0 or GL_DEPTH_ATTACHMENT. Both objects are left bound.
    RenderTexture(glm::ivec2 size, GLenum format, GLenum attachment);

    gl::Texture texture;
    gl::Framebuffer framebuffer;
};

/// A multisampled colour and depth buffer that ends up as a texture.
class Picture {
public:
    Picture(glm::ivec2 size, int samples);

    glm::ivec2 size() const { return size_; }
    /// Clears it to transparent black and directs drawing into it.
    void begin() const;
    /// Averages the samples and returns the texture.
    GLuint finish() const;

private:
    glm::ivec2 size_;
    RenderTexture result_;
    gl::Renderbuffer color_;
    gl::Renderbuffer depth_;
    gl::Framebuffer framebuffer_;
};

}  // namespace blorvik
