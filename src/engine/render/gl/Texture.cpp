/*
 * Creates OpenGL textures, blank or filled from a Bitmap or a GrayMap, and uploads pixels to them.
 * Every upload and parameter call works on whichever texture is bound, so each path binds first
 * and the calls after it rely on that binding.
 */
#include "engine/render/gl/Texture.h"

#include "engine/render/gl/Gl.h"
#include "engine/render/image/Bitmap.h"
#include "engine/render/image/GrayMap.h"

namespace engine::gl {
namespace {

Name NewTexture() {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    return {texture, [](unsigned id) { glDeleteTextures(1, &id); }};
}

GLint MinifyingFilter(Sampling sampling) {
    if (!sampling.smooth) return GL_NEAREST;
    // Blending two levels would double the cost on a software renderer.
    return sampling.mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR;
}

void Apply(Sampling sampling) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, MinifyingFilter(sampling));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, sampling.smooth ? GL_LINEAR : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, sampling.repeatX ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

}  // namespace

Texture::Texture(int width, int height, Sampling sampling)
    : texture_(NewTexture()), width_(width), height_(height) {
    Bind();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    Apply(sampling);
}

Texture::Texture(const Bitmap& bitmap, Sampling sampling)
    : Texture(bitmap.Width(), bitmap.Height(), sampling) {
    Write(0, 0, bitmap);
    // The smaller levels are computed from level 0 as it stands now, so this has to follow Write,
    // which also left the texture bound.
    if (sampling.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
}

Texture::Texture(const GrayMap& map, Sampling sampling)
    : texture_(NewTexture()), width_(map.width), height_(map.height) {
    Bind();
    Apply(sampling);
    // By default OpenGL expects each row to start at a multiple of 4 bytes, so a map 5 pixels wide
    // would be read at 8 bytes a row. The setting persists, but rows of four-byte pixels fit
    // either way.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, width_, height_, 0, GL_RED, GL_UNSIGNED_BYTE, map.levels.data());
    if (sampling.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
}

void Texture::Write(int x, int row, const Bitmap& bitmap) {
    Bind();
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, row, bitmap.Width(), bitmap.Height(), GL_RGBA, GL_UNSIGNED_BYTE,
                    bitmap.Pixels().data());
}

void Texture::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, Id());
}

}  // namespace engine::gl
