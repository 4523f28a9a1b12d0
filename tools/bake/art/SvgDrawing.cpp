/*
 * Parses an SVG file with libxml, reads sprite data from its attributes, and rasterises the sheet
 * or one part of it through librsvg and cairo. The constructor loads the tree into librsvg as it
 * stands, and a second time if it has parts, after `CollectParts` has revealed them. `Render`
 * chooses between the two copies by whether the element has an id, and `InkOf` uses `Render` to
 * find where a part leaves paint. Faults in a drawing are thrown with its file and line.
 */
#include "SvgDrawing.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>
#include <libxml/parser.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>
#include <utility>

namespace keepward {
namespace {

namespace fs = std::filesystem;

/// Lets a `unique_ptr` hand a library's object back to that library's own release call.
template <auto Free>
struct Freer {
  void operator()(auto* pointer) const { Free(pointer); }
};
// A `unique_ptr` does not call its deleter on null, so the result of a failed call can be wrapped
// before it is tested.
template <class T, auto Free>
using Owned = std::unique_ptr<T, Freer<Free>>;
using Handle = Owned<RsvgHandle, g_object_unref>;

/// How far a part may reach over the edge of its sheet.
constexpr double kOverhang = 64;

[[noreturn]] void Fail(const fs::path& file, long line, std::string_view message) {
  throw std::runtime_error(fmt::format("{}:{}: {}", file.string(), line, message));
}

const xmlChar* Xml(const char* text) { return reinterpret_cast<const xmlChar*>(text); }

// An absent attribute gives no value, while an empty one gives an empty string. The text is copied
// because libxml's own must be released with `xmlFree`.
std::optional<std::string> Attribute(xmlNode* node, const char* name) {
  xmlChar* value = xmlGetProp(node, Xml(name));
  if (value == nullptr) return std::nullopt;
  std::string text = reinterpret_cast<const char*>(value);
  xmlFree(value);
  return text;
}

template <std::size_t Count>
std::optional<std::array<double, Count>> Numbers(const fs::path& file, xmlNode* node,
                                                 const char* name) {
  std::optional<std::string> text = Attribute(node, name);
  if (!text) return std::nullopt;
  std::ranges::replace(*text, ',', ' ');
  std::istringstream in(*text);
  std::array<double, Count> numbers{};
  for (double& number : numbers) in >> number;
  // Too few numbers leave the stream failed, and anything after the last one is read into `rest`:
  // "1 2 3" fails where two are needed. Reaching the end of the text right after the last number
  // is no failure.
  if (std::string rest; !in || in >> rest) {
    Fail(file, xmlGetLineNo(node), fmt::format("{} needs {} numbers", name, Count));
  }
  return numbers;
}

// The id stays empty here. `CollectParts` fills it in for parts, and `Render` takes an element
// without one for the whole sheet.
SvgElement ReadElement(const fs::path& file, xmlNode* node) {
  SvgElement element;
  element.line = xmlGetLineNo(node);
  element.pivot = Numbers<2>(file, node, "data-pivot");
  element.border = Numbers<4>(file, node, "data-border").value_or(element.border);
  return element;
}

/// Also reveals each part: a sheet hides its alternatives (a second weapon, closed eyes) so that
/// the assembled figure looks right, yet they are sprites all the same.
void CollectParts(const fs::path& file, xmlNode* parent, bool insidePart,
                  std::vector<SvgElement>& parts) {
  for (xmlNode* node = xmlFirstElementChild(parent); node != nullptr;
       node = xmlNextElementSibling(node)) {
    // Only the presence of the attribute counts, not its value.
    const bool isPart = Attribute(node, "data-sprite").has_value();
    const std::size_t before = parts.size();
    if (isPart) {
      SvgElement part = ReadElement(file, node);
      part.id = Attribute(node, "id").value_or("");
      if (part.id.empty()) Fail(file, part.line, "a data-sprite group needs an id");
      if (insidePart) Fail(file, part.line, "a data-sprite group cannot lie inside another");
      if (std::ranges::count(parts, part.id, &SvgElement::id) > 0) {
        Fail(file, part.line, fmt::format("the id '{}' is used twice", part.id));
      }
      parts.push_back(std::move(part));
    }
    CollectParts(file, node, insidePart || isPart, parts);
    // The list has grown if this node is a part or holds one at any depth, so hidden ancestors are
    // revealed along with the part. Hidden groups without a part, even those inside a part, stay
    // hidden.
    if (parts.size() > before) xmlUnsetProp(node, Xml("display"));
  }
}

/// The drawing library quietly leaves out a reference to a file outside this file's folder, so
/// such a part would go missing from the sprite without a word.
void CheckReferences(const fs::path& file, xmlNode* parent) {
  for (xmlNode* node = xmlFirstElementChild(parent); node != nullptr;
       node = xmlNextElementSibling(node)) {
    // This lookup disregards namespaces, so it finds `xlink:href` as well.
    const std::optional<std::string> href = Attribute(node, "href");
    if (href && (href->starts_with("../") || href->starts_with('/'))) {
      Fail(file, xmlGetLineNo(node),
           fmt::format("'{}' lies outside this folder and would not be drawn", *href));
    }
    CheckReferences(file, node);
  }
}

Owned<xmlDoc, xmlFreeDoc> ReadXml(const fs::path& file) {
  const Owned<xmlParserCtxt, xmlFreeParserCtxt> parser(xmlNewParserCtxt());
  Owned<xmlDoc, xmlFreeDoc> document(
      xmlCtxtReadFile(parser.get(), file.c_str(), nullptr,
                      XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING));
  if (!document) {
    // The error is read from this parser's own context, so drawings parsed on other threads cannot
    // mix theirs in.
    const xmlError* error = xmlCtxtGetLastError(parser.get());
    if (error == nullptr || error->message == nullptr) Fail(file, 1, "cannot be read");
    const std::string_view message = error->message;
    // Only the first line is kept, since libxml ends its messages with a newline.
    Fail(file, error->line, message.substr(0, message.find('\n')));
  }
  return document;
}

// Takes over the error and releases it, even when `Fail` throws. Null means that the call
// succeeded.
void FailOn(GError* error, const fs::path& file, long line) {
  const Owned<GError, g_error_free> owned(error);
  if (owned) Fail(file, line, owned->message);
}

Handle Load(const fs::path& file, xmlDoc* document) {
  xmlChar* text = nullptr;
  int length = 0;
  xmlDocDumpMemory(document, &text, &length);
  // The stream takes over the dumped text and releases it with `xmlFree`.
  const Owned<GInputStream, g_object_unref> stream(
      g_memory_input_stream_new_from_data(text, length, xmlFree));
  // A stream has no path of its own, so the file is named as the base from which relative
  // references are resolved.
  const Owned<GFile, g_object_unref> base(g_file_new_for_path(file.c_str()));
  GError* error = nullptr;
  Handle handle(rsvg_handle_new_from_stream_sync(stream.get(), base.get(), RSVG_HANDLE_FLAGS_NONE,
                                                 nullptr, &error));
  FailOn(error, file, 1);
  return handle;
}

}  // namespace

/// The drawing as its file has it, and a copy in which no group that holds a part is hidden, from
/// which the parts are drawn one at a time.
struct SvgDrawing::Handles {
  Handle asDrawn;
  Handle everyPartShown;
};

SvgDrawing::SvgDrawing(const fs::path& file) : file(file), handles(std::make_unique<Handles>()) {
  const auto document = ReadXml(file);
  xmlNode* svg = xmlDocGetRootElement(document.get());
  root = ReadElement(file, svg);
  const auto box = Numbers<4>(file, svg, "viewBox");
  if (!box || (*box)[2] <= 0 || (*box)[3] <= 0) Fail(file, root.line, "the root needs a viewBox");
  viewBox = {(*box)[0], (*box)[1], (*box)[2], (*box)[3]};

  // The viewBox alone gives a sprite its size.
  xmlUnsetProp(svg, Xml("width"));
  xmlUnsetProp(svg, Xml("height"));
  CheckReferences(file, svg);
  // This copy has to be loaded before `CollectParts` changes the tree. Without parts the second
  // handle stays null, and `Render` turns to it only for an element with an id.
  handles->asDrawn = Load(file, document.get());
  CollectParts(file, svg, false, parts);
  if (!parts.empty()) handles->everyPartShown = Load(file, document.get());
}

// `Handles` is complete only in this file, and destroying the `unique_ptr` needs the complete
// type.
SvgDrawing::~SvgDrawing() = default;

Bitmap SvgDrawing::Render(const SvgElement& element, const SvgBox& area, int width,
                          int height) const {
  Bitmap bitmap(width, height);
  {
    // Cairo paints straight into the bitmap's memory. The block ends the context and the surface
    // before the pixels are touched below.
    const Owned<cairo_surface_t, cairo_surface_destroy> surface(
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bitmap.Data()),
                                            CAIRO_FORMAT_ARGB32, width, height, width * 4));
    const Owned<cairo_t, cairo_destroy> cairo(cairo_create(surface.get()));
    // Cairo applies the later call first, so a point is shifted and then scaled. With `area.x` at
    // -64 and a scale of 4, x = -60 lands on pixel 16.
    cairo_scale(cairo.get(), width / area.width, height / area.height);
    cairo_translate(cairo.get(), -area.x, -area.y);
    // The viewport is the full viewBox whatever the area, so a part keeps the size and place it
    // has on the sheet.
    const RsvgRectangle viewport{viewBox.x, viewBox.y, viewBox.width, viewBox.height};
    GError* error = nullptr;
    if (element.id.empty()) {
      rsvg_handle_render_document(handles->asDrawn.get(), cairo.get(), &viewport, &error);
    } else {
      rsvg_handle_render_layer(handles->everyPartShown.get(), cairo.get(),
                               ("#" + element.id).c_str(), &viewport, &error);
    }
    FailOn(error, file, element.line);
  }
  // Cairo keeps blue first.
  std::for_each_n(bitmap.Data(), width * height, [](Pixel& pixel) { std::swap(pixel.r, pixel.b); });
  return bitmap;
}

SvgBox SvgDrawing::InkOf(const SvgElement& part) const {
  // Looking at pixels, unlike asking for the geometry, also finds blurs and mitres.
  const SvgBox area{std::floor(viewBox.x) - kOverhang, std::floor(viewBox.y) - kOverhang,
                    std::ceil(viewBox.width) + 2 * kOverhang,
                    std::ceil(viewBox.height) + 2 * kOverhang};
  // The area has whole sides, so one pixel covers one unit. A viewBox of 0 0 100 50 is probed from
  // (-64, -64) at 228 x 178.
  const Bitmap probe =
      Render(part, area, static_cast<int>(area.width), static_cast<int>(area.height));
  int left = probe.Width();
  int top = probe.Height();
  int right = 0;
  int bottom = 0;
  for (int y = 0; y < probe.Height(); ++y) {
    for (int x = 0; x < probe.Width(); ++x) {
      // Even the faintest paint counts, so soft edges are not cut off.
      if (probe.At(x, y).a == 0) continue;
      left = std::min(left, x);
      top = std::min(top, y);
      // `right` and `bottom` lie one past the last painted pixel. Paint in columns 70 to 89 gives
      // 70 and 90, hence a width of 20 and, from an area at -64, an x of 6.
      right = std::max(right, x + 1);
      bottom = y + 1;
    }
  }
  // A painted pixel makes `right` at least 1, so 0 means that nothing was found.
  if (right == 0) Fail(file, part.line, fmt::format("the group '{}' paints nothing", part.id));
  return {area.x + left, area.y + top, static_cast<double>(right - left),
          static_cast<double>(bottom - top)};
}

}  // namespace keepward
