/*
 * Reads, writes and converts pictures in memory. Files are read through SDL surfaces, whose rows
 * may be padded, and copied into tightly packed vectors, where a pixel lies at row times width
 * plus x. Resizing goes through a Canvas, which premultiplies the colours and restores them
 * afterwards.
 */
#include "engine/render/image/Bitmap.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <SDL_image.h>
#include <fmt/format.h>

#include "engine/render/image/Canvas.h"
#include "engine/render/image/GrayMap.h"
#include "engine/render/image/SdlSurface.h"

namespace engine {
namespace {

constexpr int kFull = 255;

std::uint8_t ToByte(float channel) {
    // The negated test also sends NaN to 0, as it could not be converted to an integer. In
    // between, 0.5 becomes 127.5 and rounds to 128.
    if (!(channel > 0)) return 0;
    return channel >= 1 ? kFull : static_cast<std::uint8_t>(std::lround(channel * kFull));
}

SdlSurface Decode(const std::filesystem::path& file) {
    // Left to itself the library sets its decoders up on first use, without a lock.
    [[maybe_unused]] static const int decoders = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    return {IMG_Load(file.c_str()), SDL_FreeSurface};
}

}  // namespace

GrayMap GrayMap::Load(const std::filesystem::path& file) {
    const SdlSurface loaded = Decode(file);
    if (!loaded || loaded->format->BitsPerPixel != 8) {
        throw std::runtime_error(fmt::format("Cannot read {}: {}", file.string(),
                                             loaded ? "it is not 8-bit grey" : SDL_GetError()));
    }
    GrayMap map{loaded->w, loaded->h};
    map.levels.reserve(static_cast<std::size_t>(map.width) * map.height);
    const auto* row = static_cast<const std::uint8_t*>(loaded->pixels);
    // Steps by the pitch but copies only the width, which drops any padding at the end of a row.
    for (int y = 0; y < map.height; ++y, row += loaded->pitch)
        map.levels.insert(map.levels.end(), row, row + map.width);
    return map;
}

Pixel Pixel::From(Color color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

Color Pixel::ToColor() const {
    constexpr float kScale = kFull;
    return {r / kScale, g / kScale, b / kScale, a / kScale};
}

Bitmap::Bitmap(int width, int height, Pixel fill) : width_(width), height_(height) {
    // Checked before the cast below, which would turn a negative size into a huge one.
    if (width < 0 || height < 0) throw std::out_of_range("A picture cannot have a negative size");
    pixels_.assign(static_cast<std::size_t>(width) * height, fill);
}

Bitmap Bitmap::Load(const std::filesystem::path& file) {
    const SdlSurface loaded = Decode(file);
    const SdlSurface rgba(
        loaded ? SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
        SDL_FreeSurface);
    // A failed decode leaves rgba null as well, so this one test covers both steps.
    if (!rgba) throw std::runtime_error(fmt::format("Cannot read {}: {}", file.string(), SDL_GetError()));

    Bitmap bitmap(rgba->w, rgba->h);
    SDL_ConvertPixels(rgba->w, rgba->h, SDL_PIXELFORMAT_RGBA32, rgba->pixels, rgba->pitch,
                      SDL_PIXELFORMAT_RGBA32, bitmap.pixels_.data(),
                      rgba->w * static_cast<int>(sizeof(Pixel)));
    return bitmap;
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
    const SdlSurface view = ViewAsSurface(*this);
    if (!view || IMG_SavePNG(view.get(), file.c_str()) != 0) {
        throw std::runtime_error(fmt::format("Cannot write {}: {}", file.string(), SDL_GetError()));
    }
}

Color Bitmap::GetPixel(int x, int y) const {
    if (Empty()) throw std::out_of_range("The picture is empty");
    // Turns y into a row: in a picture 10 high, y = 0 is row 9. The empty case has to be ruled out
    // first, as clamping to an upper bound of -1 is undefined.
    return At(std::clamp(x, 0, width_ - 1), height_ - 1 - std::clamp(y, 0, height_ - 1)).ToColor();
}

Bitmap Bitmap::Resized(int width, int height) const {
    if (width == width_ && height == height_) return *this;
    if (Empty()) return {width, height};
    const Canvas source(*this);
    const Canvas target(width, height);
    cairo_t* context = target.Context();
    cairo_scale(context, static_cast<double>(width) / width_, static_cast<double>(height) / height_);
    cairo_set_source_surface(context, cairo_get_target(source.Context()), 0, 0);
    // Repeats the edge pixels outwards, so that filtering at the border does not mix in
    // transparency.
    cairo_pattern_set_extend(cairo_get_source(context), CAIRO_EXTEND_PAD);
    cairo_paint(context);
    return target.ToBitmap();
}

void Bitmap::FlipRows() {
    const auto rowAt = [this](int row) {
        return pixels_.begin() + static_cast<std::ptrdiff_t>(row) * width_;
    };
    // Stops at the middle, or each pair would be swapped back. With 5 rows, 0 and 4 then 1 and 3
    // change places and row 2 stays.
    for (int row = 0; row < height_ / 2; ++row)
        std::swap_ranges(rowAt(row), rowAt(row + 1), rowAt(height_ - 1 - row));
}

void Bitmap::Premultiply() {
    for (Pixel& pixel : pixels_) {
        if (pixel.a == kFull) continue;
        const auto scale = [&](int channel) {
            // Adding half the divisor rounds to nearest: 200 at alpha 128 gives 25727 / 255, so
            // 100. A second call would darken the colours again.
            return static_cast<std::uint8_t>((channel * pixel.a + kFull / 2) / kFull);
        };
        pixel = {scale(pixel.r), scale(pixel.g), scale(pixel.b), pixel.a};
    }
}

std::size_t Bitmap::IndexOf(int x, int row) const {
    if (x < 0 || x >= width_ || row < 0 || row >= height_) {
        throw std::out_of_range(
            fmt::format("Pixel {}, {} lies outside a {}x{} picture", x, row, width_, height_));
    }
    return static_cast<std::size_t>(row) * width_ + x;
}

}  // namespace engine
