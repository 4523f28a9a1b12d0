#pragma once

#include <unordered_map>

#include "abilities/skills/SkillStrategies.h"
#include "core/data/SFXSO.h"
#include "core/types/HitPosition.h"
#include "engine/content/Template.h"

namespace keepward {

// The kinds that show an object for a skill. They hurt nobody: the cast's other effects do. A
// picture that lies along the ground is drawn shorter the more it points up or down the screen,
// as the ground is seen at a slant. Whatever ends an activation, even the caster's return to a
// pool, hides what it showed.

/// Lays a pooled effect along the aim, from just in front of the caster's weapon, `Size` long
/// (beams, slashes); a second one points backwards when the skill has `DuplicateBehindEffect`.
/// Reports at once; the effect goes back to the pool after `destroyDelay`.
class SpawnDirectionTargetedPrefabEffect final : public EffectStrategy {
 public:
  void StartEffect(std::shared_ptr<SkillData> data, std::function<void()> finished) override;

 private:
  void CheckContent() const override;
  Routine SpawnEffect(std::shared_ptr<SkillData> data, Vec2 origin, Vec2 direction, float scaleX);

  Ref<SFXSO> sfxSO;
  /// Seconds before the effect is given back; it is given back by its own end otherwise.
  float destroyDelay = -1;
  /// The width factor, and twice the distance that the origin lies back from the weapon.
  float scaleY = 1;
  /// The gap between the origin and the near end.
  float offSetX = 0.2f;

  DESIGNER_FIELDS(SpawnDirectionTargetedPrefabEffect, sfxSO, destroyDelay, scaleY, offSetX)
};

/// Shows an object that points from the caster toward the targeted point, `Size` long unless told
/// otherwise, and one pointing back with `DuplicateBehindEffect`. With `followTarget` it turns
/// every frame while the caster moves. Each caster has its own copies, kept for later casts.
class SpawnRotatePrefabEffect final : public EffectStrategy {
 public:
  void StartEffect(std::shared_ptr<SkillData> data, std::function<void()> finished) override;

 private:
  void CheckContent() const override;
  Routine Show(std::shared_ptr<SkillData> data, std::function<void()> finished);
  Ref<SceneObject> InstantiateEffectPrefabs(const Ref<SceneObject>& caster, bool mirror);
  void SetPrefabPositionRotation(const SkillData& data, const Ref<SceneObject>& forward,
                                 const Ref<SceneObject>& backward, float length) const;
  Vec2 GetEffectCenterPosition(const SkillData& data, Vec2 direction, float scaledLength) const;

  Template prefabToSpawn;
  float destroyDelay = -1;
  bool followTarget = false;
  float offSetX = 0.5f;
  float scaleY = 1;
  /// Center is the caster's middle, Attack its weapon; Ground and Self its feet.
  HitPosition hitPosition = HitPosition::Ground;
  /// `Size` long, and pushed out from the base point; else one unit, centred on it.
  bool scaleWithSkillStat = true;

  std::unordered_map<Ref<SceneObject>, Ref<SceneObject>> _instancesDict;
  std::unordered_map<Ref<SceneObject>, Ref<SceneObject>> _instancesMirrorDict;
  Vec2 _instanceOriginalScale{1};

  DESIGNER_FIELDS(SpawnRotatePrefabEffect, prefabToSpawn, destroyDelay, followTarget, offSetX,
                  scaleY, hitPosition, scaleWithSkillStat)
};

/// Shows an object on the caster, as wide and tall as the skill's area (its `Size`, widened by
/// `HeroExtraRange`), for the skill's `Duration` or its own time. Each caster has its own copy.
class SpawnScaleFollowUserEffect final : public EffectStrategy {
 public:
  void StartEffect(std::shared_ptr<SkillData> data, std::function<void()> finished) override;

 private:
  void CheckContent() const override;
  Routine Show(std::shared_ptr<SkillData> data, std::function<void()> finished);
  Ref<SceneObject> GetEffectPrefabs(const Ref<SceneObject>& caster);
  Vec2 GetTargetPosition(const SkillData& data) const;

  Template prefabToSpawn;
  HitPosition effectPosition = HitPosition::Center;
  bool followTarget = false;
  bool useDurationSkillStat = true;
  float destroyDelay = -1;
  bool scaleRadiusSkillStat = true;

  std::unordered_map<Ref<SceneObject>, Ref<SceneObject>> _instancePool;
  Vec2 _instanceOriginalScale{1};

  DESIGNER_FIELDS(SpawnScaleFollowUserEffect, prefabToSpawn, effectPosition, followTarget,
                  useDurationSkillStat, destroyDelay, scaleRadiusSkillStat)
};

/// Shows an object on the hero's body, at its template's own size, for the skill's `Duration` or
/// its own time. There is one, made the first time; a cast while it shows leaves it where it is,
/// and the first to end hides it.
class SpawnPrefabHero final : public EffectStrategy {
 public:
  void StartEffect(std::shared_ptr<SkillData> data, std::function<void()> finished) override;

 private:
  void CheckContent() const override;
  Routine Show(std::shared_ptr<SkillData> data, std::function<void()> finished);
  Ref<SceneObject> InstantiatePlaceEffectPrefab(const SkillData& data);

  Template vfxPrefab;
  HitPosition effectPosition = HitPosition::Center;
  bool scaleDurationSkillStat = true;
  float destroyDelay = -1;

  Ref<SceneObject> _instance;

  DESIGNER_FIELDS(SpawnPrefabHero, vfxPrefab, effectPosition, scaleDurationSkillStat, destroyDelay)
};

}  // namespace keepward
