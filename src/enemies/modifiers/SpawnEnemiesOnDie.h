#pragma once

#include <memory>

#include "engine/animation/FeedbackPlayer.h"
#include "engine/scene/Component.h"

namespace keepward {

class SkillData;
class SkillSO;

/// Casts a skill once when the unit dies, typically one that calls up enemies where it fell. The
/// cast ignores cooldowns and the unit's own skills.
class SpawnEnemiesOnDie final : public Component {
 public:
  void UseSkill();
  /// The continuation once the skill's targeting has chosen.
  void TargetAquired(std::shared_ptr<SkillData> skillData);

 private:
  void Awake() override;
  void CheckContent() const override;

  Ref<SkillSO> _skill;
  Ref<FeedbackPlayer> _onDieFeedback;

  DESIGNER_FIELDS(SpawnEnemiesOnDie, _skill, _onDieFeedback)
};

}  // namespace keepward
