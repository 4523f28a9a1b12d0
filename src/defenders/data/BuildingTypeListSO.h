#pragma once

#include "defenders/data/BuildingTypeSO.h"

namespace keepward {

/// The catalogue of tower kinds, in the order the tower menu shows them.
class BuildingTypeListSO final : public Definition {
 public:
  std::vector<Ref<BuildingTypeSO>> list;

  DESIGNER_FIELDS(BuildingTypeListSO, list)
};

}  // namespace keepward
