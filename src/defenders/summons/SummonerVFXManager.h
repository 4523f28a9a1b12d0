#pragma once

#include "engine/content/Template.h"
#include "engine/scene/Component.h"

namespace keepward {

class HeroTarget;
class SaveSummonsVFX;

/// Shows on a summon the effects and the size that the skill casting it has gained. A pooled summon
/// keeps the copies it has made; each cast hides them all, then shows those of the casting skill.
class SummonerVFXManager final : public Component {
 public:
  /// The last step of casting a summon.
  void InitializeVFXSkill(const std::string& skillId);
  /// Hides every effect and gives the summon back its own size.
  void RemoveEffects();
  void AddNewEffects(const std::string& skillId);
  void ScaleTranformSize();

  /// How many effect copies this summon has made, shown or hidden.
  int GetInstantiatedVFXCount() const { return static_cast<int>(_instantiatedVFXList.size()); }

 private:
  void Awake() override;
  Ref<SceneObject> InstantiateVFX(const Template& vfx);

  struct Copy {
    Template vfx;
    Ref<SceneObject> instance;
  };

  std::vector<Copy> _instantiatedVFXList;
  Ref<SaveSummonsVFX> saveSummonsVFX;
  Ref<HeroTarget> myTarget;
  Vec2 _originalScale{1, 1};
  std::string _latestSkillId;
};

}  // namespace keepward
