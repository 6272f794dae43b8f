#include "engine/render/screen_pass.h"

#include <fmt/format.h>

#include "engine/core/files.h"

namespace blorvik {

void ScreenPass::draw(const Picture& picture, std::string_view grade, GLuint framebuffer, glm::ivec2 size) {
    const glm::ivec2 drawn = picture.size();
    if (drawn == size) {
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        return fill(picture, grade);
    }
    if (!unscaled_ || unscaled_->size != drawn) unscaled_.emplace(drawn, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    glBindFramebuffer(GL_FRAMEBUFFER, unscaled_->framebuffer);
    fill(picture, grade);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    glBlitFramebuffer(0, 0, drawn.x, drawn.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
}

void ScreenPass::fill(const Picture& picture, std::string_view grade) {
    if (grade.empty()) grade = "vignette";
    auto found = shaders_.find(grade);
    if (found == shaders_.end()) {
        const std::string prelude = fmt::format("{}{}", picture.isMultisampled() ? "" : "#define SMOOTH_EDGES\n",
                                                readAsset(fmt::format("shaders/{}.glsl", grade)));
        found = shaders_.emplace(grade, gl::Program("screen", prelude)).first;
    }
    found->second.use();
    glViewport(0, 0, picture.size().x, picture.size().y);
    for (const GLenum feature : {GL_DEPTH_TEST, GL_BLEND, GL_CULL_FACE}) glDisable(feature);
    glBindTexture(GL_TEXTURE_2D, picture.texture());
    glBindVertexArray(noVertices_);
    gl::drawTriangles(0, 3);
}

}  // namespace blorvik
