#pragma once

#include "defenders/data/BuildingTypeSO.h"

namespace keepward {

/// The catalogue of tower kinds, in the order the tower menu shows them.
class BuildingTypeListSO final : public Definition {
 public:
  /// The first kind with that id; for an unknown id, a warning and the first kind of all.
  Ref<BuildingTypeSO> GetBuildingTypeSOById(std::string_view id) const;

  std::vector<Ref<BuildingTypeSO>> list;

 private:
  void CheckContent() const override;

  DESIGNER_FIELDS(BuildingTypeListSO, list)
};

}  // namespace keepward
