#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>

#include "engine/render/gl/Name.h"

namespace engine::gl {

/// One field of a vertex. Its place in the list is its `layout(location = n)` in the shader.
struct Attribute {
    /// Bytes reach the shader as floats from 0 to 1.
    enum class Type { Float, Byte };

    int components = 0;
    std::size_t offset = 0;
    Type type = Type::Float;
};

/// Triangles on the graphics card: vertices of one layout and, if wanted, indices into them.
class VertexBuffer {
public:
    VertexBuffer(std::size_t stride, std::initializer_list<Attribute> attributes);

    /// Takes any contiguous range of vertices, and may be called every frame.
    template <class Vertices>
    void SetVertices(const Vertices& vertices) {
        SetBytes(std::as_bytes(std::span(vertices)));
    }
    void SetIndices(std::span<const std::uint32_t> indices);

    /// Draws with the shader in use: by the indices when there are any, else the vertices in order.
    void Draw() const;
    void Draw(std::size_t first, std::size_t count) const;

private:
    void SetBytes(std::span<const std::byte> bytes);

    Name array_;
    Name vertices_;
    Name indices_;
    std::size_t stride_;
    std::size_t vertexCount_ = 0;
    std::size_t indexCount_ = 0;
};

}  // namespace engine::gl
