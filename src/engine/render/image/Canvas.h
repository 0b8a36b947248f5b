#pragma once

#include <memory>

#include <cairo.h>

#include "engine/render/image/Bitmap.h"

namespace engine {

/// A Cairo surface to draw on, and the way between its pixel format and a Bitmap's.
class Canvas {
public:
    /// Starts clear. Throws std::runtime_error for a size that Cairo refuses.
    Canvas(int width, int height);
    explicit Canvas(Bitmap content);

    cairo_t* Context() const { return context_.get(); }
    Bitmap ToBitmap() const;

private:
    std::uint32_t* Words() const;

    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface_;
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context_;
};

}  // namespace engine
