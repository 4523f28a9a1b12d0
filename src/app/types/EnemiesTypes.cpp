#include "app/ContentTypes.h"
#include "enemies/EnemyMapSelector.h"
#include "enemies/EnemyTypeHolder.h"
#include "enemies/WaveManager.h"
#include "enemies/data/EnemyTypeListSO.h"
#include "engine/content/TypeRegistry.h"

namespace keepward {

void RegisterEnemiesTypes(TypeRegistry& types) {
  types.Add<WaveManager, EnemyTypeHolder, EnemyMapSelector>();
  types.Add<EnemyTypeSO, EnemyTypeListSO>();
}

}  // namespace keepward
