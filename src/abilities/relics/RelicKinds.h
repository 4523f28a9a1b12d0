#pragma once

#include "abilities/data/RelicSO.h"
#include "engine/content/Template.h"

namespace keepward {

class EffectStrategy;

// The kinds of relic. Each says what one of its rows does to the unit that it is handed, and does
// nothing to a unit that lacks what the row needs; where a relic is handed round (the hero, the
// towers of a type, the summons) is the relics collection's business. Sums stack when a relic is
// applied again; special stats are set, so they do not.

/// Lasting stat gains of the hero, of a tower type or of the summons, by each row's `Target`.
class StatModRelicSO : public RelicSO {
 public:
  void ActivateRelicModEffect(const Ref<SceneObject>& unit, const RelicsDB& row) const override;

  /// All towers fit any tower; a tower type fits a tower of that type.
  static bool IsRightTarget(const Ref<SceneObject>& unit, Target target);
  /// Whether the unit is the one that the row's target names: the hero (not a summon, which also
  /// attacks as the hero does), a summon, or a tower of the named type.
  static bool IsUnitOfTarget(const Ref<SceneObject>& unit, Target target);
};

/// Gains that follow the hero's current value of the row's `StatReference`, by the same routing.
class ReferenceStatModRelicSO : public RelicSO {
 public:
  void ActivateRelicModEffect(const Ref<SceneObject>& unit, const RelicsDB& row) const override;
};

/// Gains that hold only against targets carrying the row's `SEReference`.
class SEStatModRelicSO : public RelicSO {
 public:
  void ActivateRelicModEffect(const Ref<SceneObject>& unit, const RelicsDB& row) const override;
};

/// More effects for the row's skill, when the hero owns it.
class SkillEffectRelicSO : public RelicSO {
 public:
  void ActivateRelicModEffect(const Ref<SceneObject>& unit, const RelicsDB& row) const override;

  std::vector<Ref<EffectStrategy>> extraEffectStrategies;

 private:
  void CheckContent() const override;

  DESIGNER_FIELDS(SkillEffectRelicSO, extraEffectStrategies)
};

/// Percentage gains that grow with the towers built, or hold while few stand: a whole
/// `AdditiveModifier` above 0 is the most towers for which the bonus holds.
class CounterStatsModsRelicSO : public RelicSO {
 public:
  void ActivateRelicModEffect(const Ref<SceneObject>& unit, const RelicsDB& row) const override;
};

/// Sets a special stat of the whole run, whatever unit it is handed.
class GlobalSpecialStatsRelicSO : public RelicSO {
 public:
  void ActivateRelicModEffect(const Ref<SceneObject>& unit, const RelicsDB& row) const override;

 private:
  void CheckContent() const override;
};

/// Sets a special stat of the unit.
class TargetSpecialStatRelicSO : public RelicSO {
 public:
  void ActivateRelicModEffect(const Ref<SceneObject>& unit, const RelicsDB& row) const override;
};

/// Registers each row's event and effect with the level's event relics, and its feedback.
class OnEventActivateRelicSO : public RelicSO {
 public:
  void ActivateRelicModEffect(const Ref<SceneObject>& unit, const RelicsDB& row) const override;

  /// Played on the hero as the event goes off; may be none.
  Template onEventFeedbacks;

 private:
  void CheckContent() const override;

  DESIGNER_FIELDS(OnEventActivateRelicSO, onEventFeedbacks)
};

/// Each row acts as a relic of its own `RelicType` would: stat, reference stat, skill stat or
/// skill modifier. Rows of the other types do nothing.
class HybridRelicSO : public RelicSO {
 public:
  void ActivateRelicModEffect(const Ref<SceneObject>& unit, const RelicsDB& row) const override;

 private:
  void CheckContent() const override;
};

}  // namespace keepward
