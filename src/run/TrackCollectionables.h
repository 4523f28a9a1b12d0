#pragma once

#include <boost/describe/enum.hpp>

#include "engine/math/OrderedMap.h"
#include "engine/scene/Component.h"

namespace keepward {

/// The categories of the collection book.
BOOST_DEFINE_ENUM_CLASS(CollectionablesType, Weapons, Traits, TraitRarities, Skills, SkillUpgrades,
                        Relics, Enemies)

/// The memory of the items that the player has met, in any run.
/// TODO: read and write it in the preferences, and announce what is new.
class TrackCollectionables final : public Component {
 public:
  static inline Ref<TrackCollectionables> Instance;

  void MarkAsSeen(CollectionablesType type, const std::string& itemId) {
    if (!HasSeen(type, itemId)) seenDisplayables[type].push_back(itemId);
  }
  bool HasSeen(CollectionablesType type, const std::string& itemId) const {
    const auto seen = seenDisplayables.find(type);
    return seen != seenDisplayables.end() && std::ranges::count(seen->second, itemId) > 0;
  }

 private:
  void Awake() override { Instance = this; }

  OrderedMap<CollectionablesType, std::vector<std::string>> seenDisplayables;
};

}  // namespace keepward
