#pragma once

// Private to the code that draws: include it from .cpp files and their private headers only.

#include <initializer_list>
#include <string_view>
#include <utility>

#include <GLES3/gl3.h>

namespace blorvik::gl {

enum class Kind { Buffer, VertexArray, Texture, Framebuffer, Renderbuffer, Program };

GLuint create(Kind kind);
void release(Kind kind, GLuint id);

/// Owns one GL object. It is made with the handle, so a context must be current then and when it dies.
template <Kind kind>
class Handle {
public:
    Handle() : id_(create(kind)) {}
    Handle(Handle&& other) noexcept : id_(std::exchange(other.id_, 0)) {}
    Handle& operator=(Handle&& other) noexcept {
        std::swap(id_, other.id_);
        return *this;
    }
    ~Handle() { release(kind, id_); }

    operator GLuint() const { return id_; }

private:
    GLuint id_;
};

using Buffer = Handle<Kind::Buffer>;
using VertexArray = Handle<Kind::VertexArray>;
using Texture = Handle<Kind::Texture>;
using Framebuffer = Handle<Kind::Framebuffer>;
using Renderbuffer = Handle<Kind::Renderbuffer>;

/// The linked pair `assets/shaders/<name>.vert` and `<name>.frag`. The version line and the default precisions are
/// supplied, followed by `defines`. Throws if a file is missing or does not compile.
class Program {
public:
    explicit Program(std::string_view name, std::string_view defines = {}) : Program(name, name, defines) {}
    Program(std::string_view vertexName, std::string_view fragmentName, std::string_view defines);

    void use() const { glUseProgram(handle_); }
    /// Look locations up once, not every frame.
    GLint uniform(const char* name) const { return glGetUniformLocation(handle_, name); }
    operator GLuint() const { return handle_; }

private:
    Handle<Kind::Program> handle_;
};

/// One `layout(location = N)` input; N is its place in the list given to `setAttributes`.
struct Attribute {
    int components;
    GLenum type;
    std::size_t offset;
    bool normalized = false;
};

/// Binds both objects and describes the buffer's interleaved vertices.
void setAttributes(const VertexArray& array, const Buffer& buffer, std::size_t stride,
                   std::initializer_list<Attribute> attributes);

/// Sets the filters and the wrapping of the texture bound to `target`.
void setSampling(GLenum target, GLenum minFilter, GLenum magFilter, GLenum wrap);

/// What the frame has drawn so far. Draw through the two functions below so that it is counted.
struct DrawCount {
    int calls = 0;
    int triangles = 0;
};
DrawCount& drawCount();

void drawTriangles(int firstVertex, int vertexCount);
/// `indexType` is GL_UNSIGNED_SHORT or GL_UNSIGNED_INT.
void drawIndexed(int firstIndex, int indexCount, GLenum indexType);

}  // namespace blorvik::gl
