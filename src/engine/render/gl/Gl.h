#pragma once

#include <GLES3/gl3.h>

#include <cstddef>
#include <glm/mat4x4.hpp>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/device/Window.h"
#include "engine/render/Renderer.h"

/// Small helpers over OpenGL ES. Only this folder includes it.
namespace engine::Gl {

/// False from the moment the window is lost, even in the middle of a frame, after which nothing may reach the driver:
/// it would draw into what is gone, and may crash doing so. Whatever here calls the driver in a frame asks first.
inline bool IsLive() { return Window::CanDraw(); }

/// The marks in the stencil buffer.
enum Mark : GLint { AtFloorHeight = 1, Shaded = 2 };

/// Owns one of the driver's objects.
template <void (*Generate)(GLsizei, GLuint*), void (*Delete)(GLsizei, const GLuint*)>
class Name {
public:
    Name() { Generate(1, &name); }
    Name(const Name&) = delete;
    Name& operator=(const Name&) = delete;
    ~Name() { Delete(1, &name); }

    operator GLuint() const { return name; }

private:
    GLuint name = 0;
};

using Buffer = Name<glGenBuffers, glDeleteBuffers>;
using Framebuffer = Name<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Name<glGenRenderbuffers, glDeleteRenderbuffers>;
using TextureName = Name<glGenTextures, glDeleteTextures>;
using VertexArray = Name<glGenVertexArrays, glDeleteVertexArrays>;

/// A pair of shaders. It lasts as long as the context.
class Program {
public:
    /// `defines` goes in front of both. Throws a `std::runtime_error` when the driver refuses them.
    Program(const std::string& defines, const char* vertexShader, const char* fragmentShader);

    void Use() const {
        if (IsLive()) glUseProgram(name);
    }
    void Set(const char* uniform, glm::vec4 value) const;
    void Set(const char* uniform, Color value) const { Set(uniform, glm::vec4(value.r, value.g, value.b, value.a)); }
    void Set(const char* uniform, const glm::mat4& value) const;

private:
    GLuint name;
};

/// Feeds an attribute from the bound array buffer. Bytes arrive as 0..1.
void Attribute(GLuint location, int components, GLenum type, std::size_t stride, std::size_t offset);

/// Replaces a buffer's contents, and leaves it bound.
template <class Items>
void Fill(GLenum target, const Buffer& buffer, const Items& items, GLenum usage) {
    if (!IsLive()) return;
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(items.size() * sizeof items[0]), items.data(), usage);
}

void Enable(GLenum capability, bool isOn);

/// What has been drawn in this frame.
Renderer::Counts& Drawn();
void CountDraw(int triangles);

}  // namespace engine::Gl
