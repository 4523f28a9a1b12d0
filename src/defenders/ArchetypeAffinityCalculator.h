#pragma once

#include "core/types/DropType.h"
#include "engine/scene/Component.h"

namespace keepward {

/// Judges which play styles the player's collection leans towards.
/// TODO: score the collection; until there is one, nothing suits it more than anything else.
class ArchetypeAffinityCalculator : public Component {
 public:
  static inline Ref<ArchetypeAffinityCalculator> Instance;

  /// How well an offer suits the collection, from 0 to 1.
  virtual float CalculateAffinityWithNewDrop(DropType, const std::string& /*newDropId*/) const {
    return 0;
  }

 private:
  void Awake() override { Instance = this; }
};

}  // namespace keepward
