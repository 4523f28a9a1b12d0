#pragma once

#include <memory>
#include <unordered_map>

#include "engine/scene/System.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/GlyphAtlas.h"

namespace keepward {

/// The world's fonts, with a memory of the texts lately shaped and the glyphs lately painted.
class Typesetter final : public System {
 public:
  std::shared_ptr<const ShapedText> Shape(const ShapingRequest& request);
  /// How often a text really had to be shaped.
  int ShapingCount() const { return shapingCount; }

  GlyphAtlas& Atlas() { return atlas; }

 private:
  /// Hashes a shaping request by all it asks for.
  struct RequestHash {
    std::size_t operator()(const ShapingRequest& request) const;
  };
  using Generation =
      std::unordered_map<ShapingRequest, std::shared_ptr<const ShapedText>, RequestHash>;

  FontLibrary fonts;
  GlyphAtlas atlas{fonts};
  // When `recent` is full it replaces `older`, which forgets whatever was not asked for again.
  Generation recent;
  Generation older;
  int shapingCount = 0;
};

}  // namespace keepward
