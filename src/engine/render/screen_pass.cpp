#include "engine/render/screen_pass.h"

#include <fmt/format.h>

#include "engine/core/files.h"

namespace blorvik {

ScreenPass::Smoothed::Smoothed(glm::ivec2 size) : color(size, GL_RGBA8, GL_COLOR_ATTACHMENT0) {
    glBindRenderbuffer(GL_RENDERBUFFER, marks);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT16, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, marks);
}

void ScreenPass::draw(const Picture& picture, std::string_view grade, GLuint framebuffer, glm::ivec2 size) {
    const Shaders& shaders = shadersFor(picture, grade);
    const glm::ivec2 drawn = picture.size();
    for (const GLenum feature : {GL_BLEND, GL_CULL_FACE}) glDisable(feature);

    if (shaders.smoothing) {
        if (!smoothed_ || smoothed_->color.size != drawn) smoothed_.emplace(drawn);
        glBindFramebuffer(GL_FRAMEBUFFER, smoothed_->color.framebuffer);
        // The copy writes 0 where an edge may be, and 1 elsewhere; the full-screen triangle lies at 0.5.
        glEnable(GL_DEPTH_TEST);
        glDepthMask(GL_TRUE);
        glDepthFunc(GL_ALWAYS);
        fill(picture, shaders.copy);
        glDepthMask(GL_FALSE);
        glDepthFunc(GL_GREATER);
        fill(picture, *shaders.smoothing);
        glDisable(GL_DEPTH_TEST);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, smoothed_->color.framebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
        glBlitFramebuffer(0, 0, drawn.x, drawn.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT,
                          drawn == size ? GL_NEAREST : GL_LINEAR);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        return;
    }

    glDisable(GL_DEPTH_TEST);
    if (drawn == size) {
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        return fill(picture, shaders.copy);
    }
    if (!unscaled_ || unscaled_->size != drawn) unscaled_.emplace(drawn, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    glBindFramebuffer(GL_FRAMEBUFFER, unscaled_->framebuffer);
    fill(picture, shaders.copy);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    glBlitFramebuffer(0, 0, drawn.x, drawn.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
}

const ScreenPass::Shaders& ScreenPass::shadersFor(const Picture& picture, std::string_view grade) {
    if (grade.empty()) grade = "vignette";
    auto found = shaders_.find(grade);
    if (found == shaders_.end()) {
        const std::string source = readAsset(fmt::format("shaders/{}.glsl", grade));
        const auto program = [&source](std::string_view define) {
            return gl::Program("screen", fmt::format("{}{}", define, source));
        };
        if (picture.isMultisampled()) {
            found = shaders_.emplace(grade, Shaders{program("")}).first;
        } else {
            found = shaders_.emplace(grade, Shaders{program("#define MARK_EDGES\n"), program("#define SMOOTH_EDGES\n")})
                        .first;
        }
    }
    return found->second;
}

void ScreenPass::fill(const Picture& picture, const gl::Program& program) const {
    program.use();
    glViewport(0, 0, picture.size().x, picture.size().y);
    glBindTexture(GL_TEXTURE_2D, picture.texture());
    glBindVertexArray(noVertices_);
    gl::drawTriangles(0, 3);
}

}  // namespace blorvik
