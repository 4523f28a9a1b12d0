#pragma once

#include "battle_ui/ChooseUI.h"

namespace keepward {

class WaveManager;
class WaveRewardsSO;

/// The choice of a reward after a cleared wave: gold, resources, production, or a further choice of
/// a trait, a skill upgrade, a relic or a random weapon. Each reward weighs what its row says at
/// the wave just cleared, and one that weighs nothing is not offered, nor a choice whose screen has
/// nothing to offer; the tutorial offers only its three.
class ChooseWaveRewardUI : public ChooseUI {
 public:
  /// The reward's weight at the wave just cleared.
  float GetProb(const WaveRewardsSO& reward) const;

 protected:
  void Awake() override;
  void Update() override;
  void AddExtraInfoOption(const Ref<SceneObject>& card, const Ref<IDisplayable>& option) override;
  Offers DrawOptions(const Offers& candidates, int n, bool isOverride) override;
  bool IsValidOption(const Ref<IDisplayable>& option) override;

 private:
  static bool IsValidOptionTutorial(const WaveRewardsSO& reward);

  std::vector<Ref<WaveRewardsSO>> listWaveRewardsOptions;
  Ref<WaveManager> waveManager;
};

}  // namespace keepward
