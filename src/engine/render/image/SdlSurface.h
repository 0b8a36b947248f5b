#pragma once

#include <climits>
#include <memory>

#include <SDL_surface.h>

#include "engine/render/image/Bitmap.h"

namespace engine {

using SdlSurface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// Lends a bitmap's pixels to SDL for reading; the bitmap has to outlive the surface.
inline SdlSurface ViewAsSurface(const Bitmap& bitmap) {
    constexpr int kBytes = sizeof(Pixel);
    return {SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(bitmap.Pixels().data()), bitmap.Width(),
                                               bitmap.Height(), kBytes * CHAR_BIT, kBytes * bitmap.Width(),
                                               SDL_PIXELFORMAT_RGBA32),
            SDL_FreeSurface};
}

}  // namespace engine
