/*
 * Compiles and links shader pairs, wraps driver calls that a frame makes, and counts what is
 * drawn. Program's constructor throws on failure, while the setters and switches return quietly
 * once IsLive is false.
 */
#include "engine/render/gl/Gl.h"

#include <array>
#include <stdexcept>

namespace engine::Gl {
namespace {

Renderer::Counts drawn;

void Attach(GLuint program, GLenum stage, const std::string& defines, const char* source) {
    const GLuint shader = glCreateShader(stage);
    // GLSL ES 3.00 wants the version line first, so neither `defines` nor `source` may carry one.
    const std::array pieces{"#version 300 es\nprecision highp float;\n", defines.c_str(), source};
    glShaderSource(shader, pieces.size(), pieces.data(), nullptr);
    glCompileShader(shader);

    GLint isCompiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    if (!isCompiled) {
        std::array<char, 512> why{};
        glGetShaderInfoLog(shader, why.size(), nullptr, why.data());
        throw std::runtime_error(std::string("the graphics driver refuses a shader: ") + why.data());
    }
    glAttachShader(program, shader);
    // An attached shader is only marked for deletion here; the driver keeps it while the program
    // holds it.
    glDeleteShader(shader);
}

}  // namespace

Program::Program(const std::string& defines, const char* vertexShader, const char* fragmentShader)
    : name(glCreateProgram()) {
    Attach(name, GL_VERTEX_SHADER, defines, vertexShader);
    Attach(name, GL_FRAGMENT_SHADER, defines, fragmentShader);
    glLinkProgram(name);
    GLint isLinked = 0;
    glGetProgramiv(name, GL_LINK_STATUS, &isLinked);
    if (!isLinked) throw std::runtime_error("the graphics driver cannot link the shaders");
}

// The value goes to the program in use, so Use comes first. A name that the linked shaders do not
// use has location -1, which the driver ignores without an error.
void Program::Set(const char* uniform, glm::vec4 value) const {
    if (!IsLive()) return;
    glUniform4fv(glGetUniformLocation(name, uniform), 1, &value.x);
}

void Program::Set(const char* uniform, const glm::mat4& value) const {
    if (!IsLive()) return;
    glUniformMatrix4fv(glGetUniformLocation(name, uniform), 1, GL_FALSE, &value[0].x);
}

void Attribute(GLuint location, int components, GLenum type, std::size_t stride, std::size_t offset) {
    if (!IsLive()) return;
    glEnableVertexAttribArray(location);
    // With an array buffer bound, the driver reads this pointer as a byte offset into it.
    glVertexAttribPointer(location, components, type, type == GL_UNSIGNED_BYTE, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(offset));
}

void Enable(GLenum capability, bool isOn) {
    if (IsLive()) (isOn ? glEnable : glDisable)(capability);
}

// CountDraw only adds, so a count for one frame needs a reset through this reference.
Renderer::Counts& Drawn() { return drawn; }

void CountDraw(int triangles) {
    drawn.triangles += triangles;
    ++drawn.drawCalls;
}

}  // namespace engine::Gl
