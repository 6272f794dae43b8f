#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/render/picture.h"

namespace blorvik {

/// Puts the world's picture on the screen: smooths its edges if it has no samples for that, grades it, and scales it.
class ScreenPass {
public:
    /// `grade` is as Camera::screenShader. The framebuffer is left bound.
    void draw(const Picture& picture, std::string_view grade, GLuint framebuffer, glm::ivec2 size);

private:
    /// The copy and the smoothing of one grade.
    struct Shaders {
        gl::Program copy;
        std::optional<gl::Program> smoothing;  ///< Only for pictures without samples.
    };

    /// Where the edges are smoothed: the depth marks the pixels that need it.
    struct Smoothed {
        explicit Smoothed(glm::ivec2 size);

        RenderTexture color;
        gl::Renderbuffer marks;
    };

    const Shaders& shadersFor(const Picture& picture, std::string_view grade);
    void fill(const Picture& picture, const gl::Program& program) const;

    std::map<std::string, Shaders, std::less<>> shaders_;
    std::optional<RenderTexture> unscaled_;
    std::optional<Smoothed> smoothed_;
    gl::VertexArray noVertices_;
};

}  // namespace blorvik
