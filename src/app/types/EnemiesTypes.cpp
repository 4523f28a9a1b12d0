/*
 * Registers the enemy, boss, wave, attack and pickup classes with the caller's registry, and names
 * no actions. The calls run in sequence without conditions, so after a normal return every list
 * has been passed on.
 */
#include "abilities/data/SkillSO.h"
#include "app/ContentTypes.h"
#include "enemies/BossInitializer.h"
#include "enemies/BossManager.h"
#include "enemies/EnemyAI.h"
#include "enemies/EnemyAttack.h"
#include "enemies/EnemyMapSelector.h"
#include "enemies/EnemyPoolManager.h"
#include "enemies/EnemyTarget.h"
#include "enemies/EnemyTypeHolder.h"
#include "enemies/WaveManager.h"
#include "enemies/attacks/EnemyConeCastAttack.h"
#include "enemies/attacks/EnemyExplode.h"
#include "enemies/attacks/EnemyHeal.h"
#include "enemies/attacks/MultiShootEnemyAttack.h"
#include "enemies/attacks/OgreAttack.h"
#include "enemies/attacks/ShowAttackCircle.h"
#include "enemies/attacks/ShowAttackTrajectory.h"
#include "enemies/data/EnemyTypeListSO.h"
#include "enemies/data/SquadListSO.h"
#include "enemies/modifiers/ChangeStatOnHPChange.h"
#include "enemies/modifiers/ModifyStatsMap.h"
#include "enemies/modifiers/ProvideGoldOnDie.h"
#include "enemies/modifiers/SpawnEnemiesOnDie.h"
#include "enemies/pickups/XPDrop.h"
#include "enemies/pickups/XPDropsPoolManager.h"
#include "enemies/waves/EnemyPoolPrewarmer.h"
#include "enemies/waves/WaveSpawnAllSquads.h"
#include "engine/content/TypeRegistry.h"

namespace keepward {

void RegisterEnemiesTypes(TypeRegistry& types) {
  types.Add<WaveManager, EnemyMapSelector, EnemyTypeHolder, BossManager>();
  // LichKingInitializer has no header of its own name above, so it is declared in one of the
  // others. EnemyTypeSO and EnemyCircleCastAttack arrive the same way.
  types.Add<BossInitializer, LichKingInitializer>();
  types.Add<EnemyTypeSO, EnemyTypeListSO, SquadListSO>();
  types.Add<EnemyPoolPrewarmer, WaveSpawnAllSquads>();
  types.Add<EnemyAI, EnemyTarget, EnemyPoolManager>();
  // Each attack is listed by its own class. Naming EnemyAttack does not make the compiler add the
  // others, so a new kind of attack needs its own entry.
  types.Add<EnemyAttack, EnemyCircleCastAttack, EnemyConeCastAttack, OgreAttack,
            MultiShootEnemyAttack, EnemyHeal, EnemyExplode>();
  types.Add<ShowAttackCircle, ShowAttackTrajectory>();
  types.Add<ChangeStatOnHPChange, ModifyStatsMap, ProvideGoldOnDie, SpawnEnemiesOnDie>();
  types.Add<XPDrop, XPDropsPoolManager>();
}

}  // namespace keepward
