#pragma once

#include "core/stats/SpecialStat.h"
#include "engine/scene/Component.h"

namespace keepward {

/// Gives a unit the special stats that it is born with.
class ProvideSpecialStat final : public Component {
 public:
  struct SpecialStatData {
    SpecialStat specialStat = SpecialStat::OnHitPoison;
    float value = 0;

    DESIGNER_FIELDS(SpecialStatData, specialStat, value)
  };

 private:
  void Start() override;

  std::vector<SpecialStatData> _providedSpecialStats;

  DESIGNER_FIELDS(ProvideSpecialStat, _providedSpecialStats)
};

}  // namespace keepward
