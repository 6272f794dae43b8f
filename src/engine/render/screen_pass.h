#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/render/picture.h"

namespace blorvik {

class PassClock;

/// A colour texture with a depth buffer, as the screen pass needs to draw into.
struct ScreenTarget {
    explicit ScreenTarget(glm::ivec2 pixels);

    RenderTexture color;
    gl::Renderbuffer depth;
};

/// Puts the world's picture on the screen: smooths its edges if it has no samples for that, grades it, and scales it.
class ScreenPass {
public:
    /// `grade` is as Camera::screenShader. The framebuffer needs a depth buffer, which this overwrites; it is left
    /// bound.
    void draw(const Picture& picture, std::string_view grade, GLuint framebuffer, glm::ivec2 size);
    /// Books each of its passes to `clock`, until given null.
    void timePasses(PassClock* clock) { clock_ = clock; }

private:
    /// The copy and the smoothing of one grade.
    struct Shaders {
        gl::Program copy;
        std::optional<gl::Program> smoothing;  ///< Only for pictures without samples.
    };

    const Shaders& shadersFor(const Picture& picture, std::string_view grade);
    void fill(const Picture& picture, const Shaders& shaders) const;
    void drawTriangle(const Picture& picture, const gl::Program& program) const;

    std::map<std::string, Shaders, std::less<>> shaders_;
    std::optional<ScreenTarget> unscaled_;
    gl::VertexArray noVertices_;
    PassClock* clock_ = nullptr;
};

}  // namespace blorvik
