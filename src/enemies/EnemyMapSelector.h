#pragma once

#include "engine/scene/Component.h"

namespace keepward {

class EnemyTypeSO;

/// The enemy plan of one map option.
/// TODO: plan the squads of every wave, the boss, the elite and the rich goblin, and save them.
class EnemyMapSelector final : public Component {
 public:
  /// Plans the option's enemies for the run's current map. TODO: the plan itself.
  void UpdateEnemiesLevel() {}
  /// The kinds met on the map.
  std::vector<Ref<EnemyTypeSO>> GetEnemyTypesMap() const { return levelEnemies; }

  std::vector<Ref<EnemyTypeSO>> levelEnemies;

  DESIGNER_FIELDS(EnemyMapSelector, levelEnemies)
};

}  // namespace keepward
