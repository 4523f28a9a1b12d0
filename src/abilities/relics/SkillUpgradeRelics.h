#pragma once

#include "abilities/data/RelicSO.h"

namespace keepward {

// The two kinds of skill upgrade. Each row names the skill it upgrades; on a unit without skills
// they do nothing, and obtained again they add again.

/// Adds each row's `AdditiveModifier` to one of its skill's numbers.
class SkillStatRelicSO final : public RelicSO {
 public:
  void ActivateRelicEffect(Ref<SceneObject> unit) override;
  void ActivateRelicModEffect(const Ref<SceneObject>& unit, const RelicsDB& row) const override;
};

/// Adds each row's `AdditiveModifier` to one of its skill's modifiers.
class SkillModRelicSO final : public RelicSO {
 public:
  void ActivateRelicEffect(Ref<SceneObject> unit) override;
  void ActivateRelicModEffect(const Ref<SceneObject>& unit, const RelicsDB& row) const override;

  /// Refuses a row whose modifier no cast would read: a hero's summon cast takes whether its
  /// summons stand still, which kind it calls and its share of the hero's critical chance (whole)
  /// from the upgrades that every summon cast shares, not from its own.
  static void CheckSkillModRow(const RelicSO& relic, const RelicsDB& row);

 private:
  void CheckContent() const override;
};

}  // namespace keepward
