#pragma once

#include "engine/scene/Component.h"

namespace keepward {

class BuildingTypeSO;

/// Names the kind of a tower, on the top object of its template.
class BuildingTypeHolder final : public Component {
 public:
  Ref<BuildingTypeSO> buildingType;

 private:
  DESIGNER_FIELDS(BuildingTypeHolder, buildingType)
};

}  // namespace keepward
