/*
 * Holds triangles in OpenGL buffers and draws them. The constructor records the vertex layout and
 * the index buffer in a vertex array once, so later calls replace only the data and drawing needs
 * to bind only the array. The setters also keep the counts by which Draw chooses between indexed
 * and plain drawing.
 */
#include "engine/render/gl/VertexBuffer.h"

#include "engine/render/gl/Gl.h"

namespace engine::gl {
namespace {

Name NewBuffer() {
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    return {buffer, [](unsigned id) { glDeleteBuffers(1, &id); }};
}

Name NewVertexArray() {
    GLuint array = 0;
    glGenVertexArrays(1, &array);
    return {array, [](unsigned id) { glDeleteVertexArrays(1, &id); }};
}

/// OpenGL takes offsets into a buffer in the guise of pointers.
const void* AsPointer(std::size_t offset) {
    return reinterpret_cast<const void*>(offset);  // NOLINT(performance-no-int-to-ptr)
}

}  // namespace

VertexBuffer::VertexBuffer(std::size_t stride, std::initializer_list<Attribute> attributes)
    : array_(NewVertexArray()), vertices_(NewBuffer()), indices_(NewBuffer()), stride_(stride) {
    glBindVertexArray(array_.Id());
    glBindBuffer(GL_ARRAY_BUFFER, vertices_.Id());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_.Id());
    GLuint location = 0;
    for (const Attribute& attribute : attributes) {
        const bool bytes = attribute.type == Attribute::Type::Byte;
        glEnableVertexAttribArray(location);
        // This also records the buffer bound to GL_ARRAY_BUFFER as the attribute's source, so
        // vertices_ must be bound by now. Passing bytes as the normalize flag turns a stored 255
        // into 1.0.
        glVertexAttribPointer(location++, attribute.components, bytes ? GL_UNSIGNED_BYTE : GL_FLOAT, bytes,
                              static_cast<GLsizei>(stride), AsPointer(attribute.offset));
    }
}

void VertexBuffer::SetBytes(std::span<const std::byte> bytes) {
    glBindBuffer(GL_ARRAY_BUFFER, vertices_.Id());
    glBufferData(GL_ARRAY_BUFFER, std::ssize(bytes), bytes.data(), GL_DYNAMIC_DRAW);
    vertexCount_ = bytes.size() / stride_;
}

void VertexBuffer::SetIndices(std::span<const std::uint32_t> indices) {
    // The index buffer binding belongs to the vertex array, so binding the array selects indices_.
    // Without it the upload would go to the index buffer of whichever array was bound last.
    glBindVertexArray(array_.Id());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(),
                 GL_DYNAMIC_DRAW);
    indexCount_ = indices.size();
}

void VertexBuffer::Draw() const {
    Draw(0, indexCount_ > 0 ? indexCount_ : vertexCount_);
}

void VertexBuffer::Draw(std::size_t first, std::size_t count) const {
    if (count == 0) return;
    glBindVertexArray(array_.Id());
    if (indexCount_ > 0) {
        // The offset is in bytes: starting at index 6 means 24.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                       AsPointer(first * sizeof(std::uint32_t)));
    } else {
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(first), static_cast<GLsizei>(count));
    }
}

}  // namespace engine::gl
