/*
 * Builds an OpenGL program from two source texts and sets its uniforms. Each stage is compiled
 * behind a shared preamble and then linked, and a failure at either step throws with the driver's
 * log. The setters write to the program that is in use, so Use has to come before Set.
 */
#include "engine/render/gl/Shader.h"

#include <array>
#include <stdexcept>
#include <string>

#include <glm/gtc/type_ptr.hpp>

#include "engine/render/gl/Gl.h"

namespace engine::gl {
namespace {

// The version directive has to come first, so a body must not bring its own. The last directive
// makes the driver count lines from the start of the body.
constexpr std::string_view kPreamble = "#version 300 es\nprecision highp float;\n#line 1\n";
constexpr int kLogSize = 2048;

Name Compile(GLenum stage, std::string_view body) {
    Name shader(glCreateShader(stage), [](unsigned id) { glDeleteShader(id); });
    const std::string source = std::string(kPreamble).append(body);
    const char* text = source.c_str();
    glShaderSource(shader.Id(), 1, &text, nullptr);
    glCompileShader(shader.Id());

    GLint compiled = GL_FALSE;
    glGetShaderiv(shader.Id(), GL_COMPILE_STATUS, &compiled);
    if (compiled) return shader;
    // Filled with zeros, so it reads as an empty string if the driver writes nothing. A longer log
    // is cut to 2047 characters.
    std::array<char, kLogSize> log{};
    glGetShaderInfoLog(shader.Id(), kLogSize, nullptr, log.data());
    throw std::runtime_error(std::string("A shader does not compile: ") + log.data());
}

}  // namespace

Shader::Shader(std::string_view vertexSource, std::string_view fragmentSource)
    : program_(glCreateProgram(), [](unsigned id) { glDeleteProgram(id); }) {
    // Both shaders are deleted when the constructor ends, but OpenGL keeps an attached shader
    // until its program goes.
    const Name vertex = Compile(GL_VERTEX_SHADER, vertexSource);
    const Name fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource);
    glAttachShader(Id(), vertex.Id());
    glAttachShader(Id(), fragment.Id());
    glLinkProgram(Id());

    GLint linked = GL_FALSE;
    glGetProgramiv(Id(), GL_LINK_STATUS, &linked);
    if (linked) return;
    std::array<char, kLogSize> log{};
    glGetProgramInfoLog(Id(), kLogSize, nullptr, log.data());
    throw std::runtime_error(std::string("A shader does not link: ") + log.data());
}

void Shader::Use() const {
    glUseProgram(Id());
}

void Shader::Set(const char* name, int value) const {
    glUniform1i(Location(name), value);
}

void Shader::Set(const char* name, float value) const {
    glUniform1f(Location(name), value);
}

void Shader::Set(const char* name, glm::vec2 value) const {
    glUniform2f(Location(name), value.x, value.y);
}

void Shader::Set(const char* name, glm::vec3 value) const {
    glUniform3f(Location(name), value.x, value.y, value.z);
}

void Shader::Set(const char* name, glm::vec4 value) const {
    glUniform4f(Location(name), value.x, value.y, value.z, value.w);
}

void Shader::Set(const char* name, Color value) const {
    glUniform4f(Location(name), value.r, value.g, value.b, value.a);
}

void Shader::Set(const char* name, const glm::mat3& value) const {
    // No transposing is needed, because glm stores matrices by column, as OpenGL expects.
    glUniformMatrix3fv(Location(name), 1, GL_FALSE, glm::value_ptr(value));
}

void Shader::Set(const char* name, const glm::mat4& value) const {
    glUniformMatrix4fv(Location(name), 1, GL_FALSE, glm::value_ptr(value));
}

int Shader::Location(const char* name) const {
    // A name that the linked program does not use gives -1, which the glUniform calls silently
    // ignore, so a misspelt name raises no error.
    return glGetUniformLocation(Id(), name);
}

}  // namespace engine::gl
