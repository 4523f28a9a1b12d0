#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/content/Definition.h"
#include "engine/content/Template.h"

namespace keepward {

class DelayCompositeEffect;
class EffectStrategy;

/// An extra change that a relic or skill upgrade makes each time it is activated, on obtaining it
/// and again when a saved run is restored: mostly looks (badges on the HUD's skill slots, summons'
/// visuals and size), and once more effects for a skill.
class VisualEffectUpgrade : public Definition {
 public:
  virtual void ActivateEffect() = 0;
};

/// Shows the cooldown badge on the HUD slot of the skill.
class AddCDReducedVisualUpgrade final : public VisualEffectUpgrade {
 public:
  void ActivateEffect() override;

  std::string skillId;

 private:
  DESIGNER_FIELDS(AddCDReducedVisualUpgrade, skillId)
};

/// Shows the duration badge on the HUD slot of the skill.
class AddDurationIncreasedVisualUpgrade final : public VisualEffectUpgrade {
 public:
  void ActivateEffect() override;

  std::string skillId;

 private:
  DESIGNER_FIELDS(AddDurationIncreasedVisualUpgrade, skillId)
};

/// Gives the hero's skill more effects, each activation a new set: after `delay` seconds when it
/// is above 0, and then not at all if the cast was called off meanwhile.
class AddSkillEffectVisualUpgrade final : public VisualEffectUpgrade {
 public:
  void ActivateEffect() override;

  std::string skillId;
  std::vector<Ref<EffectStrategy>> extraEffectStrategies;
  float delay = 0;

 private:
  void CheckContent() const override;
  /// The delayed effects as one effect; it lives as long as this upgrade.
  std::vector<Ref<EffectStrategy>> CreateCompositeDelayEffect();

  std::vector<std::unique_ptr<DelayCompositeEffect>> delayedComposites;

  DESIGNER_FIELDS(AddSkillEffectVisualUpgrade, skillId, extraEffectStrategies, delay)
};

/// Gives the summons of the skill, or of every summon skill when `skillId` is empty, a visual.
class AddVFXSummons final : public VisualEffectUpgrade {
 public:
  void ActivateEffect() override;

  Template vfx;
  std::string skillId;

 private:
  void CheckContent() const override;

  DESIGNER_FIELDS(AddVFXSummons, vfx, skillId)
};

/// Makes the summons of the skill larger by a share.
class ScaleSummons final : public VisualEffectUpgrade {
 public:
  void ActivateEffect() override;

  std::string skillId;
  float pctScale = 0;

 private:
  DESIGNER_FIELDS(ScaleSummons, skillId, pctScale)
};

}  // namespace keepward
