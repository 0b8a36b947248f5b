#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/math/Math.h"

namespace engine {

class Bitmap;

/// Names a picture. It is the size of a pointer, compares by what it names and loads nothing until it is
/// drawn or measured. Sprites may be made and copied on any thread; the main thread draws them.
class Sprite {
public:
    enum class Kind { None, File, Svg, Flag, Icon };

    /// No picture: draws nothing.
    Sprite() = default;

    /// A PNG, JPEG or SVG file, by its path inside the data folder, extension included.
    static Sprite File(std::string_view path);
    /// An SVG document held in memory.
    static Sprite Svg(std::string_view document);
    /// A country's flag, 4:3, by its two-letter ISO code in either case.
    static Sprite Flag(std::string_view countryCode);
    /// A Material icon such as "flight_takeoff". It is white, so a tint gives it its colour.
    static Sprite Icon(std::string_view name);

    explicit operator bool() const { return source_ != nullptr; }
    bool operator==(const Sprite&) const = default;

    Kind GetKind() const;
    /// The path, document, country code or icon name that it was made from.
    const std::string& Name() const;

    /// Whether the picture can be found and read.
    bool Exists() const;
    /// The size that the picture itself declares; zero when it does not exist.
    Vec2 NaturalSize() const;
    /// The picture stretched to this size. One that does not exist is logged once and comes out clear.
    Bitmap Rasterize(int width, int height) const;

private:
    struct Source;
    friend struct std::hash<Sprite>;

    Sprite(Kind kind, std::string name);

    Source* source_ = nullptr;
};

}  // namespace engine

template <>
struct std::hash<engine::Sprite> {
    std::size_t operator()(engine::Sprite sprite) const { return std::hash<void*>{}(sprite.source_); }
};
