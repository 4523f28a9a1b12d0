#pragma once

#include <limits>

#include "abilities/skills/SkillStrategies.h"
#include "engine/content/Template.h"

namespace keepward {

class Collider;
class PlayerController;

/// The hero's aimed skills. While the player aims, the hero neither walks nor attacks by himself,
/// and a marker (with a circle of the skill's reach) follows the pointer or the skill's touch
/// pad; the aim ends at the confirm, at the cancel, or at once when a quick cast is asked for. The
/// markers belong to the skill and are made once, then shown and hidden. For the hero only.
class DelayedClickTargeting : public TargetingStrategy {
 public:
  void StartTargeting(std::shared_ptr<SkillData> data, std::function<void()> finished) override;

  /// The pointer, for the record's skill: the touch pad's aim on a touch screen, the cursor
  /// otherwise; placed by the kind.
  Vec2 GetTargetPosition(const SkillData& data, Vec2 origin) const;

  /// The aim marker.
  Template targetingPrefab;
  /// The circle of the skill's reach; may be none.
  Template showRangePrefab;

  Ref<SceneObject> targetingPrefabInstance;
  /// For a box doubled behind the hero.
  Ref<SceneObject> targetingPrefabInstanceBack;
  Ref<SceneObject> showRangePrefabInstance;
  /// Of the cast being aimed; an infinite one shows no circle.
  float range = std::numeric_limits<float>::infinity();
  bool duplicateBehindEffect = false;

 protected:
  /// Where the touch pad's aim points from `origin`.
  virtual Vec2 GetMobileMousePosition(Vec2 origin, const SkillData& data) const;
  virtual void InitializeTargetingPrefab() {}
  virtual Vec2 GetOriginPosition(const SkillData& data) const;
  /// The point aimed at, from the pointer.
  virtual Vec2 GetTargetPosition(Vec2 origin, Vec2 pointer) const = 0;
  virtual void SetTargetingPrefabPosition(Vec2 origin, Vec2 target, bool doubled) = 0;
  virtual std::vector<Ref<Collider>> GetAllCollidersInTargetArea(Vec2 origin, Vec2 target,
                                                                 bool doubled) const = 0;
  /// The reach of this cast.
  virtual float RangeOf(const SkillData& data) const = 0;

 private:
  /// The targets of the area aimed at, asked anew at each read.
  TargetSequence AreaSequence(Vec2 origin, Vec2 target);
  void ShowRange(const SkillData& data);
  void ShowMarkers(bool show);
  static Routine Aim(Ref<DelayedClickTargeting> self, std::shared_ptr<SkillData> data,
                     Ref<PlayerController> controller, std::function<void()> finished);

  DESIGNER_FIELDS(DelayedClickTargeting, targetingPrefab, showRangePrefab)
};

/// A box from the hero towards the pointer, the cast's `Size` long and `aoeWidth` wide; with the
/// skill's `DuplicateBehindEffect` its mirror image behind him too. A unit in both counts once.
class DelayedClickTargetingBox final : public DelayedClickTargeting {
 public:
  using DelayedClickTargeting::GetTargetPosition;

  float aoeWidth = 1;
  /// The marker's shift along the aim; the box itself is not shifted.
  float offsetX = 0;

 protected:
  Vec2 GetTargetPosition(Vec2 origin, Vec2 pointer) const override;
  void SetTargetingPrefabPosition(Vec2 origin, Vec2 target, bool doubled) override;
  std::vector<Ref<Collider>> GetAllCollidersInTargetArea(Vec2 origin, Vec2 target,
                                                         bool doubled) const override;
  float RangeOf(const SkillData& data) const override;

 private:
  DESIGNER_FIELDS(DelayedClickTargetingBox, aoeWidth, offsetX)
};

/// A circle of `areaOfEffectRadius` at the pointer, no further from the hero than the cast's
/// `Range`.
class DelayedClickTargetingCircle final : public DelayedClickTargeting {
 public:
  using DelayedClickTargeting::GetTargetPosition;

  float areaOfEffectRadius = 1;

 protected:
  Vec2 GetMobileMousePosition(Vec2 origin, const SkillData& data) const override;
  void InitializeTargetingPrefab() override;
  Vec2 GetTargetPosition(Vec2 origin, Vec2 pointer) const override;
  void SetTargetingPrefabPosition(Vec2 origin, Vec2 target, bool doubled) override;
  std::vector<Ref<Collider>> GetAllCollidersInTargetArea(Vec2 origin, Vec2 target,
                                                         bool doubled) const override;
  float RangeOf(const SkillData& data) const override;

 private:
  DESIGNER_FIELDS(DelayedClickTargetingCircle, areaOfEffectRadius)
};

}  // namespace keepward
