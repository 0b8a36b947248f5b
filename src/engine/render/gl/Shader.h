#pragma once

#include <string_view>

#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>

#include "engine/math/Color.h"
#include "engine/render/gl/Name.h"

namespace engine::gl {

/// A vertex and a fragment shader, linked.
class Shader {
public:
    /// The sources are GLSL ES 3.00 without the version and precision lines. Throws std::runtime_error
    /// with the compiler's message.
    Shader(std::string_view vertexSource, std::string_view fragmentSource);

    void Use() const;

    /// These set a uniform of the shader in use. A name that it does not have is ignored.
    void Set(const char* name, int value) const;
    void Set(const char* name, float value) const;
    void Set(const char* name, glm::vec2 value) const;
    void Set(const char* name, glm::vec3 value) const;
    void Set(const char* name, glm::vec4 value) const;
    void Set(const char* name, Color value) const;
    void Set(const char* name, const glm::mat3& value) const;
    void Set(const char* name, const glm::mat4& value) const;

    unsigned Id() const { return program_.Id(); }

private:
    int Location(const char* name) const;

    Name program_;
};

}  // namespace engine::gl
