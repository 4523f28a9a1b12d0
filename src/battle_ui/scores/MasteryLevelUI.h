#pragma once

#include <map>

#include "engine/scene/Component.h"

namespace keepward {

class AnimatedProgressBar;
class RelicSO;
class Text;

/// The mastery level and a bar that fills towards the next one. A grant of XP is stored at once;
/// the bar then shows it level-up after level-up, and each relic that a new level unlocks is shown
/// in the item popup before the bar goes on. Everything moves while the game is paused.
class MasteryLevelUI final : public Component {
 public:
  static inline Ref<MasteryLevelUI> Instance;

  /// Grants the XP a frame from now and ends once the bar has come to rest below a level.
  Routine ProvideMasteryXPCoroutine(int totalScore);
  /// Stores the new total and starts the bar.
  void ProvideMasteryXP(int newXP);
  /// Stores XP now that a later grant of the same XP will show; that grant stores no more of it.
  void StoreMasteryXP(int xp);

  int GetLevel() const { return _level; }
  int GetLevelExtraXP() const { return _levelExtraXP; }
  int GetStoredXP() const { return _startingXP; }
  bool IsLevelUpCompleted() const { return _levelUpCompleted; }
  /// The relic that a mastery level unlocks, or nothing.
  Ref<RelicSO> RelicRewardOfLevel(int level) const;
  Ref<AnimatedProgressBar> GetProgressBar() const { return progressBar; }

  Ref<Text> _levelText;
  /// The fill in per cent; hidden, but kept up to date.
  Ref<Text> _pctLevelText;

 private:
  void Awake() override;
  void Start() override;

  void StoreTotal(int xp);
  void CalculateLevel(int totalXP);
  void ContinueXPAnimation();
  Routine LevelUp();
  /// When the bar has stopped rising: a full bar gives its level's reward.
  void HandleBarStopped();
  void ProvideReward();
  void RestartFromEmptyBar();
  void PrepareRelicRewardsPerLevel();
  void ShowPct(float fraction);

  Ref<AnimatedProgressBar> progressBar;
  std::map<int, Ref<RelicSO>> _relicRewardsLevel;
  int _startingXP = 0;
  /// Stored, and not yet granted on the bar.
  int storedAhead = 0;
  int _level = 1;
  int _levelExtraXP = 0;
  bool _levelUpCompleted = false;
  /// From a level-up's start until its reward has been seen.
  bool levelUpUnderWay = false;

  DESIGNER_FIELDS(MasteryLevelUI, _levelText, _pctLevelText)
};

}  // namespace keepward
