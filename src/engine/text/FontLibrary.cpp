#include "engine/text/FontLibrary.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <mutex>

#include "engine/text/RichText.h"

namespace keepward {
namespace {

// Every text is shaped unhinted at this one size and scaled afterwards.
constexpr int kShapingPixels = 64;
constexpr float kUnitsPerEm = kShapingPixels * PANGO_SCALE;

// Ligatures are off so that letters can be revealed and bent one by one; numerals are of one
// height and width so that counters do not wobble.
constexpr const char* kFeatures = "liga=0,clig=0,lnum=1,tnum=1";

// A step heavier than in print, to hold their own beside the art's outlines.
constexpr PangoWeight kPlainWeight = PANGO_WEIGHT_MEDIUM;
constexpr PangoWeight kBoldWeight = PANGO_WEIGHT_ULTRABOLD;

// Lines have a height of our own, whatever font a glyph came from, with capitals in the middle.
constexpr float kCapitalHeight = 0.7f;
constexpr float kLineHeight = 1.2f;
constexpr float kIdeographLineHeight = 1.3f;
constexpr float kThaiLineHeight = 1.45f;  // Leaves room for stacked marks.

/// Deletes a library object through the library's own release function, for `std::unique_ptr`.
template <auto Release>
struct Releaser {
  template <class T>
  void operator()(T* pointer) const {
    Release(pointer);
  }
};
template <class T, auto Release = g_object_unref>
using Owned = std::unique_ptr<T, Releaser<Release>>;

float ToEms(int units) { return static_cast<float>(units) / kUnitsPerEm; }

// The title's families hold the body's.
constexpr const char* kTitleFamilies = "Vollkorn,Lato,WenQuanYi Micro Hei,Loma";
constexpr const char* kBodyFamilies = "Lato,WenQuanYi Micro Hei,Loma";

const char* Families(Typeface typeface) {
  return typeface == Typeface::Title ? kTitleFamilies : kBodyFamilies;
}

/// The characters of every installed font of the title's and the body's families together.
const FcCharSet& Coverage() {
  static FcCharSet* const coverage = [] {
    FcCharSet* all = FcCharSetCreate();
    const Owned<FcObjectSet, FcObjectSetDestroy> wanted(FcObjectSetBuild(FC_CHARSET, nullptr));
    const std::string families = kTitleFamilies;
    for (std::size_t begin = 0; begin < families.size();) {
      const std::size_t end = std::min(families.find(',', begin), families.size());
      const std::string family = families.substr(begin, end - begin);
      begin = end + 1;
      // Listing, unlike matching, never puts some other font in place of a family that is missing.
      const Owned<FcPattern, FcPatternDestroy> pattern(FcPatternCreate());
      FcPatternAddString(pattern.get(), FC_FAMILY,
                         reinterpret_cast<const FcChar8*>(family.c_str()));
      const Owned<FcFontSet, FcFontSetDestroy> fonts(
          FcFontList(nullptr, pattern.get(), wanted.get()));
      for (int i = 0; fonts && i < fonts->nfont; ++i) {
        FcCharSet* characters = nullptr;
        if (FcPatternGetCharSet(fonts->fonts[i], FC_CHARSET, 0, &characters) == FcResultMatch) {
          FcCharSetMerge(all, characters, nullptr);
        }
      }
    }
    return all;
  }();
  return *coverage;
}

bool IsThai(gunichar character) { return g_unichar_get_script(character) == G_UNICODE_SCRIPT_THAI; }

float LineHeightFor(const std::string& text) {
  float height = kLineHeight;
  for (const char* at = text.c_str(); *at != '\0'; at = g_utf8_next_char(at)) {
    const gunichar character = g_utf8_get_char(at);
    if (IsThai(character)) return kThaiLineHeight;
    if (g_unichar_iswide(character)) height = kIdeographLineHeight;
  }
  return height;
}

// Thai is broken between words by a dictionary, which knows no loanwords: it cuts "critical" into
// syllables of a letter or two, and a line could begin with the last of them. A piece that short,
// a syllable or a little word such as "to" or "will", stays with the Thai on both sides of it.
constexpr int kShortestThaiWord = 3;

void KeepThaiSyllablesTogether(PangoAttrList* attributes, const std::string& plain) {
  const int length = static_cast<int>(g_utf8_strlen(plain.c_str(), -1));
  std::vector<PangoLogAttr> breaks(static_cast<std::size_t>(length) + 1);
  pango_get_log_attrs(plain.c_str(), static_cast<int>(plain.size()), -1,
                      pango_language_from_string("th"), breaks.data(), length + 1);
  std::vector<const char*> at;  // The start of each character, and the end.
  for (const char* p = plain.c_str(); *p != '\0'; p = g_utf8_next_char(p)) at.push_back(p);
  at.push_back(plain.c_str() + plain.size());

  std::vector<int> starts;  // Of the pieces between two breaks.
  for (int i = 0; i <= length; ++i) {
    if (i == 0 || i == length || breaks[static_cast<std::size_t>(i)].is_line_break) {
      starts.push_back(i);
    }
  }
  for (std::size_t k = 1; k + 1 < starts.size(); ++k) {
    const int i = starts[k];
    const auto idx = static_cast<std::size_t>(i);
    if (!IsThai(g_utf8_get_char(at[idx - 1])) || !IsThai(g_utf8_get_char(at[idx]))) continue;
    if (i - starts[k - 1] >= kShortestThaiWord && starts[k + 1] - i >= kShortestThaiWord) continue;
    PangoAttribute* joined = pango_attr_allow_breaks_new(FALSE);
    joined->start_index = static_cast<guint>(at[idx - 1] - plain.c_str());
    joined->end_index = static_cast<guint>(at[idx + 1] - plain.c_str());
    pango_attr_list_insert(attributes, joined);
  }
}

bool IsHangul(gunichar character) {
  return (character >= 0xAC00 && character <= 0xD7A3) ||  // syllables
         (character >= 0x1100 && character <= 0x11FF) ||  // jamo
         (character >= 0x3130 && character <= 0x318F);    // compatibility jamo
}

// Korean is wrapped between its words, at the spaces, as its readers expect, and not between any
// two syllables as the line-breaking rules would allow. A word that might not fit on a line of
// `wrapWidth` ems (a syllable takes about one) may still break anywhere.
void KeepKoreanWordsWhole(PangoAttrList* attributes, const std::string& plain, float wrapWidth) {
  const char* const begin = plain.c_str();
  const char* word = nullptr;
  bool korean = false;
  float width = 0;
  const auto close = [&](const char* end) {
    if (word && korean && width <= wrapWidth) {
      PangoAttribute* whole = pango_attr_allow_breaks_new(FALSE);
      whole->start_index = static_cast<guint>(word - begin);
      whole->end_index = static_cast<guint>(end - begin);
      pango_attr_list_insert(attributes, whole);
    }
    word = nullptr;
    korean = false;
    width = 0;
  };
  for (const char* at = begin; *at != '\0'; at = g_utf8_next_char(at)) {
    const gunichar character = g_utf8_get_char(at);
    if (g_unichar_isspace(character)) {
      close(at);
      continue;
    }
    if (!word) word = at;
    korean = korean || IsHangul(character);
    width += g_unichar_iswide(character) ? 1.f : 0.7f;
  }
  close(begin + plain.size());
}

void SetFont(PangoLayout* layout, const ShapingRequest& request, const RichText& text) {
  const Owned<PangoFontDescription, pango_font_description_free> font(pango_font_description_new());
  pango_font_description_set_family(font.get(), Families(request.typeface));
  pango_font_description_set_absolute_size(font.get(), kUnitsPerEm);
  pango_font_description_set_weight(font.get(), request.bold ? kBoldWeight : kPlainWeight);
  pango_layout_set_font_description(layout, font.get());

  const Owned<PangoAttrList, pango_attr_list_unref> attributes(pango_attr_list_new());
  pango_attr_list_insert(attributes.get(), pango_attr_font_features_new(kFeatures));
  for (std::size_t i = 0; i < text.runs.size(); ++i) {
    if (!text.runs[i].bold) continue;
    PangoAttribute* bold = pango_attr_weight_new(kBoldWeight);
    bold->start_index = static_cast<guint>(text.runs[i].begin);
    if (i + 1 < text.runs.size()) bold->end_index = static_cast<guint>(text.runs[i + 1].begin);
    pango_attr_list_insert(attributes.get(), bold);
  }
  if (LineHeightFor(text.plain) == kThaiLineHeight) {
    KeepThaiSyllablesTogether(attributes.get(), text.plain);
  }
  if (request.wrapWidth) KeepKoreanWordsWhole(attributes.get(), text.plain, *request.wrapWidth);
  pango_layout_set_attributes(layout, attributes.get());
}

/// For each byte of `text`, and for its end, the number of the character that it belongs to.
std::vector<int> NumberCharacters(const std::string& text) {
  std::vector<int> numbers;
  int number = -1;
  for (const char byte : text) {
    const bool continues = (byte & 0xC0) == 0x80;
    numbers.push_back(continues ? number : ++number);
  }
  numbers.push_back(number + 1);
  return numbers;
}

}  // namespace

/// The font library's state: the fonts met so far, numbered in the order met, and what shapes
/// and paints with them.
struct FontLibrary::Fonts {
  std::uint32_t NumberOf(PangoFont* font) {
    auto found = std::ranges::find(used, font, &Owned<PangoFont>::get);
    if (found == used.end()) found = used.emplace(found, PANGO_FONT(g_object_ref(font)));
    return static_cast<std::uint32_t>(found - used.begin());
  }

  /// Adds the glyphs of `line` to `shaped` as its next line.
  void AddLine(const PangoLayoutLine& line, const RichText& text,
               const std::vector<int>& characterAt, ShapedText& shaped) {
    int pen = 0;
    for (const GSList* link = line.runs; link != nullptr; link = link->next) {
      const auto& run = *static_cast<const PangoGlyphItem*>(link->data);
      PangoFont* font = run.item->analysis.font;
      for (int i = 0; font != nullptr && i < run.glyphs->num_glyphs; ++i) {
        const PangoGlyphInfo& info = run.glyphs->glyphs[i];
        const int x = pen + info.geometry.x_offset;
        pen += info.geometry.width;
        if (info.glyph == PANGO_GLYPH_EMPTY) continue;

        // Glyph 0 is a font's own picture for a character that it lacks.
        const PangoGlyph index = (info.glyph & PANGO_GLYPH_UNKNOWN_FLAG) != 0 ? 0 : info.glyph;
        PangoRectangle ink;
        pango_font_get_glyph_extents(font, index, &ink, nullptr);
        if (ink.width == 0 || ink.height == 0) continue;

        const auto offset = static_cast<std::size_t>(run.item->offset) +
                            static_cast<std::size_t>(run.glyphs->log_clusters[i]);
        shaped.glyphs.push_back({.id = {NumberOf(font), index},
                                 .x = ToEms(x),
                                 .y = -ToEms(info.geometry.y_offset),
                                 .inkLeft = ToEms(ink.x),
                                 .inkBottom = -ToEms(ink.y + ink.height),
                                 .inkWidth = ToEms(ink.width),
                                 .inkHeight = ToEms(ink.height),
                                 .line = static_cast<int>(shaped.lineWidths.size()),
                                 .character = characterAt[offset],
                                 .rgba = text.RunAt(offset).rgba});
      }
    }
    shaped.lineWidths.push_back(ToEms(pen));
    shaped.width = std::max(shaped.width, ToEms(pen));
  }

  Owned<PangoContext> context{pango_font_map_create_context(pango_cairo_font_map_get_default())};
  std::vector<Owned<PangoFont>> used;
};

FontLibrary::FontLibrary() : fonts(std::make_unique<Fonts>()) {
  // Nothing of the player's desktop, neither its hinting nor its language, may change a layout.
  const Owned<cairo_font_options_t, cairo_font_options_destroy> options(
      cairo_font_options_create());
  cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
  pango_cairo_context_set_font_options(fonts->context.get(), options.get());
  pango_context_set_round_glyph_positions(fonts->context.get(), FALSE);
  pango_context_set_language(fonts->context.get(), pango_language_from_string("en"));
}

FontLibrary::~FontLibrary() = default;

std::vector<char32_t> FontLibrary::Uncovered(std::string_view text) {
  static std::mutex reading;
  const std::scoped_lock lock(reading);
  const Owned<gchar, g_free> valid(
      g_utf8_make_valid(text.data(), static_cast<gssize>(text.size())));
  std::vector<char32_t> lacking;
  for (const char* at = valid.get(); *at != '\0'; at = g_utf8_next_char(at)) {
    const gunichar character = g_utf8_get_char(at);
    // Nothing is drawn for these, so no font needs them.
    if (g_unichar_isspace(character) || g_unichar_iscntrl(character) ||
        g_unichar_type(character) == G_UNICODE_FORMAT) {
      continue;
    }
    if (!FcCharSetHasChar(&Coverage(), character) && !std::ranges::count(lacking, character)) {
      lacking.push_back(character);
    }
  }
  return lacking;
}

ShapedText FontLibrary::Shape(const ShapingRequest& request) {
  const Owned<gchar, g_free> valid(
      g_utf8_make_valid(request.markup.data(), static_cast<gssize>(request.markup.size())));
  const RichText text = RichText::Parse(valid.get());
  ShapedText shaped;
  if (text.plain.empty()) return shaped;

  const Owned<PangoLayout> layout(pango_layout_new(fonts->context.get()));
  SetFont(layout.get(), request, text);
  pango_layout_set_text(layout.get(), text.plain.c_str(), -1);
  if (request.wrapWidth) {
    pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
    pango_layout_set_width(layout.get(), static_cast<int>(*request.wrapWidth * kUnitsPerEm));
  }

  const std::vector<int> characterAt = NumberCharacters(text.plain);
  shaped.characterCount = characterAt.back();
  shaped.lineHeight = LineHeightFor(text.plain);
  shaped.baseline = (shaped.lineHeight + kCapitalHeight) / 2;
  const PangoLogAttr* breaks = pango_layout_get_log_attrs_readonly(layout.get(), nullptr);
  for (const GSList* link = pango_layout_get_lines_readonly(layout.get()); link != nullptr;
       link = link->next) {
    const auto& line = *static_cast<const PangoLayoutLine*>(link->data);
    const int first = characterAt[static_cast<std::size_t>(line.start_index)];
    if (!line.is_paragraph_start && !breaks[first].is_line_break) shaped.splitsWord = true;
    fonts->AddLine(line, text, characterAt, shaped);
  }
  return shaped;
}

GlyphBitmap FontLibrary::Paint(const GlyphRequest& request) const {
  cairo_scaled_font_t* font =
      pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(fonts->used.at(request.id.font).get()));
  const cairo_glyph_t glyph{request.id.index, 0, 0};
  cairo_text_extents_t ink;
  cairo_scaled_font_glyph_extents(font, &glyph, 1, &ink);

  const double scale = request.pixelsPerEm / kShapingPixels;
  const double margin = request.outlinePixels + 0.5;
  const auto floor = [](double value) { return static_cast<int>(std::floor(value)); };
  const auto ceil = [](double value) { return static_cast<int>(std::ceil(value)); };
  GlyphBitmap bitmap;
  bitmap.left = floor(ink.x_bearing * scale + request.shiftPixels - margin);
  bitmap.top = ceil(-ink.y_bearing * scale + margin);
  bitmap.width =
      ceil((ink.x_bearing + ink.width) * scale + request.shiftPixels + margin) - bitmap.left;
  bitmap.height = ceil((ink.y_bearing + ink.height) * scale + margin) + bitmap.top;

  const Owned<cairo_surface_t, cairo_surface_destroy> surface(
      cairo_image_surface_create(CAIRO_FORMAT_A8, bitmap.width, bitmap.height));
  const Owned<cairo_t, cairo_destroy> brush(cairo_create(surface.get()));
  cairo_translate(brush.get(), request.shiftPixels - static_cast<float>(bitmap.left), bitmap.top);
  cairo_scale(brush.get(), scale, scale);
  cairo_set_scaled_font(brush.get(), font);
  cairo_glyph_path(brush.get(), &glyph, 1);
  cairo_fill_preserve(brush.get());
  if (request.outlinePixels > 0) {
    cairo_set_line_width(brush.get(), 2 * request.outlinePixels / scale);
    cairo_set_line_join(brush.get(), CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(brush.get());
  }
  cairo_surface_flush(surface.get());

  const unsigned char* row = cairo_image_surface_get_data(surface.get());
  if (row == nullptr) return {};
  for (int y = 0; y < bitmap.height; ++y, row += cairo_image_surface_get_stride(surface.get())) {
    bitmap.coverage.insert(bitmap.coverage.end(), row, row + bitmap.width);
  }
  return bitmap;
}

}  // namespace keepward
