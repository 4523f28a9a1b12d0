#pragma once

#include "abilities/data/SkillSO.h"
#include "engine/scene/Component.h"

namespace keepward {

class Image;

/// An icon of one fixed skill, with the skill in the tooltip beside it.
class SkillTooltip final : public Component {
 public:
  Ref<SkillSO> skill;
  Ref<Image> skillIcon;

 private:
  void Start() override;

  DESIGNER_FIELDS(SkillTooltip, skill, skillIcon)
};

}  // namespace keepward
