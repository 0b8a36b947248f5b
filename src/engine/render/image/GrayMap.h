#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace engine {

/// A picture of one byte to the pixel, rows from the top down. A very large one loads in a fraction of the
/// time and memory that a Bitmap would take.
struct GrayMap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> levels;

    /// Reads an 8-bit grey PNG file, on any thread. Throws std::runtime_error, naming the file, when it
    /// cannot.
    static GrayMap Load(const std::filesystem::path& file);
};

}  // namespace engine
