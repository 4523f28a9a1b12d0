#pragma once

#include "engine/scene/Component.h"

namespace keepward {

class SummonSO;

/// Tells which kind of summon its unit is; set on the kind's template.
class SummonHolder final : public Component {
 public:
  Ref<SummonSO> GetSummon() const { return summonHolder; }

  Ref<SummonSO> summonHolder;

 private:
  DESIGNER_FIELDS(SummonHolder, summonHolder)
};

}  // namespace keepward
