#include "engine/render/text/Fonts.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <pango/pangocairo.h>

#include "engine/render/image/Canvas.h"

namespace engine::fonts {
namespace {

constexpr const char* kIconFont = "Material Icons 24px";

/// Lives as long as the process: cached layouts refer to its faces by number.
struct Library {
    Library() {
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(context, options);
        pango_context_set_round_glyph_positions(context, FALSE);
    }

    cairo_font_options_t* options = cairo_font_options_create();
    PangoContext* context = pango_font_map_create_context(pango_cairo_font_map_get_default());
    PangoLayout* layout = pango_layout_new(context);
    std::vector<cairo_font_face_t*> faces;
};

Library& TheLibrary() {
    static auto* library = new Library;
    return *library;
}

/// Makes the glyph's outline the current path, with the pen at the origin.
void TraceGlyph(cairo_t* context, GlyphId glyph, double size) {
    cairo_set_font_face(context, TheLibrary().faces.at(glyph.face));
    cairo_set_font_options(context, TheLibrary().options);
    cairo_set_font_size(context, size);
    const cairo_glyph_t placed{glyph.index, 0, 0};
    cairo_glyph_path(context, &placed, 1);
    cairo_set_source_rgb(context, 1, 1, 1);
}

}  // namespace

PangoLayout* BlankLayout() {
    PangoLayout* layout = TheLibrary().layout;
    pango_layout_set_attributes(layout, nullptr);
    pango_layout_set_width(layout, -1);
    pango_layout_set_height(layout, -1);
    pango_layout_set_ellipsize(layout, PANGO_ELLIPSIZE_NONE);
    return layout;
}

std::uint16_t FaceOf(PangoFont* font) {
    cairo_font_face_t* face = cairo_scaled_font_get_font_face(
        pango_cairo_font_get_scaled_font(reinterpret_cast<PangoCairoFont*>(font)));
    auto& faces = TheLibrary().faces;
    auto known = std::ranges::find(faces, face);
    if (known == faces.end()) known = faces.insert(known, cairo_font_face_reference(face));
    return static_cast<std::uint16_t>(known - faces.begin());
}

GlyphImage RasterizeGlyph(GlyphId glyph, float size, float shift, float outline) {
    const Canvas probe(1, 1);
    TraceGlyph(probe.Context(), glyph, size);
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    cairo_path_extents(probe.Context(), &x0, &y0, &x1, &y1);
    if (x0 >= x1) return {};

    const int left = static_cast<int>(std::floor(x0 + shift - outline));
    const int top = static_cast<int>(std::floor(y0 - outline));
    const Canvas canvas(static_cast<int>(std::ceil(x1 + shift + outline)) - left,
                        static_cast<int>(std::ceil(y1 + outline)) - top);
    cairo_t* context = canvas.Context();
    cairo_translate(context, shift - left, -top);
    TraceGlyph(context, glyph, size);
    cairo_fill_preserve(context);
    if (outline > 0) {
        cairo_set_line_width(context, 2 * outline);
        cairo_set_line_join(context, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(context);
    }
    return {canvas.ToBitmap(), left, -top};
}

/// The icon font turns each icon's name into one glyph, as a ligature.
std::optional<GlyphId> FindIcon(const std::string& name) {
    PangoLayout* layout = BlankLayout();
    PangoFontDescription* font = pango_font_description_from_string(kIconFont);
    pango_layout_set_font_description(layout, font);
    pango_font_description_free(font);
    pango_layout_set_text(layout, name.c_str(), -1);

    const GSList* runs = pango_layout_get_line_readonly(layout, 0)->runs;
    if (name.size() < 2 || !runs || runs->next) return std::nullopt;
    const auto* run = static_cast<const PangoGlyphItem*>(runs->data);
    if (run->glyphs->num_glyphs != 1) return std::nullopt;
    return GlyphId{FaceOf(run->item->analysis.font), run->glyphs->glyphs[0].glyph};
}

/// An icon fills the em square that stands on the baseline.
Bitmap RasterizeIcon(GlyphId icon, int width, int height) {
    const Canvas canvas(width, height);
    cairo_translate(canvas.Context(), 0, height);
    cairo_scale(canvas.Context(), static_cast<double>(width) / height, 1);
    TraceGlyph(canvas.Context(), icon, height);
    cairo_fill(canvas.Context());
    return canvas.ToBitmap();
}

}  // namespace engine::fonts

// NOLINTBEGIN(bugprone-reserved-identifier, readability-identifier-naming)
#if __has_feature(address_sanitizer)
/// Fontconfig links its data by offsets, which the leak checker cannot follow.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}

/// The leak checker guesses where a loaded library's thread-local block lies, and can crash on a wrong guess.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
#endif

#if __has_feature(thread_sanitizer)
/// Pango, the keyring and the software renderer have threads of their own, behind locks that the race checker
/// cannot see. None of our code runs on them.
extern "C" const char* __tsan_default_suppressions() {
    return "called_from_lib:libfontconfig.so\n"
           "called_from_lib:libglib-2.0.so\n"
           "called_from_lib:libpangoft2-1.0.so\n"
           "race:libgio-2.0.so\n"
           "race:libglib-2.0.so\n"
           "race:libgobject-2.0.so\n"
           "race:libsecret-1.so\n"
           "race:swrast_dri.so\n"
           // Pictures are drawn on two threads, and these pass blocks between them by atomics of their own.
           "race:libcairo.so\n"
           "race:libpixman-1.so\n"
           "race:librsvg-2.so\n"
           // It sees GLib's locks taken, but not given back.
           "deadlock:libgobject-2.0.so\n"
           "mutex:libgio-2.0.so\n"
           "mutex:libgobject-2.0.so\n";
}
#endif
// NOLINTEND(bugprone-reserved-identifier, readability-identifier-naming)
