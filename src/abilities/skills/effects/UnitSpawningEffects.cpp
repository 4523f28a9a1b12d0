/*
 * Brings new units into play for a cast, either summons for the caster's side or more enemies.
 * Each spawner checks what it needs in StartEffect, then runs a coroutine that spreads its units
 * around the targeted point and takes them from a pool one by one, with `spawnDelay` after each.
 * For summons, the upgrades are first gathered into an Activation, which the coroutine carries by
 * value and SpawnSummon turns into stats. The report comes after the last wait, or at once when
 * nobody can be called.
 */
#include "abilities/skills/effects/UnitSpawningEffects.h"

#include "abilities/SkillUpgradesCollection.h"
#include "abilities/data/SkillSO.h"
#include "abilities/skills/effects/EffectUtils.h"
#include "core/combat/AutoAttacker.h"
#include "core/stats/StatsSystem.h"
#include "core/stats/TemporaryStatModifiers.h"
#include "core/util/CustomDebug.h"
#include "core/util/UtilsClass.h"
#include "defenders/data/SummonSO.h"
#include "defenders/summons/AutoDestroyInTime.h"
#include "defenders/summons/SummonPoolManager.h"
#include "defenders/summons/SummonStatModifiers.h"
#include "defenders/summons/SummonerVFXManager.h"
#include "enemies/EnemyAI.h"
#include "enemies/EnemyPoolManager.h"
#include "engine/animation/FeedbackPlayer.h"
#include "engine/platform/Failure.h"
#include "engine/scene/Find.h"

namespace keepward {

void SpawnSummonsEffect::StartEffect(std::shared_ptr<SkillData> data,
                                     std::function<void()> finished) {
  // The upgrades are read now and travel with the routine, so a later change to them does not
  // alter the units of this cast still to come.
  Activation cast = ReadActivation(*data);
  const Ref<SkillSO> skill = data->GetSkill();
  // Only a hero skill takes the upgrades shared by the hero's summons; other casts keep what
  // ReadActivation found.
  if (skill && skill->IsHeroSkill()) AddGlobalSummonStats(*data, cast);
  cast.skillId = skill ? skill->skillId : "";
  const SkillData& record = *data;
  EffectUtils::StartOnAttacker(record, Spawn(std::move(data), cast, std::move(finished)));
}

// Reads the cast's own numbers. The counts lose their fraction, so 2.9 units are 2, and the
// switches are on for a value above 0.
SpawnSummonsEffect::Activation SpawnSummonsEffect::ReadActivation(const SkillData& data) {
  const auto mod = [&](SkillMod which) { return data.GetSkillMod(which); };
  return {
      .destroyDelay = data.GetSkillStat(SkillStat::Duration),
      .statMultiplier = data.GetSkillStat(SkillStat::StatMultiplier),
      .NUnits = static_cast<int>(data.GetSkillStat(SkillStat::NUnits)),
      .criticalExtraNUnits = static_cast<int>(mod(SkillMod::CriticalExtraNUnits)),
      .heroCriticalChance = mod(SkillMod::HeroCriticalChance),
      .heroLifeSteal = mod(SkillMod::HeroLifeSteal),
      .heroDamageReflection = mod(SkillMod::HeroDamageReflection),
      .cantMove = mod(SkillMod::CantMove) > 0,
      .heroExtraRange = mod(SkillMod::HeroExtraRange),
      .applyPoison = mod(SkillMod::ApplyPoison),
      .applyBreak = mod(SkillMod::ApplyBreak),
      .applyFreeze = mod(SkillMod::ApplyFreeze),
      .applyBurn = mod(SkillMod::ApplyBurn),
      .poisonPower = mod(SkillMod::PoisonPower),
      .breakPower = mod(SkillMod::BreakPower),
      .freezePower = mod(SkillMod::FreezePower),
      .burnPower = mod(SkillMod::BurnPower),
      .attackBuffPct = mod(SkillMod::AttackBuff),
      .armorBuffPct = mod(SkillMod::ArmorBuff),
      .onlyBarbs = mod(SkillMod::OnlyBarbarians) > 0,
      .onlyValks = mod(SkillMod::OnlyValkyries) > 0,
  };
}

// Lays the upgrades stored under `_globalSkillId` over the skill's own. Most are added to what is
// there, so 2 units and a shared 1 make 3. The stat multiplier, the extra units of a critical
// cast, the damage reflection and the shares of the status effects stay the skill's own. Without a
// collection on the caster, nothing changes.
void SpawnSummonsEffect::AddGlobalSummonStats(const SkillData& data, Activation& cast) {
  const Ref<SkillUpgradesCollection> upgrades =
      data.GetUser()->GetComponent<SkillUpgradesCollection>();
  if (!upgrades) return;
  const std::string id(_globalSkillId);
  const auto mod = [&](SkillMod which) { return upgrades->GetModValue(id, which); };
  cast.destroyDelay += upgrades->GetUpgradeAdditionalValue(id, SkillStat::Duration);
  cast.NUnits += static_cast<int>(upgrades->GetUpgradeAdditionalValue(id, SkillStat::NUnits));
  // A share of the hero's critical chance is given whole or not at all.
  cast.heroCriticalChance = static_cast<float>(static_cast<int>(mod(SkillMod::HeroCriticalChance)));
  cast.heroLifeSteal += mod(SkillMod::HeroLifeSteal);
  cast.heroExtraRange += mod(SkillMod::HeroExtraRange);
  cast.poisonPower += mod(SkillMod::PoisonPower);
  cast.breakPower += mod(SkillMod::BreakPower);
  cast.freezePower += mod(SkillMod::FreezePower);
  cast.burnPower += mod(SkillMod::BurnPower);
  cast.attackBuffPct += mod(SkillMod::AttackBuff);
  cast.armorBuffPct += mod(SkillMod::ArmorBuff);
  // These switches are set, not added: the shared upgrades alone decide them from here on.
  cast.cantMove = mod(SkillMod::CantMove) > 0;
  cast.onlyBarbs = mod(SkillMod::OnlyBarbarians) > 0;
  cast.onlyValks = mod(SkillMod::OnlyValkyries) > 0;
}

Routine SpawnSummonsEffect::Spawn(std::shared_ptr<SkillData> data, Activation cast,
                                  std::function<void()> finished) {
  const Ref<StatsSystem> casterStats = data->GetUser()->GetComponent<StatsSystem>();
  const float criticalChance = casterStats ? casterStats->GetStat(Stat::CriticalChance) : 0;
  // The draw is made once per cast, not per unit, and only if the skill has extra units to give.
  // With 3 units and 2 extra, a critical cast brings 5.
  if (cast.criticalExtraNUnits > 0 && criticalChance > Random::Value()) {
    cast.NUnits += cast.criticalExtraNUnits;
    for (const Ref<EffectStrategy>& effect : _onCritEffects) {
      // The extra effects share the cast's record but get an empty callback, so that their ends
      // are not taken for the end of this effect. Nothing waits for them.
      if (effect) effect->StartEffect(data, [] {});
    }
  }
  CustomDebug::Log(
      "Summons of {}: {} units for {} s, stats x{}, critical share {}, life steal {}, range {}",
      cast.skillId, cast.NUnits, cast.destroyDelay, cast.statMultiplier, cast.heroCriticalChance,
      cast.heroLifeSteal, cast.heroExtraRange);
  // The point count must match the final number of units, so the points are drawn after the
  // critical extra. A count of 0 or less skips the call and leaves an empty list, and the routine
  // goes straight to its report.
  const std::vector<Vec2> points = cast.NUnits > 0
                                       ? UtilsClass::GetPointsAtScaledDistance(
                                             data->GetTargetedPoint(), randomOffset, cast.NUnits)
                                       : std::vector<Vec2>{};
  for (const Vec2 point : points) {
    // A kind is drawn anew for each point, so one cast may mix kinds. If none can be drawn, the
    // point stays empty but its delay still passes. With 3 points and a delay of 0.2, the report
    // comes after about 0.6 s.
    if (const Ref<SummonSO> kind = DrawSummon(cast)) SpawnSummon(kind, point, cast);
    co_await Seconds(spawnDelay);
  }
  FinishEffect(finished);
}

// Barbarians win if both switches are on. When the pool knows no summon of the wanted name, or
// there is no pool, the choice falls back to a random entry of `summons`.
Ref<SummonSO> SpawnSummonsEffect::DrawSummon(const Activation& cast) const {
  const Ref<SummonPoolManager> pool = SummonPoolManager::Instance;
  Ref<SummonSO> kind;
  if (pool && cast.onlyBarbs) {
    kind = pool->FindSummon("Barbarian");
  } else if (pool && cast.onlyValks) {
    kind = pool->FindSummon("Valkyrie");
  }
  if (kind) return kind;
  if (summons.empty()) {
    CustomDebug::LogBug("{} has no summons to draw from", AssetName());
    return nullptr;
  }
  // This relies on Range leaving out its upper bound: with 3 kinds the index has to be 0, 1 or 2.
  return summons[Random::Range(0, static_cast<int>(summons.size()))];
}

// Takes one unit from the pool and builds its stats in a fixed order: InitializeSummon before
// anything is added, UpdateStats once everything is. The object must carry SummonStatModifiers,
// while the lifetime, the timed buffs and the visuals are set only where their component exists.
void SpawnSummonsEffect::SpawnSummon(const Ref<SummonSO>& kind, Vec2 point,
                                     const Activation& cast) const {
  if (!SummonPoolManager::Instance) {
    CustomDebug::LogBug("{} finds no summon pool", AssetName());
    return;
  }
  const Ref<SceneObject> unit = SummonPoolManager::Instance->GetSummon(kind, point);
  const Ref<SummonStatModifiers> mods = unit->GetComponent<SummonStatModifiers>();
  mods->InitializeSummon();
  CustomDebug::Log("{} summoned at ({:.2f}, {:.2f})", kind->GetId(), point.x, point.y);
  for (const Stat stat : {Stat::HP, Stat::AttackPower, Stat::Armor}) {
    mods->AddHeroLevelScalingStatsToSummons(stat, kind->GetBaseStat(stat),
                                            kind->GetPerLevelStat(stat));
  }
  // Only the part above 1 is passed on, as a percentage: a multiplier of 1.5 adds 0.5 to each of
  // the three stats. At 1 or below they stay as they are.
  if (cast.statMultiplier > 1) {
    for (const Stat stat : {Stat::HP, Stat::AttackPower, Stat::Armor}) {
      mods->ApplyAPercentageStatsSummons(stat, cast.statMultiplier - 1);
    }
  }
  mods->AddHeroScalingStatsToSummons(Stat::CriticalChance, cast.heroCriticalChance);
  mods->ApplyAdditiveStatsSummons(Stat::CriticalMultiplier, 2);
  // A summon that must stay put is simply not given its kind's movement speed.
  if (!cast.cantMove) {
    mods->ApplyAdditiveStatsSummons(Stat::MovementSpeed, kind->GetBaseStat(Stat::MovementSpeed));
  }
  mods->AddHeroScalingStatsToSummons(Stat::AttackSpeed, 1);
  CustomDebug::Log("Poison share of the summon: {}", cast.applyPoison);
  // Each row holds a stat, the share of the hero's own value and a flat power. The shares go in
  // first, then the flat powers, and each is tested by itself, so a summon may get a flat power
  // with no share.
  const std::tuple<Stat, float, float> effects[] = {
      {Stat::PoisonPower, cast.applyPoison, cast.poisonPower},
      {Stat::BreakPower, cast.applyBreak, cast.breakPower},
      {Stat::FreezePower, cast.applyFreeze, cast.freezePower},
      {Stat::BurnPower, cast.applyBurn, cast.burnPower}};
  for (const auto& [stat, share, power] : effects) {
    if (share > 0) mods->AddHeroScalingStatsToSummons(stat, share);
  }
  for (const auto& [stat, share, power] : effects) {
    if (power > 0) mods->ApplyAdditiveStatsSummons(stat, power);
  }
  if (cast.heroExtraRange > 0) {
    mods->AddHeroScalingStatsToSummons(Stat::AttackRangeRadius, cast.heroExtraRange);
    mods->AddHeroScalingStatsToSummons(Stat::SetTargetRadius, cast.heroExtraRange);
  }
  // The kind's attack range is added to the targeting radius too, as the hero's extra range is
  // above, so that both radii grow together.
  const float reach = kind->GetBaseStat(Stat::AttackRangeRadius);
  mods->ApplyAdditiveStatsSummons(Stat::AttackRangeRadius, reach);
  mods->ApplyAdditiveStatsSummons(Stat::SetTargetRadius, reach);
  // One upgrade feeds both stats, so critical and ordinary hits get the same life steal.
  mods->ApplyAdditiveStatsSummons(Stat::CritLifeSteal, cast.heroLifeSteal);
  mods->ApplyAdditiveStatsSummons(Stat::LifeSteal, cast.heroLifeSteal);
  mods->ApplyAdditiveStatsSummons(Stat::DamageReflection, cast.heroDamageReflection);
  mods->UpdateStats();
  if (const auto lifetime = unit->GetComponent<AutoDestroyInTime>()) {
    lifetime->SetDestroyDelay(cast.destroyDelay);
  }
  if (const auto timed = unit->GetComponent<TemporaryStatModifiers>()) {
    // The buffs are timed modifiers that last `_tempBuffTime`, apart from the stats built above,
    // and are given only for a percentage above 0.
    if (cast.attackBuffPct > 0)
      timed->AddTimedMod(Stat::AttackPower, cast.attackBuffPct, _tempBuffTime, false);
    if (cast.armorBuffPct > 0)
      timed->AddTimedMod(Stat::Armor, cast.armorBuffPct, _tempBuffTime, false);
  }
  if (const auto visuals = unit->GetComponent<SummonerVFXManager>()) {
    visuals->InitializeVFXSkill(cast.skillId);
  }
}

void SpawnSummonsEffect::CheckContent() const {
  // DrawSummon falls back to this list even when a cast asks for one kind, so it may not be empty.
  if (summons.empty()) throw Failure("SpawnSummonsEffect needs summons to draw from");
}

void SpawnEnemy::StartEffect(std::shared_ptr<SkillData> data, std::function<void()> finished) {
  const Ref<EnemyAI> caster = data->GetUser()->GetComponent<EnemyAI>();
  // The road is read at the cast, so the routine does not need the caster's EnemyAI later. A
  // caster that is no enemy gives an empty road, and Spawn then calls nobody.
  std::vector<Vec2> waypoints = caster ? caster->GetWaypointsLeft() : std::vector<Vec2>{};
  const Ref<SceneObject> hero = FindWithTag("Player");
  const Ref<AutoAttacker> host = hero ? hero->GetComponent<AutoAttacker>() : nullptr;
  if (!host || !hero->IsActiveInHierarchy()) {
    CustomDebug::Log("{} calls nobody: there is no hero to run its calls", AssetName());
    FinishEffect(finished);
    return;
  }
  // The hero's attacker hosts the routine, not the caster, so an active hero is a condition for
  // any call.
  host->StartRoutine(Spawn(std::move(data), std::move(waypoints), std::move(finished)));
}

Routine SpawnEnemy::Spawn(std::shared_ptr<SkillData> data, std::vector<Vec2> waypoints,
                          std::function<void()> finished) {
  const int count = static_cast<int>(data->GetSkillStat(SkillStat::NUnits));
  const Vec2 targetedPoint = data->GetTargetedPoint();
  // The first waypoint is dropped below, so at least two are needed for the called enemies to have
  // somewhere to go: a road of A, B, C becomes B, C.
  if (waypoints.size() < 2) {
    CustomDebug::Log("{} calls nobody: its caster is at the end of its road", AssetName());
    FinishEffect(finished);
    co_return;
  }
  waypoints.erase(waypoints.begin());
  const std::vector<Vec2> points =
      count > 0 ? UtilsClass::GetPointsAtScaledDistance(targetedPoint, randomOffset, count)
                : std::vector<Vec2>{};
  for (const Vec2 point : points) {
    SpawnSummon(point, targetedPoint, waypoints);
    co_await Seconds(spawnDelay);
  }
  FinishEffect(finished);
}

void SpawnEnemy::SpawnSummon(Vec2 point, Vec2 targetedPoint,
                             const std::vector<Vec2>& waypoints) const {
  if (!EnemyPoolManager::Instance) {
    CustomDebug::LogBug("{} finds no enemy pool", AssetName());
    return;
  }
  // The last argument is the enemy's offset from the targeted point: called at (11, 3) around (10,
  // 4), it gets (1, -1). Each enemy of the cast is given the same shortened road.
  const Ref<EnemyAI> enemy =
      EnemyPoolManager::Instance->GetEnemy(point, enemySO, waypoints, point - targetedPoint);
  CustomDebug::Log("{} called at ({:.2f}, {:.2f})", enemy->GetObject()->Name(), point.x, point.y);
  if (const Ref<SceneObject> feedback = enemy->GetObject()->Find("Feedbacks/OnSummonedFeedback")) {
    if (const auto player = feedback->GetComponent<FeedbackPlayer>()) player->Play();
  }
  // Told to the enemy just taken from the pool, each time one is called, and not to the shared
  // `enemySO`.
  if (!shouldProvideExperience) enemy->DontProvideExp();
}

void SpawnEnemy::CheckContent() const {
  if (!enemySO) throw Failure("SpawnEnemy needs an enemySO");
}

void SpawnProjectileEffect::StartEffect(std::shared_ptr<SkillData> /*data*/,
                                        std::function<void()> finished) {
  FinishEffect(finished);
}

}  // namespace keepward
