#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/render/image/Bitmap.h"

using PangoFont = struct _PangoFont;
using PangoLayout = struct _PangoLayout;

/// The installed fonts, shared by the whole process. Main thread only.
namespace engine::fonts {

struct GlyphId {
    std::uint16_t face = 0;
    std::uint32_t index = 0;
};

/// A glyph in white, and where its top left corner lies from the pen, y up.
struct GlyphImage {
    Bitmap bitmap;
    int left = 0;
    int top = 0;
};

/// One layout object serves all shaping; it comes back blank. Its metrics are not fitted to pixels, which
/// is what lets a text be shaped once for every scale.
PangoLayout* BlankLayout();
/// The number by which glyphs refer to this font's face.
std::uint16_t FaceOf(PangoFont* font);

/// `shift` moves it right by a fraction of a pixel; `outline` fattens it by that many pixels all round.
GlyphImage RasterizeGlyph(GlyphId glyph, float size, float shift, float outline);

std::optional<GlyphId> FindIcon(const std::string& name);
Bitmap RasterizeIcon(GlyphId icon, int width, int height);

}  // namespace engine::fonts
