#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/graphics/Bitmap.h"

namespace keepward {

/// A rectangle in a drawing's own units, with y down.
struct SvgBox {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;
};

/// What the artist wrote on the root of a drawing, or on one of its `data-sprite` groups.
struct SvgElement {
  std::string id;  ///< Empty for the root.
  long line = 0;
  std::optional<std::array<double, 2>> pivot;
  std::array<double, 4> border{};  ///< Left, top, right, bottom.
};

/// One SVG file, ready to be rasterised whole or a group at a time. Its errors name file and line.
class SvgDrawing {
 public:
  explicit SvgDrawing(const std::filesystem::path& file);
  ~SvgDrawing();

  const SvgBox& ViewBox() const { return viewBox; }
  const SvgElement& Root() const { return root; }
  const std::vector<SvgElement>& Parts() const { return parts; }

  /// Rasterises `area` of an element so that it fills the given size exactly.
  Bitmap Render(const SvgElement& element, const SvgBox& area, int width, int height) const;
  /// The whole units that a part paints on. Throws if it paints nothing.
  SvgBox InkOf(const SvgElement& part) const;

 private:
  struct Handles;

  std::filesystem::path file;
  SvgBox viewBox;
  SvgElement root;
  std::vector<SvgElement> parts;
  std::unique_ptr<Handles> handles;
};

}  // namespace keepward
