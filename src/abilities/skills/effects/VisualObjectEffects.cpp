/*
 * Shows pictures for a skill: beams laid along the aim, pointers that turn with the caster, areas
 * around it and an effect on the hero's body. Each StartEffect hands the cast's record to a
 * routine, which places the object, waits and puts it away. The first kind borrows from the effect
 * pool and reports while its routines still run; the others keep their own copies, hide them and
 * report last. Hiding and giving back hang on scope exits, so they also happen when a routine is
 * destroyed in the middle of a wait. Copies outlive a cast, so scales are worked out from the
 * template's scale and not from the last one set.
 */
#include "abilities/skills/effects/VisualObjectEffects.h"

#include "abilities/skills/effects/EffectUtils.h"
#include "core/combat/ITargetable.h"
#include "core/feedback/SFXPoolManager.h"
#include "core/util/CustomDebug.h"
#include "core/util/UtilsClass.h"
#include "engine/platform/Failure.h"
#include "engine/scene/Find.h"

namespace keepward {

namespace {

void Hide(const Ref<SceneObject>& visual) {
  if (visual) visual->SetActive(false);
}

/// The caster's copy, made from the template the first time. Copies of casters that are gone are
/// let go.
Ref<SceneObject> CopyFor(std::unordered_map<Ref<SceneObject>, Ref<SceneObject>>& copies,
                         const Ref<SceneObject>& caster, const Template& original,
                         Vec2& originalScale) {
  std::erase_if(copies, [](const auto& entry) { return !entry.first; });
  // A new caster gets an empty entry here, and because `copy` is a reference, the object made
  // below is stored in the map itself.
  Ref<SceneObject>& copy = copies[caster];
  if (!copy) {
    copy = Instantiate(original);
    // Read only from a fresh copy. The callers overwrite the local scale on each cast, so reading
    // it from a reused copy would multiply one cast's size into the next.
    originalScale = copy->LocalScale();
  }
  copy->SetActive(true);
  return copy;
}

}  // namespace

void SpawnDirectionTargetedPrefabEffect::StartEffect(std::shared_ptr<SkillData> data,
                                                     std::function<void()> finished) {
  const float scaleX = data->GetSkillStat(SkillStat::Size);
  const bool duplicate = data->GetSkillMod(SkillMod::DuplicateBehindEffect) > 0;
  const Vec2 ground = EffectUtils::GetTargeterOriginPos(*data, HitPosition::Ground);
  // The aim is measured from the feet, not from the weapon, so that it runs along the ground. The
  // weapon only decides where the effect starts.
  const Vec2 direction = Normalized(data->GetTargetedPoint() - ground);
  const Vec2 weapon = EffectUtils::GetTargeterOriginPos(*data, HitPosition::Attack);
  // Moves the start from the weapon toward the feet by half of `scaleY`. With the feet at (0, 0),
  // the weapon at (0, 1) and `scaleY` 1, the origin is (0, 0.5).
  const Vec2 origin = weapon - Normalized(weapon - ground) * (scaleY / 2);
  data->StartRoutine(SpawnEffect(data, origin, direction, scaleX));
  // The second effect shares the origin and differs only in its direction. It has a routine of its
  // own, so each of the two is given back separately.
  if (duplicate) data->StartRoutine(SpawnEffect(data, origin, -direction, scaleX));
  FinishEffect(finished);
}

Routine SpawnDirectionTargetedPrefabEffect::SpawnEffect(std::shared_ptr<SkillData> /*data*/,
                                                        Vec2 origin, Vec2 direction, float scaleX) {
  if (!SFXPoolManager::Instance) {
    CustomDebug::LogBug("{} has no effect pool to take {} from", AssetName(), sfxSO->sfxId);
    co_return;
  }
  // The object is placed by its centre, half a length plus the gap from the origin: with `scaleX`
  // 4 and `offSetX` 0.2 that is 2.2 along the aim.
  const float degrees = AngleOf(direction);
  const Ref<SceneObject> effect =
      SFXPoolManager::Instance->GetSFX(sfxSO, origin + direction * (scaleX / 2 + offSetX), 1);
  effect->SetRotation(degrees);
  const Vec2 handedOut = effect->LocalScale();
  // Multiplied onto the scale that the pool handed out, so the effect keeps its own proportions.
  // The slant shortens the length only, never the width.
  const Vec2 scale(EffectUtils::GroundShortening(degrees) * handedOut.x * (scaleX - offSetX),
                   handedOut.y * scaleY);
  effect->SetLocalScale(scale);
  CustomDebug::Log("{} along {:.1f} degrees, scaled {:.2f} x {:.2f}", sfxSO->sfxId, degrees,
                   scale.x, scale.y);
  // The default of -1 ends here, before the scope exit exists, so this routine gives nothing back.
  if (destroyDelay <= 0) co_return;
  // Given back even if the caster's return to a pool cuts the wait off.
  ScopeExit giveBack([effect, sfx = sfxSO] {
    // Both may be gone by the time the routine is torn down, hence the tests. The closure holds
    // its own references and does not reach back into this strategy.
    if (effect && SFXPoolManager::Instance) SFXPoolManager::Instance->ReturnToPool(effect, sfx);
  });
  co_await Seconds(destroyDelay);
}

void SpawnDirectionTargetedPrefabEffect::CheckContent() const {
  // SpawnEffect reads `sfxSO` without testing it, even for its log line.
  if (!sfxSO) throw Failure("SpawnDirectionTargetedPrefabEffect needs an sfxSO");
}

void SpawnRotatePrefabEffect::StartEffect(std::shared_ptr<SkillData> data,
                                          std::function<void()> finished) {
  // The reference is taken before `data` is moved away; the record stays alive because the routine
  // then holds the pointer.
  const SkillData& record = *data;
  record.StartRoutine(Show(std::move(data), std::move(finished)));
}

Ref<SceneObject> SpawnRotatePrefabEffect::InstantiateEffectPrefabs(const Ref<SceneObject>& caster,
                                                                   bool mirror) {
  // One map for each direction, since a caster with the duplicate needs two copies at once. Both
  // may write the same original scale, as both are made from one template.
  return CopyFor(mirror ? _instancesMirrorDict : _instancesDict, caster, prefabToSpawn,
                 _instanceOriginalScale);
}

Routine SpawnRotatePrefabEffect::Show(std::shared_ptr<SkillData> data,
                                      std::function<void()> finished) {
  const float length = scaleWithSkillStat ? data->GetSkillStat(SkillStat::Size) : 1;
  const bool duplicate = data->GetSkillMod(SkillMod::DuplicateBehindEffect) > 0;
  const Ref<SceneObject> forward = InstantiateEffectPrefabs(data->GetUser(), false);
  const Ref<SceneObject> backward =
      duplicate ? InstantiateEffectPrefabs(data->GetUser(), true) : nullptr;
  if (destroyDelay <= 0) {
    // Left shown and unplaced: the asset wants a time above 0.
    co_await NextFrame();
    FinishEffect(finished);
    co_return;
  }
  {
    // The inner block ends before the last frame's wait, so the objects are already hidden when
    // the effect reports.
    ScopeExit hide([forward, backward] {
      Hide(forward);
      Hide(backward);
    });
    // Without following, the objects are placed once and stay there for the whole delay. Only the
    // following branch looks at cancellation.
    if (!followTarget) {
      SetPrefabPositionRotation(*data, forward, backward, length);
      co_await Seconds(destroyDelay);
    } else {
      // Placed before each wait, so the object is right from its first frame. With a delay of 0.5
      // and frames of 0.25 seconds it is placed twice.
      for (float t = destroyDelay; t > 0 && !data->IsCancelled(); t -= Time::Delta()) {
        SetPrefabPositionRotation(*data, forward, backward, length);
        co_await NextFrame();
      }
    }
  }
  co_await NextFrame();
  FinishEffect(finished);
}

void SpawnRotatePrefabEffect::SetPrefabPositionRotation(const SkillData& data,
                                                        const Ref<SceneObject>& forward,
                                                        const Ref<SceneObject>& backward,
                                                        float length) const {
  const Vec2 ground = EffectUtils::GetTargeterOriginPos(data, HitPosition::Ground);
  const Vec2 direction = Normalized(data.GetTargetedPoint() - ground);
  const float degrees = AngleOf(direction);
  const float scaled = EffectUtils::GroundShortening(degrees) * length;
  // x is the length along the aim and y the width. Starting from the template's scale keeps
  // repeated calls from shrinking or growing the object.
  const Vec2 scale(scaled * _instanceOriginalScale.x, _instanceOriginalScale.y * scaleY);
  const std::pair<Ref<SceneObject>, Vec2> visuals[] = {{forward, direction},
                                                       {backward, -direction}};
  for (const auto& [visual, towards] : visuals) {
    if (!visual) continue;
    visual->SetPosition(GetEffectCenterPosition(data, towards, scaled));
    visual->SetLocalScale(scale);
    // The backward object is turned half round: an aim of 30 degrees gives it 210.
    visual->SetRotation(towards == direction ? degrees : degrees + 180);
  }
  const Vec2 point = data.GetTargetedPoint();
  CustomDebug::Log("{} points at ({:.2f}, {:.2f})", AssetName(), point.x, point.y);
}

Vec2 SpawnRotatePrefabEffect::GetEffectCenterPosition(const SkillData& data, Vec2 direction,
                                                      float scaledLength) const {
  const HitPosition base = hitPosition == HitPosition::Self ? HitPosition::Ground : hitPosition;
  const Vec2 origin = EffectUtils::GetTargeterOriginPos(data, base);
  // Using the shortened length keeps the near end in place while the aim turns. For a picture one
  // unit long and `offSetX` 0.5, length 4 puts the centre at 2.5 and length 3 at 2, and both begin
  // at 0.5.
  return scaleWithSkillStat ? origin + direction * (scaledLength / 2 + offSetX) : origin;
}

void SpawnRotatePrefabEffect::CheckContent() const {
  if (!prefabToSpawn) throw Failure("SpawnRotatePrefabEffect needs a prefabToSpawn");
}

void SpawnScaleFollowUserEffect::StartEffect(std::shared_ptr<SkillData> data,
                                             std::function<void()> finished) {
  const SkillData& record = *data;
  record.StartRoutine(Show(std::move(data), std::move(finished)));
}

// Copies are kept per caster and not per cast, so casts of one caster that overlap share one
// object.
Ref<SceneObject> SpawnScaleFollowUserEffect::GetEffectPrefabs(const Ref<SceneObject>& caster) {
  return CopyFor(_instancePool, caster, prefabToSpawn, _instanceOriginalScale);
}

Vec2 SpawnScaleFollowUserEffect::GetTargetPosition(const SkillData& data) const {
  return EffectUtils::GetTargeterOriginPos(data, effectPosition);
}

Routine SpawnScaleFollowUserEffect::Show(std::shared_ptr<SkillData> data,
                                         std::function<void()> finished) {
  // A factor of 1 leaves the object at its template's own scale.
  const float size = scaleRadiusSkillStat ? EffectUtils::GetRangeDiameter(*data) : 1;
  const Ref<SceneObject> visual = GetEffectPrefabs(data->GetUser());
  visual->SetPosition(GetTargetPosition(*data));
  visual->SetLocalScale(_instanceOriginalScale * size);
  {
    ScopeExit hide([visual] { Hide(visual); });
    float time = useDurationSkillStat ? data->GetSkillStat(SkillStat::Duration) : destroyDelay;
    // A time of 0 or less skips the loop: the object is hidden again and the effect reports
    // without waiting a frame.
    while (time > 0 && !data->IsCancelled()) {
      co_await NextFrame();
      time -= Time::Delta();
      // The object is tested again because it may have been destroyed during the wait.
      if (followTarget && visual) visual->SetPosition(GetTargetPosition(*data));
    }
  }
  FinishEffect(finished);
}

void SpawnScaleFollowUserEffect::CheckContent() const {
  if (!prefabToSpawn) throw Failure("SpawnScaleFollowUserEffect needs a prefabToSpawn");
}

void SpawnPrefabHero::StartEffect(std::shared_ptr<SkillData> data, std::function<void()> finished) {
  const SkillData& record = *data;
  record.StartRoutine(Show(std::move(data), std::move(finished)));
}

Ref<SceneObject> SpawnPrefabHero::InstantiatePlaceEffectPrefab(const SkillData& data) {
  // An existing instance is only switched on again. Its position was set when it was made, so
  // `effectPosition` matters for the first cast alone.
  if (_instance) {
    _instance->SetActive(true);
    return _instance;
  }
  const Ref<SceneObject> hero = FindWithTag("Player");
  const Ref<SceneObject> body = hero ? hero->Find("CharacterGFX") : nullptr;
  // Without a body there is nothing to show, but Show still waits out its time and reports,
  // because Hide accepts null.
  if (!body) {
    CustomDebug::LogBug("{} finds no hero with a CharacterGFX to show itself on", AssetName());
    return nullptr;
  }
  _instance = UtilsClass::InstantiateWithGlobalScale(vfxPrefab, body);
  _instance->SetPosition(EffectUtils::GetTargeterOriginPos(data, effectPosition));
  return _instance;
}

Routine SpawnPrefabHero::Show(std::shared_ptr<SkillData> data, std::function<void()> finished) {
  const float duration =
      scaleDurationSkillStat ? data->GetSkillStat(SkillStat::Duration) : destroyDelay;
  {
    // Held in the inner block so that the object is hidden before FinishEffect runs.
    const Ref<SceneObject> visual = InstantiatePlaceEffectPrefab(*data);
    ScopeExit hide([visual] { Hide(visual); });
    co_await EffectUtils::WaitOut(data, duration);
  }
  FinishEffect(finished);
}

void SpawnPrefabHero::CheckContent() const {
  if (!vfxPrefab) throw Failure("SpawnPrefabHero needs a vfxPrefab");
}

}  // namespace keepward
