#pragma once

#include <map>

#include "engine/graphics/Sprite.h"
#include "engine/scene/System.h"

namespace keepward {

/// The names and measures of all baked sprites. It reads the baked folders' indexes and no pixels.
class SpriteLibrary final : public System {
 public:
  SpriteLibrary();

  Sprite Find(std::string_view name);
  std::vector<Sprite> PartsOf(std::string_view sheet);
  /// In alphabetical order.
  std::vector<std::string> Names() const;

 private:
  /// A line of an index, parsed when the sprite is first asked for.
  struct Entry {
    std::string line;
    std::size_t folder = 0;
    Sprite sprite;
  };

  std::vector<std::filesystem::path> folders;
  std::map<std::string, Entry, std::less<>> entries;
};

}  // namespace keepward
