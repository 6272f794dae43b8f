#pragma once

#include <optional>

#include "engine/core/math.h"
#include "engine/render/gl.h"

namespace blorvik {

/// A texture and the framebuffer that draws into it.
struct RenderTexture {
    /// `attachment` is GL_COLOR_ATTACHMENT0 or GL_DEPTH_ATTACHMENT. Both objects are left bound.
    RenderTexture(glm::ivec2 pixels, GLenum format, GLenum attachment);

    glm::ivec2 size;
    gl::Texture texture;
    gl::Framebuffer framebuffer;
};

/// A colour and a depth buffer, multisampled unless `samples` is 0, that end up as a texture.
class Picture {
public:
    Picture(glm::ivec2 size, int samples);

    glm::ivec2 size() const { return result_.size; }
    bool isMultisampled() const { return multisampled_.has_value(); }
    GLuint texture() const { return result_.texture; }

    /// Clears it, to transparent black unless told otherwise, and directs drawing into it.
    void begin(const Color& background = {0, 0, 0, 0}) const;
    /// Brings the texture up to date.
    void finish() const;

private:
    struct Multisampled {
        gl::Renderbuffer color;
        gl::Framebuffer framebuffer;
    };

    RenderTexture result_;
    gl::Renderbuffer depth_;
    std::optional<Multisampled> multisampled_;
};

}  // namespace blorvik
