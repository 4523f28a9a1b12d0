#pragma once

#include "engine/scene/Component.h"

namespace keepward {

class SummonSO;

/// Tells which kind of summon its unit is.
/// TODO: set by the summons' pool when it hands the unit out.
class SummonHolder final : public Component {
 public:
  Ref<SummonSO> summonHolder;

 private:
  DESIGNER_FIELDS(SummonHolder, summonHolder)
};

}  // namespace keepward
