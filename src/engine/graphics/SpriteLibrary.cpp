/*
 * Reads the index of each baked folder into a map by sprite name, and parses a line only when Find
 * first asks for it. The parsed sprite stays in its entry, so later calls share one source and
 * their sprites compare equal. PartsOf relies on the map's alphabetical order to find a sheet's
 * parts.
 */
#include "engine/graphics/SpriteLibrary.h"

#include <algorithm>
#include <fstream>

#include "engine/scene/World.h"

namespace keepward {

SpriteLibrary::SpriteLibrary() {
  for (const std::filesystem::path& baked : World::Current().GetPlatform().bakedDirs) {
    folders.push_back(baked / "art");
    std::ifstream index(folders.back() / BakedSprite::kIndexFile);
    for (std::string line; std::getline(index, line);) {
      // A name that comes again in a later folder replaces the earlier entry, so the order of
      // bakedDirs decides which picture wins.
      entries[std::string(BakedSprite::NameInLine(line))] = {line, folders.size() - 1};
    }
  }
}

Sprite SpriteLibrary::Find(std::string_view name) {
  const auto found = entries.find(name);
  if (found == entries.end()) return {};
  Entry& entry = found->second;
  if (!entry.sprite) {
    entry.sprite = Sprite(std::make_shared<SpriteSource>(
        SpriteSource{BakedSprite::FromLine(entry.line), folders[entry.folder]}));
  }
  return entry.sprite;
}

std::vector<Sprite> SpriteLibrary::PartsOf(std::string_view sheet) {
  std::vector<Sprite> parts;
  const Sprite whole = Find(sheet);
  if (!whole) return parts;
  // The slash keeps out names that merely start alike: for "tower", "tower/base" qualifies and
  // "tower2" does not. Names with the prefix lie side by side in the map, so the walk ends at the
  // first one without it.
  const std::string prefix = std::string(sheet) + '/';
  for (auto entry = entries.lower_bound(prefix);
       entry != entries.end() && entry->first.starts_with(prefix); ++entry) {
    const Sprite part = Find(entry->first);
    const SpriteSource& source = *part.Source();
    // A picture with a file of its own may also lie under this prefix; only what shares the
    // sheet's file and folder is a part.
    if (source.baked.file == whole.Source()->baked.file &&
        source.folder == whole.Source()->folder) {
      parts.push_back(part);
    }
  }
  // A sheet's parts are baked one after the other into its file.
  std::ranges::sort(parts, {},
                    [](const Sprite& part) { return part.Source()->baked.levels.front().offset; });
  return parts;
}

std::vector<std::string> SpriteLibrary::Names() const {
  std::vector<std::string> names;
  for (const auto& [name, entry] : entries) names.push_back(name);
  return names;
}

}  // namespace keepward
