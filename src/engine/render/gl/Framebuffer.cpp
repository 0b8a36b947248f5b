/*
 * Makes a texture with a depth buffer that can take the window's place as the draw target.
 * Framebuffer bindings change only under a guard that restores the former target and viewport when
 * its scope ends, even by an exception, so draws can be nested.
 */
#include "engine/render/gl/Framebuffer.h"

#include <array>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/render/gl/Gl.h"
#include "engine/render/image/Bitmap.h"

namespace engine::gl {
namespace {

/// Puts the bound target and the viewport back when it goes out of scope.
class SavedTarget {
public:
    SavedTarget() {
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer_);
        glGetIntegerv(GL_VIEWPORT, viewport_.data());
    }
    SavedTarget(const SavedTarget&) = delete;
    SavedTarget& operator=(const SavedTarget&) = delete;
    ~SavedTarget() {
        // GL_FRAMEBUFFER binds the draw and the read target together, so the read binding that
        // CopyToTarget changes does not linger.
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        glViewport(viewport_[0], viewport_[1], viewport_[2], viewport_[3]);
    }

private:
    GLint framebuffer_ = 0;
    std::array<GLint, 4> viewport_{};
};

}  // namespace

Framebuffer::Framebuffer(int width, int height, Sampling sampling) : color_(width, height, sampling) {
    GLuint created = 0;
    glGenRenderbuffers(1, &created);
    // Name takes over each id at once, so `created` can be used again and a later exception still
    // frees the object.
    depth_ = Name(created, [](unsigned id) { glDeleteRenderbuffers(1, &id); });
    glBindRenderbuffer(GL_RENDERBUFFER, depth_.Id());
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);

    glGenFramebuffers(1, &created);
    framebuffer_ = Name(created, [](unsigned id) { glDeleteFramebuffers(1, &id); });
    DrawInto([&] {
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_.Id(), 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_.Id());
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            // On the way out the former target is bound again, and the members made so far delete
            // their OpenGL objects.
            throw std::runtime_error(
                fmt::format("The graphics card cannot draw {}x{} pixels", width, height));
        }
    });
}

void Framebuffer::DrawInto(const std::function<void()>& draw) const {
    const SavedTarget saved;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.Id());
    glViewport(0, 0, color_.Width(), color_.Height());
    draw();
}

void Framebuffer::CopyToTarget() const {
    const SavedTarget saved;
    const int width = color_.Width();
    const int height = color_.Height();
    // Only the read side changes; the blit writes to the target that the caller has bound, at the
    // same size from its lower left corner.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_.Id());
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

Bitmap Framebuffer::Read() const {
    Bitmap bitmap(color_.Width(), color_.Height());
    DrawInto([&] {
        glReadPixels(0, 0, bitmap.Width(), bitmap.Height(), GL_RGBA, GL_UNSIGNED_BYTE,
                     bitmap.Pixels().data());
    });
    // OpenGL delivers the bottom row first, so the rows are turned over for a picture that starts
    // at the top.
    bitmap.FlipRows();
    return bitmap;
}

}  // namespace engine::gl
