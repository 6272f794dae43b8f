/*
 * Wraps the GL calls that the renderer shares: making and deleting objects, building programs,
 * laying out vertices and issuing counted draws. A Program compiles two stages from assets behind
 * a common preamble and links them, and a failure at either step throws a StartupError with the
 * first line of the log. The vertex and sampling helpers work through GL's current bindings, and
 * both draw functions add to one shared tally.
 */
#include "engine/render/gl.h"

#include <array>
#include <string>

#include <fmt/format.h>

#include "engine/core/error.h"
#include "engine/core/files.h"

namespace blorvik::gl {
namespace {

// GLSL ES wants #version before anything else, so the shader files must not bring their own. It
// gives these two sampler types no default precision, and a shader that used them without one
// would not compile.
constexpr const char* kPreamble =
    "#version 300 es\n"
    "precision highp float;\n"
    "precision highp int;\n"
    "precision mediump sampler2DArray;\n"
    "precision highp sampler2DShadow;\n";

using LogText = std::array<char, 512>;

std::string_view firstLine(const LogText& log) {
    const std::string_view text(log.data());
    return text.substr(0, text.find('\n'));
}

void attachShader(GLuint program, GLenum stage, const std::string& file, std::string_view defines) {
    // The #line restarts the count, so that an error names the line in the asset and not in the
    // joined text.
    const std::string source = fmt::format("{}{}\n#line 1\n{}", kPreamble, defines, readAsset("shaders/" + file));
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);  // The program keeps it alive.

    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled) return;
    // Zeroed, so that the text still ends if the driver writes no log.
    LogText log{};
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    throw StartupError(fmt::format("the shader {} does not compile: {}", file, firstLine(log)));
}

void count(int corners) {
    drawCount().calls += 1;
    drawCount().triangles += corners / 3;
}

}  // namespace

GLuint create(Kind kind) {
    GLuint id = 0;
    switch (kind) {
        case Kind::Buffer: glGenBuffers(1, &id); break;
        case Kind::VertexArray: glGenVertexArrays(1, &id); break;
        case Kind::Texture: glGenTextures(1, &id); break;
        case Kind::Framebuffer: glGenFramebuffers(1, &id); break;
        case Kind::Renderbuffer: glGenRenderbuffers(1, &id); break;
        case Kind::Program: id = glCreateProgram(); break;
    }
    return id;
}

void release(Kind kind, GLuint id) {
    // Zero names no object, so an empty handle costs no GL call.
    if (id == 0) return;
    switch (kind) {
        case Kind::Buffer: glDeleteBuffers(1, &id); break;
        case Kind::VertexArray: glDeleteVertexArrays(1, &id); break;
        case Kind::Texture: glDeleteTextures(1, &id); break;
        case Kind::Framebuffer: glDeleteFramebuffers(1, &id); break;
        case Kind::Renderbuffer: glDeleteRenderbuffers(1, &id); break;
        case Kind::Program: glDeleteProgram(id); break;
    }
}

Program::Program(std::string_view vertexName, std::string_view fragmentName, std::string_view defines) {
    attachShader(handle_, GL_VERTEX_SHADER, fmt::format("{}.vert", vertexName), defines);
    attachShader(handle_, GL_FRAGMENT_SHADER, fmt::format("{}.frag", fragmentName), defines);
    glLinkProgram(handle_);

    GLint linked = GL_FALSE;
    glGetProgramiv(handle_, GL_LINK_STATUS, &linked);
    if (linked) return;
    LogText log{};
    glGetProgramInfoLog(handle_, log.size(), nullptr, log.data());
    throw StartupError(fmt::format("the shader {} does not link: {}", fragmentName, firstLine(log)));
}

void setAttributes(const VertexArray& array, const Buffer& buffer, std::size_t stride,
                   std::initializer_list<Attribute> attributes) {
    glBindVertexArray(array);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    // An attribute's place in the list is its location in the shader: for EffectPass, position is
    // 0, shape 1 and color 2. Each is tied to the buffer bound at that moment. The array stays
    // bound on return, which EffectPass needs to attach its index buffer.
    GLuint location = 0;
    for (const Attribute& attribute : attributes) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location++, attribute.components, attribute.type, attribute.normalized,
                              static_cast<GLsizei>(stride), reinterpret_cast<const void*>(attribute.offset));
    }
}

void setSampling(GLenum target, GLenum minFilter, GLenum magFilter, GLenum wrap) {
    // These change whichever texture is bound to the target, so the caller must bind it first.
    glTexParameteri(target, GL_TEXTURE_MIN_FILTER, static_cast<GLint>(minFilter));
    glTexParameteri(target, GL_TEXTURE_MAG_FILTER, static_cast<GLint>(magFilter));
    glTexParameteri(target, GL_TEXTURE_WRAP_S, static_cast<GLint>(wrap));
    glTexParameteri(target, GL_TEXTURE_WRAP_T, static_cast<GLint>(wrap));
}

DrawCount& drawCount() {
    static DrawCount count;
    return count;
}

void drawTriangles(int firstVertex, int vertexCount) {
    count(vertexCount);
    glDrawArrays(GL_TRIANGLES, firstVertex, vertexCount);
}

void drawIndexed(int firstIndex, int indexCount, GLenum indexType) {
    count(indexCount);
    // GL takes the start as a byte offset: index 6 lies at byte 12 for 16-bit indices and at 24
    // for 32-bit ones. Any type but GL_UNSIGNED_SHORT is counted as four bytes wide.
    const std::size_t indexSize = indexType == GL_UNSIGNED_SHORT ? 2 : 4;
    glDrawElements(GL_TRIANGLES, indexCount, indexType, reinterpret_cast<const void*>(firstIndex * indexSize));
}

}  // namespace blorvik::gl
