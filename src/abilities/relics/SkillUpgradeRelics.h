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
};

}  // namespace keepward
