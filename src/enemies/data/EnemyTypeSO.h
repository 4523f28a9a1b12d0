#pragma once

#include "engine/content/Definition.h"

namespace keepward {

/// One kind of enemy.
/// TODO: its stats, template, picture and texts.
class EnemyTypeSO final : public Definition {
 public:
  std::string enemyId;

  DESIGNER_FIELDS(EnemyTypeSO, enemyId)
};

}  // namespace keepward
