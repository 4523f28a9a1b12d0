#pragma once

#include <string>
#include <vector>

#include "core/contracts/ISaveable.h"
#include "core/types/CollectionablesType.h"
#include "engine/math/OrderedMap.h"
#include "engine/scene/Component.h"

namespace keepward {

/// The memory of the items that the player has met in any run: weapons, traits, skills and relics
/// obtained, enemies killed. It lives in the preferences, and reaches them when the run is saved
/// or its end screen opens; what is met after that is forgotten with the scene.
class TrackCollectionables final : public Component, public ISaveable {
 public:
  using SeenTable = OrderedMap<CollectionablesType, std::vector<std::string>>;

  struct CollectionableArgs {
    CollectionablesType collectionableType;
    int totalSeen;
  };

  static inline Ref<TrackCollectionables> Instance;

  /// Announces an item met for the first time.
  void MarkAsSeen(CollectionablesType collectionableType, const std::string& itemId);
  bool HasSeen(CollectionablesType collectionableType, const std::string& itemId) const;
  int NumberOfSeen(CollectionablesType collectionableType) const;

  /// Stores the table in the preferences at once.
  void WriteSeenDisplayables() const;
  /// The stored table; an empty one if there is none, or it cannot be read.
  static SeenTable ReadSeenDisplayables();
  void UpdateSeenDisplayables() { seenDisplayables = ReadSeenDisplayables(); }

  void SaveState() override { WriteSeenDisplayables(); }
  void LoadStateAwake() override {}
  void LoadStateStart() override {}

  Event<const CollectionableArgs&> OnNewCollectionableSeen;

 private:
  void Awake() override;
  void Start() override;

  SeenTable seenDisplayables;
};

}  // namespace keepward
