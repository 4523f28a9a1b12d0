#pragma once

#include "engine/content/Template.h"
#include "engine/math/OrderedMap.h"
#include "engine/scene/Component.h"

namespace keepward {

/// Remembers, for each summon skill, the extra effects and the size that skill upgrades have given
/// the summons it casts, so that summons made or reused later show them. It is not saved: a
/// restore of the run's upgrades fills it again.
class SaveSummonsVFX final : public Component {
 public:
  /// For the summons of one skill, which must be one of `_summonSkills`.
  void AddVFX(const Template& vfx, const std::string& skillId);
  /// For the summons of every summon skill.
  void AddVFX(const Template& vfx);
  /// Empty for a skill it does not know.
  std::vector<Template> GetVFXList(const std::string& skillId) const;
  /// A share: 0.2 makes that skill's summons a fifth larger.
  void AddSummonScale(float pctScale, const std::string& skillId);
  float GetSummonScale(const std::string& skillId) const;

  Event<> OnVFXAdded;
  Event<> OnScaleAdded;

 private:
  void Awake() override;

  std::vector<std::string> _summonSkills{"SpawnBarbarian", "SpawnValkyrie", "SpawnRandom"};
  OrderedMap<std::string, std::vector<Template>> _summonsVFXObtainedList;
  OrderedMap<std::string, float> _summonsPctScale;

  DESIGNER_FIELDS(SaveSummonsVFX, _summonSkills)
};

}  // namespace keepward
