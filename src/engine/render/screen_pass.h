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
    void fill(const Picture& picture, std::string_view grade);

    std::map<std::string, gl::Program, std::less<>> shaders_;
    std::optional<RenderTexture> unscaled_;
    gl::VertexArray noVertices_;
};

}  // namespace blorvik
