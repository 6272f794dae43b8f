/*
 * Draws a picture into a framebuffer as one triangle, with shaders chosen by the grade. draw()
 * gets the shaders, built on a grade's first use, and fill() draws at the picture's own size:
 * straight into the given framebuffer if the sizes match, else into a target kept here, which is
 * then blitted to the wanted size. When there is a smoothing shader, a first draw leaves marks in
 * the depth buffer that confine a second one to the edges.
 */
#include "engine/render/screen_pass.h"

#include <fmt/format.h>

#include "engine/core/files.h"
#include "engine/render/pass_clock.h"

namespace blorvik {

// The depth buffer is attached to whichever framebuffer is bound, so this relies on the
// construction of `color` leaving its own bound.
ScreenTarget::ScreenTarget(glm::ivec2 pixels) : color(pixels, GL_RGBA8, GL_COLOR_ATTACHMENT0) {
    glBindRenderbuffer(GL_RENDERBUFFER, depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT16, pixels.x, pixels.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
}

void ScreenPass::draw(const Picture& picture, std::string_view grade, GLuint framebuffer, glm::ivec2 size) {
    const Shaders& shaders = shadersFor(picture, grade);
    const glm::ivec2 drawn = picture.size();
    if (drawn == size) {
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        return fill(picture, shaders);
    }
    if (!unscaled_ || unscaled_->color.size != drawn) unscaled_.emplace(drawn);
    glBindFramebuffer(GL_FRAMEBUFFER, unscaled_->color.framebuffer);
    fill(picture, shaders);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    // OpenGL allows linear filtering for colour alone, so a depth bit in this mask would make the
    // blit fail.
    glBlitFramebuffer(0, 0, drawn.x, drawn.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    lap(clock_, "scaling up");
}

const ScreenPass::Shaders& ScreenPass::shadersFor(const Picture& picture, std::string_view grade) {
    if (grade.empty()) grade = "vignette";
    auto found = shaders_.find(grade);
    if (found == shaders_.end()) {
        const std::string source = readAsset(fmt::format("shaders/{}.glsl", grade));
        const auto program = [&source](std::string_view define) {
            return gl::Program("screen", fmt::format("{}{}", define, source));
        };
        Shaders made = picture.isMultisampled()
                           ? Shaders{program("")}
                           : Shaders{program("#define MARK_EDGES\n"), program("#define SMOOTH_EDGES\n")};
        // A std::map does not move its entries, so the reference returned stays valid when other
        // grades are added.
        found = shaders_.emplace(grade, std::move(made)).first;
    }
    return found->second;
}

void ScreenPass::fill(const Picture& picture, const Shaders& shaders) const {
    for (const GLenum feature : {GL_BLEND, GL_CULL_FACE}) glDisable(feature);
    if (!shaders.smoothing) {
        glDisable(GL_DEPTH_TEST);
        drawTriangle(picture, shaders.copy);
        return lap(clock_, "screen copy");
    }
    // The copy writes 0 to the depth where an edge may be, and 1 elsewhere; the triangle lies at 0.5.
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    // The marks replace whatever depth was there, so no clear is needed before them.
    glDepthFunc(GL_ALWAYS);
    drawTriangle(picture, shaders.copy);
    lap(clock_, "edge marks and copy");
    glDepthMask(GL_FALSE);
    // The triangle's 0.5 beats a stored 0 and loses to a stored 1, so the smoothing shows just
    // where an edge was marked.
    glDepthFunc(GL_GREATER);
    drawTriangle(picture, *shaders.smoothing);
    glDisable(GL_DEPTH_TEST);
    lap(clock_, "edge smoothing");
}

void ScreenPass::drawTriangle(const Picture& picture, const gl::Program& program) const {
    program.use();
    glViewport(0, 0, picture.size().x, picture.size().y);
    glBindTexture(GL_TEXTURE_2D, picture.texture());
    glBindVertexArray(noVertices_);
    gl::drawTriangles(0, 3);
}

}  // namespace blorvik
