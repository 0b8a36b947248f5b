#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

/// A colour as textures and picture files store it.
struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    static Pixel From(Color color);
    Color ToColor() const;
    bool operator==(const Pixel&) const = default;
};

/// A picture in memory: rows from the top down, alpha not premultiplied. It needs no window and may be
/// used on any thread.
class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {});

    /// Reads a PNG or JPEG file. Throws std::runtime_error, naming the file, when it cannot.
    static Bitmap Load(const std::filesystem::path& file);
    /// Throws std::runtime_error, naming the file, when it cannot be written.
    void SavePng(const std::filesystem::path& file) const;

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Empty() const { return pixels_.empty(); }
    std::span<Pixel> Pixels() { return pixels_; }
    std::span<const Pixel> Pixels() const { return pixels_; }

    /// Counts rows from the top, as picture files do. Throws std::out_of_range outside the picture.
    Pixel& At(int x, int row) { return pixels_[IndexOf(x, row)]; }
    Pixel At(int x, int row) const { return pixels_[IndexOf(x, row)]; }
    /// Counts y from the bottom, as the screen and texture coordinates do, and clamps to the edges.
    Color GetPixel(int x, int y) const;

    Bitmap Resized(int width, int height) const;
    void FlipRows();
    /// Multiplies each colour by its alpha, the form in which textures filter and blend without fringes.
    void Premultiply();

private:
    std::size_t IndexOf(int x, int row) const;

    int width_ = 0;
    int height_ = 0;
    std::vector<Pixel> pixels_;
};

}  // namespace engine
