#pragma once

#include "engine/content/Definition.h"
#include "engine/graphics/MaterialProperties.h"

namespace keepward {

/// Material properties that many pictures share. A change to them shows on all of those.
class Material final : public Definition {
 public:
  MaterialProperties properties;

  DESIGNER_FIELDS(Material, properties)
};

}  // namespace keepward
