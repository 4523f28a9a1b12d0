#pragma once

#include "abilities/data/WaveRewardsSO.h"

namespace keepward {

/// Every wave reward, in the order in which the choice lists them.
class WaveRewardsListSO final : public Definition {
 public:
  std::vector<Ref<WaveRewardsSO>> list;

 private:
  DESIGNER_FIELDS(WaveRewardsListSO, list)
};

}  // namespace keepward
