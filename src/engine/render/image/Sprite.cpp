/*
 * Finds, reads and rasterizes the pictures that sprites name. Each pair of kind and name has one
 * Source in a global map, and a sprite points to it. The first call that needs the picture runs
 * Source::Load, which has Open pick a reader; that yields a Picture, a size together with a
 * function that draws it at a given size. A reader reports failure by throwing, and Load then
 * leaves the Picture empty.
 */
#include "engine/render/image/Sprite.h"

#include <map>
#include <mutex>

#include <librsvg/rsvg.h>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/io/Text.h"
#include "engine/render/image/Canvas.h"
#include "engine/render/text/Fonts.h"

namespace engine {
namespace {

constexpr std::string_view kFlagFolder = "/usr/share/iso-flags-svg/country-4x3/";
constexpr int kFlagWidth = 168;
constexpr int kFlagHeight = 126;
constexpr float kIconSize = 24;
constexpr std::size_t kLoggedNameLength = 80;

/// A picture that has been found and read.
struct Picture {
    Vec2 size{};
    // Empty when loading failed, which is what Exists tests.
    std::function<Bitmap(int width, int height)> rasterize;
};

// Prefers the size in pixels, falls back on the view box and ends with zero, which OpenSvg
// rejects.
Vec2 SizeOf(RsvgHandle* svg) {
    double width = 0;
    double height = 0;
    if (rsvg_handle_get_intrinsic_size_in_pixels(svg, &width, &height)) return Vec2(width, height);
    gboolean hasViewBox = FALSE;
    RsvgRectangle viewBox{};
    rsvg_handle_get_intrinsic_dimensions(svg, nullptr, nullptr, nullptr, nullptr, &hasViewBox, &viewBox);
    return hasViewBox ? Vec2(viewBox.width, viewBox.height) : Vec2();
}

Picture OpenSvg(std::string_view document) {
    RsvgHandle* handle =
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.data()), document.size(), nullptr);
    if (!handle) throw std::runtime_error("it is not valid SVG");
    const std::shared_ptr<RsvgHandle> svg(handle, g_object_unref);
    const Vec2 size = SizeOf(handle);
    if (size.x <= 0 || size.y <= 0) throw std::runtime_error("it declares no size");

    return {size, [svg, size](int width, int height) {
                const Canvas canvas(width, height);
                cairo_scale(canvas.Context(), width / size.x, height / size.y);
                // The viewport keeps the natural size and the scale does the stretching: a 100x50
                // drawing wanted at 200x200 is scaled by 2 and 4. A 200x200 viewport would by
                // default keep the proportions instead.
                const RsvgRectangle viewport{0, 0, size.x, size.y};
                rsvg_handle_render_document(svg.get(), canvas.Context(), &viewport, nullptr);
                return canvas.ToBitmap();
            }};
}

Picture OpenFile(const std::filesystem::path& file) {
    if (file.extension() == ".svg") return OpenSvg(ReadFile(file));
    Bitmap bitmap = Bitmap::Load(file);
    const Vec2 size(bitmap.Width(), bitmap.Height());
    // The function owns the decoded bitmap, so every request scales from the original pixels.
    return {size, std::bind_front(&Bitmap::Resized, std::move(bitmap))};
}

/// A coat of arms can take a third of a second to draw, so a flag is drawn once and only scaled from then on.
Picture OpenFlag(const std::string& countryCode) {
    const Picture drawing = OpenFile(std::string(kFlagFolder) + countryCode + ".svg");
    return {drawing.size, std::bind_front(&Bitmap::Resized, drawing.rasterize(kFlagWidth, kFlagHeight))};
}

Picture OpenIcon(const std::string& name) {
    const auto icon = fonts::FindIcon(name);
    if (!icon) throw std::runtime_error("the icon font has no such icon");
    return {Vec2(kIconSize), std::bind_front(fonts::RasterizeIcon, *icon)};
}

Picture Open(Sprite::Kind kind, const std::string& name) {
    switch (kind) {
        case Sprite::Kind::Svg:
            return OpenSvg(name);
        case Sprite::Kind::Flag:
            return OpenFlag(name);
        case Sprite::Kind::Icon:
            return OpenIcon(name);
        default:
            return OpenFile(Paths::GameData(name));
    }
}

}  // namespace

/// The first thread to ask loads the picture, and any other waits for it.
struct Sprite::Source {
    Source(Kind sourceKind, std::string sourceName) : kind(sourceKind), name(std::move(sourceName)) {}

    const Picture& Load() {
        // The exception is caught inside, so the flag counts as done and a failed picture is
        // neither tried nor logged again.
        std::call_once(loaded, [this] {
            try {
                picture = Open(kind, name);
            } catch (const std::exception& error) {
                // For the Svg kind the name is the whole document, so only its start is logged.
                log::Warning("Cannot show the picture \"{}\": {}", name.substr(0, kLoggedNameLength),
                             error.what());
            }
        });
        return picture;
    }

    Kind kind;
    std::string name;
    std::once_flag loaded;
    Picture picture;
};

/// Sources are never freed, which is what lets a sprite be a plain pointer.
Sprite::Sprite(Kind kind, std::string name) {
    if (name.empty()) return;
    static std::mutex mutex;
    static auto* sources = new std::map<std::pair<Kind, std::string>, Source>;
    const std::scoped_lock lock(mutex);
    // A map never moves its entries, so the address stays valid as others are added. One entry for
    // each pair lets sprites be compared by pointer. The source is built in place, since its
    // once_flag cannot be moved.
    source_ = &sources->try_emplace({kind, name}, kind, name).first->second;
}

Sprite Sprite::File(std::string_view path) {
    return {Kind::File, std::string(path)};
}

Sprite Sprite::Svg(std::string_view document) {
    return {Kind::Svg, std::string(document)};
}

Sprite Sprite::Flag(std::string_view countryCode) {
    // Lower case before the lookup, so that "DE" and "de" share one source.
    return {Kind::Flag, ToLower(countryCode)};
}

Sprite Sprite::Icon(std::string_view name) {
    return {Kind::Icon, std::string(name)};
}

Sprite::Kind Sprite::GetKind() const {
    return source_ ? source_->kind : Kind::None;
}

const std::string& Sprite::Name() const {
    static const std::string kNoName;
    return source_ ? source_->name : kNoName;
}

bool Sprite::Exists() const {
    return source_ && source_->Load().rasterize;
}

Vec2 Sprite::NaturalSize() const {
    return source_ ? source_->Load().size : Vec2();
}

Bitmap Sprite::Rasterize(int width, int height) const {
    // Returns before Exists, so no picture is loaded for an empty size.
    if (width <= 0 || height <= 0) return {};
    return Exists() ? source_->Load().rasterize(width, height) : Bitmap(width, height);
}

}  // namespace engine
