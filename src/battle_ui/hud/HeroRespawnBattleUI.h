#pragma once

#include "battle_ui/TimerUI.h"
#include "core/contracts/ISaveable.h"

namespace keepward {

class HealthSystem;
class HeroSO;
class Image;
class StatsSystem;
class Text;

/// The hero's portrait on the HUD. While the hero lies dead it shows his fallen face and the
/// seconds left until he stands up again.
class HeroRespawnBattleUI final : public TimerUI, public ISaveable {
 public:
  using TimerUI::LoadState;
  using TimerUI::SaveState;

  void SaveState() override {}
  void LoadStateAwake() override {}
  /// The portrait of the restored run's hero, alive.
  void LoadStateStart() override;

  Ref<Image> _heroFaceImage;
  Ref<Text> timerText;

 private:
  void Awake() override;
  void Start() override;
  void OnTickUpdates() override;
  void RaiseOnTimerFinished() override;

  void HandleHeroDied();
  void FindHeroSO();

  Ref<HealthSystem> _heroHealth;
  Ref<StatsSystem> _stats;
  Ref<HeroSO> _heroSO;

  DESIGNER_FIELDS(HeroRespawnBattleUI, _heroFaceImage, timerText)
};

}  // namespace keepward
