#include "app/ContentTypes.h"
#include "enemies/EnemyTypeHolder.h"
#include "enemies/WaveManager.h"
#include "engine/content/TypeRegistry.h"

namespace keepward {

void RegisterEnemiesTypes(TypeRegistry& types) { types.Add<WaveManager, EnemyTypeHolder>(); }

}  // namespace keepward
