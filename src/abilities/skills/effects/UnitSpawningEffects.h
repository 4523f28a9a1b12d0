#pragma once

#include <string>

#include "abilities/skills/SkillStrategies.h"
#include "core/data/ProjectileSO.h"
#include "defenders/data/SummonSO.h"
#include "enemies/data/EnemyTypeSO.h"
#include "engine/math/Color.h"

namespace keepward {

/// Calls the hero's summons on a ring around the targeted point, one each `spawnDelay`, and
/// gives them their numbers from their kind, the hero and the cast. A hero's cast also takes the
/// upgrades that every summon cast shares, kept under the skill "SpawnRandom". Reports
/// `spawnDelay` after the last summon. The routine runs on the caster's attacker.
class SpawnSummonsEffect final : public EffectStrategy {
 public:
  /// The skill whose upgrades every hero summon cast adds.
  static constexpr std::string_view _globalSkillId = "SpawnRandom";
  /// Seconds that the attack and armour buffs of the upgrades last.
  static constexpr float _tempBuffTime = 5;

  void StartEffect(std::shared_ptr<SkillData> data, std::function<void()> finished) override;

 private:
  /// The values of one cast.
  struct Activation {
    float destroyDelay = 0;
    float statMultiplier = 0;
    int NUnits = 0;
    int criticalExtraNUnits = 0;
    float heroCriticalChance = 0;
    float heroLifeSteal = 0;
    float heroDamageReflection = 0;
    bool cantMove = false;
    float heroExtraRange = 0;
    float applyPoison = 0;
    float applyBreak = 0;
    float applyFreeze = 0;
    float applyBurn = 0;
    std::string skillId;
    float poisonPower = 0;
    float breakPower = 0;
    float freezePower = 0;
    float burnPower = 0;
    float attackBuffPct = 0;
    float armorBuffPct = 0;
    bool onlyBarbs = false;
    bool onlyValks = false;
  };

  void CheckContent() const override;
  static Activation ReadActivation(const SkillData& data);
  static void AddGlobalSummonStats(const SkillData& data, Activation& cast);
  Routine Spawn(std::shared_ptr<SkillData> data, Activation cast, std::function<void()> finished);
  Ref<SummonSO> DrawSummon(const Activation& cast) const;
  void SpawnSummon(const Ref<SummonSO>& kind, Vec2 point, const Activation& cast) const;

  std::vector<Ref<SummonSO>> summons;
  float randomOffset = 0.5f;
  float spawnDelay = 0.2f;
  std::vector<Ref<EffectStrategy>> _onCritEffects;

  DESIGNER_FIELDS(SpawnSummonsEffect, summons, randomOffset, spawnDelay, _onCritEffects)
};

/// Lets an enemy call more enemies of one type, on a ring around the targeted point, that walk
/// the rest of its road. They give no experience unless asked. The routine runs on the hero's
/// attacker, so it goes on when the caster dies. Reports once, after the last.
class SpawnEnemy final : public EffectStrategy {
 public:
  void StartEffect(std::shared_ptr<SkillData> data, std::function<void()> finished) override;

 private:
  void CheckContent() const override;
  Routine Spawn(std::shared_ptr<SkillData> data, std::vector<Vec2> waypoints,
                std::function<void()> finished);
  void SpawnSummon(Vec2 point, Vec2 targetedPoint, const std::vector<Vec2>& waypoints) const;

  Ref<EnemyTypeSO> enemySO;
  float randomOffset = 0.5f;
  bool shouldProvideExperience = false;
  float spawnDelay = 0.2f;

  DESIGNER_FIELDS(SpawnEnemy, enemySO, randomOffset, shouldProvideExperience, spawnDelay)
};

/// A projectile skill's fields, kept for one that may come. It spawns nothing and reports at once.
class SpawnProjectileEffect final : public EffectStrategy {
 public:
  void StartEffect(std::shared_ptr<SkillData> data, std::function<void()> finished) override;
  void SpawnProjectileForTargetPoint(const SkillData& /*data*/, Vec2 /*spawnPosition*/) {}
  void SpawnProjectilesForTargets(const SkillData& /*data*/, Vec2 /*spawnPosition*/) {}

 private:
  Ref<ProjectileSO> projectileToSpawn;
  float damage = 0;
  bool isRightHand = true;
  bool useTargetPoint = true;
  float projectilePctScale = 1;
  Color projectileNewColour = Color::White();

  DESIGNER_FIELDS(SpawnProjectileEffect, projectileToSpawn, damage, isRightHand, useTargetPoint,
                  projectilePctScale, projectileNewColour)
};

}  // namespace keepward
