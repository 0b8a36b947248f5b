#include "engine/render/text/PangoSetup.h"

#include <algorithm>

#include <pango/pango.h>

namespace engine {
namespace {

/// Wider than any screen, and well inside Pango's fixed-point range.
constexpr float kWidestLine = 100'000;
constexpr const char* kDigits = "0123456789";
constexpr const char* kSpaces = " \t\n";
/// The fewest characters, its closing mark included, that the last line of a Japanese or Chinese paragraph
/// holds.
constexpr int kShortestLastLine = 4;

/// The same Han character is drawn differently in each of these languages.
std::string FontFamilies(const TextStyle& style) {
    const std::string& language = TextLanguage();
    const char* region = language.starts_with("zh") ? "SC" : language.starts_with("ko") ? "KR" : "JP";
    return std::string(style.display ? "Inter Display," : "") + "Inter,Noto Sans CJK " + region;
}

void Insert(PangoAttrList* list, PangoAttribute* attribute, std::size_t begin, std::size_t end) {
    attribute->start_index = static_cast<guint>(begin);
    attribute->end_index = static_cast<guint>(end);
    pango_attr_list_insert(list, attribute);
}

/// Only the digits: the typeface's tabular forms would widen hyphens and spaces too.
void AddTabularFigures(PangoAttrList* list, const std::string& text) {
    for (auto begin = text.find_first_of(kDigits); begin != std::string::npos;) {
        const auto end = std::min(text.find_first_not_of(kDigits, begin), text.size());
        Insert(list, pango_attr_font_features_new("tnum"), begin, end);
        begin = text.find_first_of(kDigits, end);
    }
}

void AddSpan(PangoAttrList* list, const RichText::Span& span, const TextStyle& style) {
    const auto add = [&](PangoAttribute* attribute) { Insert(list, attribute, span.begin, span.end); };
    if (span.size != style.size) add(pango_attr_size_new_absolute(pango_units_from_double(span.size)));
    if (span.weight != style.weight) add(pango_attr_weight_new(static_cast<PangoWeight>(span.weight)));
    if (span.sprite) {
        const PangoRectangle room{0, 0, pango_units_from_double(span.size * kInlineSpriteAdvance), 0};
        add(pango_attr_shape_new(&room, &room));
    }
}

void KeepTogether(PangoAttrList* list, std::size_t begin, std::size_t end) {
    Insert(list, pango_attr_allow_breaks_new(FALSE), begin, end);
}

/// Korean sets its words apart with spaces and breaks lines only there, where Pango would break between
/// any two syllables.
void KeepWordsWhole(PangoAttrList* list, const std::string& text) {
    for (auto begin = text.find_first_not_of(kSpaces); begin != std::string::npos;) {
        const auto end = std::min(text.find_first_of(kSpaces, begin), text.size());
        KeepTogether(list, begin, end);
        begin = text.find_first_not_of(kSpaces, end);
    }
}

/// Japanese and Chinese break between any two characters, which can leave a paragraph's last word and its
/// full stop alone on a line of their own.
void KeepParagraphEndsTogether(PangoAttrList* list, const std::string& text) {
    for (std::size_t end = 0; end <= text.size(); ++end) {
        if (end != text.size() && text[end] != '\n') continue;
        const char* last = text.c_str() + end;
        for (int i = 0; i < kShortestLastLine && last > text.c_str() && last[-1] != '\n'; ++i)
            last = g_utf8_prev_char(last);
        if (last != text.c_str() + end) KeepTogether(list, last - text.c_str(), end);
    }
}

/// Whether a line must be broken where it may not, as a word wider than the whole line is.
bool IsTooWide(PangoLayout* layout) {
    PangoRectangle logical;
    pango_layout_get_extents(layout, nullptr, &logical);
    return logical.width > pango_layout_get_width(layout);
}

void SetAttributes(PangoLayout* layout, const RichText& text, const TextStyle& style, bool keepsWords) {
    PangoAttrList* list = pango_attr_list_new();
    pango_attr_list_insert(list, pango_attr_language_new(pango_language_from_string(TextLanguage().c_str())));
    // Without ligatures the caret can stand between any two letters.
    pango_attr_list_insert(list, pango_attr_font_features_new("liga=0,calt=0"));
    if (style.capitals)
        pango_attr_list_insert(list, pango_attr_text_transform_new(PANGO_TEXT_TRANSFORM_UPPERCASE));
    if (style.tracking != 0) {
        pango_attr_list_insert(list, pango_attr_letter_spacing_new(pango_units_from_double(style.tracking)));
    }
    if (style.tabularFigures) AddTabularFigures(list, text.text);
    for (const RichText::Span& span : text.spans) AddSpan(list, span, style);
    const std::string& language = TextLanguage();
    if (keepsWords && language.starts_with("ko")) KeepWordsWhole(list, text.text);
    if (keepsWords && (language.starts_with("ja") || language.starts_with("zh")))
        KeepParagraphEndsTogether(list, text.text);
    pango_layout_set_attributes(layout, list);
    pango_attr_list_unref(list);
}

void SetFont(PangoLayout* layout, const TextStyle& style) {
    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family(font, FontFamilies(style).c_str());
    pango_font_description_set_weight(font, static_cast<PangoWeight>(style.weight));
    pango_font_description_set_absolute_size(font, pango_units_from_double(style.size));
    pango_layout_set_font_description(layout, font);
    pango_font_description_free(font);
}

void SetWidth(PangoLayout* layout, const TextStyle& style, float maxWidth) {
    pango_layout_set_width(layout, pango_units_from_double(std::max(maxWidth, 1.0f)));
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    const int lineLimit = style.wrap ? style.maxLines : 1;
    if (lineLimit <= 0) return;
    pango_layout_set_ellipsize(layout, PANGO_ELLIPSIZE_END);
    pango_layout_set_height(layout, -lineLimit);
}

}  // namespace

PangoLayout* SetUpPango(const RichText& text, const TextStyle& style, float maxWidth) {
    PangoLayout* layout = fonts::BlankLayout();
    pango_layout_set_text(layout, text.text.c_str(), static_cast<int>(text.text.size()));
    SetFont(layout, style);
    const bool wraps = style.wrap && maxWidth < kWidestLine;
    SetAttributes(layout, text, style, wraps);
    if (maxWidth < kWidestLine) SetWidth(layout, style, maxWidth);
    if (wraps && IsTooWide(layout)) SetAttributes(layout, text, style, false);
    return layout;
}

}  // namespace engine
