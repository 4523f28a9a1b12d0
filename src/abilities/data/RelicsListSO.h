#pragma once

#include "abilities/data/RelicSO.h"

namespace keepward {

/// The catalogue of relics, skill upgrades apart. The choice screens draw their offers from it.
class RelicsListSO final : public Definition {
 public:
  /// The first with that id, or nothing (with a log line).
  Ref<RelicSO> GetRelicSOById(std::string_view id) const;
  /// Those of that rarity, in list order.
  std::vector<Ref<RelicSO>> GetRelicsByRarity(Rarity rarity) const;

  std::vector<Ref<RelicSO>> relicsList;

 private:
  void CheckContent() const override;

  DESIGNER_FIELDS(RelicsListSO, relicsList)
};

}  // namespace keepward
