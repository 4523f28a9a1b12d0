#pragma once

#include <string>

#include "core/contracts/ISaveable.h"
#include "core/master_data/AbilityKinds.h"
#include "core/types/SkillStat.h"
#include "engine/math/OrderedMap.h"
#include "engine/scene/Component.h"

namespace keepward {

/// What the hero's skill upgrades add, summed by skill id: to the skills' numbers and to their
/// modifiers. Upgrades go by skill id, not by slot. Nothing of it is saved: a restored run obtains
/// its saved upgrades again, which sums them anew.
class SkillUpgradesCollection final : public Component, public ISaveable {
 public:
  void AddSkillStatRelic(const std::string& skillId, SkillStat stat, float gain);
  void AddSkillModRelic(const std::string& skillId, SkillMod mod, float gain);
  /// 0 when that skill's stat was never upgraded.
  float GetUpgradeAdditionalValue(const std::string& skillId, SkillStat stat) const;
  /// 0 when that skill's modifier was never upgraded.
  float GetModValue(const std::string& skillId, SkillMod mod) const;

  void SaveState() override {}
  void LoadStateAwake() override {}
  void LoadStateStart() override {}

 private:
  OrderedMap<std::string, OrderedMap<SkillStat, float>> skillUpgradesValues;
  OrderedMap<std::string, OrderedMap<SkillMod, float>> skillModsValues;
};

}  // namespace keepward
