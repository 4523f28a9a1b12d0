#pragma once

#include "core/data/rows/StatusEffectsDB.h"
#include "core/data/rows/TraitsDB.h"
#include "engine/content/Definition.h"

namespace keepward {

/// The master data: the rows of every table in `content/tables`.
/// TODO: the tables of enemies, weapons, towers, maps, skills, relics and the rest.
class DataContainer final : public Definition {
 public:
  /// The definition "MasterDB".
  static const DataContainer& Master();

  std::vector<TraitsDB> traitsData;
  std::vector<StatusEffectsDB> statusEffectsData;

 private:
  void OnLoaded() override;
};

}  // namespace keepward
