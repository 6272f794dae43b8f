/*
 * Sets up framebuffers whose drawing ends up in a texture. With samples, a Picture is drawn into
 * renderbuffers and finish() resolves their colour into the texture; without, drawing goes
 * straight to the texture and finish() has nothing to do. finish() reads from the framebuffer that
 * begin() bound, so that one must still be bound for reading.
 */
#include "engine/render/picture.h"

#include <array>

#include "engine/core/error.h"

namespace blorvik {
namespace {

void requireComplete() {
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw StartupError("the graphics driver cannot draw a picture of this size");
    }
}

}  // namespace

RenderTexture::RenderTexture(glm::ivec2 pixels, GLenum format, GLenum attachment) : size(pixels) {
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, format, size.x, size.y);
    gl::setSampling(GL_TEXTURE_2D, GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, texture, 0);
    requireComplete();
}

Picture::Picture(glm::ivec2 size, int samples) : result_(size, GL_RGBA8, GL_COLOR_ATTACHMENT0) {
    const auto attach = [&](const gl::Renderbuffer& buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    // attach() acts on the framebuffer that is bound: the one that result_ left bound, or the
    // multisampled one bound here. The depth buffer thus joins whichever will be drawn into.
    if (samples > 0) {
        multisampled_ = Multisampled{};
        glBindFramebuffer(GL_FRAMEBUFFER, multisampled_->framebuffer);
        attach(multisampled_->color, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    }
    attach(depth_, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
    requireComplete();
}

void Picture::begin(const Color& background) const {
    glBindFramebuffer(GL_FRAMEBUFFER, multisampled_ ? multisampled_->framebuffer : result_.framebuffer);
    glViewport(0, 0, size().x, size().y);
    // glClear obeys the depth mask, so with writing left off the old depths would stay.
    glDepthMask(GL_TRUE);
    glClearColor(background.r, background.g, background.b, background.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void Picture::finish() const {
    if (!multisampled_) return;
    // Only the draw binding moves, which leaves the multisampled framebuffer as the source. A
    // resolve needs equal rectangles and matching formats, here GL_RGBA8 on both sides.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, result_.framebuffer);
    glBlitFramebuffer(0, 0, size().x, size().y, 0, 0, size().x, size().y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    // Saves a phone's GPU from writing the samples out to memory.
    constexpr std::array<GLenum, 2> kSpent{GL_COLOR_ATTACHMENT0, GL_DEPTH_ATTACHMENT};
    glInvalidateFramebuffer(GL_READ_FRAMEBUFFER, kSpent.size(), kSpent.data());
}

}  // namespace blorvik
