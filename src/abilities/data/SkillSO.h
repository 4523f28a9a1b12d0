#pragma once

#include "engine/content/Definition.h"

namespace keepward {

/// One skill.
/// TODO: its numbers, targeting, effects, texts and price, and obtaining it.
class SkillSO : public Definition {
 public:
  std::string skillId;

  DESIGNER_FIELDS(SkillSO, skillId)
};

}  // namespace keepward
