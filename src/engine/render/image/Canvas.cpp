/*
 * Holds a Cairo image surface with its drawing context and converts pixels between a Bitmap's
 * straight RGBA bytes and Cairo's premultiplied ARGB words. Both conversions walk the surface
 * memory in step with the bitmap's pixels.
 */
#include "engine/render/image/Canvas.h"

#include <stdexcept>

namespace engine {

Canvas::Canvas(int width, int height)
    : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy),
      context_(cairo_create(surface_.get()), cairo_destroy) {
    // A context made on a failed surface carries its error, so one check covers both.
    const cairo_status_t status = cairo_status(Context());
    if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error(cairo_status_to_string(status));
}

Canvas::Canvas(Bitmap content) : Canvas(content.Width(), content.Height()) {
    content.Premultiply();
    std::uint32_t* word = Words();
    for (const Pixel pixel : content.Pixels()) {
        *word++ = std::uint32_t{pixel.a} << 24 | pixel.r << 16 | pixel.g << 8 | pixel.b;
    }
    cairo_surface_mark_dirty(surface_.get());
}

Bitmap Canvas::ToBitmap() const {
    Bitmap bitmap(cairo_image_surface_get_width(surface_.get()),
                  cairo_image_surface_get_height(surface_.get()));
    const std::uint32_t* word = Words();
    for (Pixel& pixel : bitmap.Pixels()) {
        const std::uint32_t argb = *word++;
        const std::uint32_t alpha = argb >> 24;
        // Skipped pixels keep the bitmap's zeros, and the division below never meets an alpha of
        // 0.
        if (alpha == 0) continue;
        const auto straight = [&](int shift) {
            // Rounds to nearest. At alpha 128 a 200 was stored as 100 and comes back as 25564 /
            // 128, so 199: translucent colours can lose a little precision.
            return static_cast<std::uint8_t>(((argb >> shift & 0xFF) * 0xFF + alpha / 2) / alpha);
        };
        pixel = {straight(16), straight(8), straight(0), static_cast<std::uint8_t>(alpha)};
    }
    return bitmap;
}

/// Rows of four-byte pixels need no padding, so the words follow each other as a Bitmap's pixels do.
std::uint32_t* Canvas::Words() const {
    cairo_surface_flush(surface_.get());
    return reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface_.get()));
}

}  // namespace engine
