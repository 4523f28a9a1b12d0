#pragma once

#include "core/contracts/ISaveable.h"
#include "engine/scene/Component.h"

namespace keepward {

class BeatLevelUI;
class ChooseUI;
class GameOverScoreUI;
class HealthSystem;
class StatsSystem;

/// Runs a level from its first wave until it is won or lost. It sets the level's Resources, starts
/// the waves, notices when a wave that has finished spawning is cleared, hands out the rewards of
/// a cleared wave in their rhythm, and watches the castle.
class LevelManager : public Component, public ISaveable {
 public:
  struct OnGameOverArgs {
    bool win = false;
  };

  /// Starts the level on the current map: Resources, the castle and the first wave.
  virtual void InitialiseLevel();
  /// The player gives the run up. Endless play ends as endless play, for its run was won.
  void AbandonRun();
  /// The end of a level. `endless` changes nothing.
  void ShowGameOverScreen(bool win, bool endless);
  void ShowEndlessModeEndScreen();
  /// The Resources counted as saved: what is held, up to what the last tick brought.
  int GetTrueExtraResources() const;
  /// Nothing starts this.
  Routine GetStartLevelReward(float startingDelay);

  void SaveState() override;
  void LoadStateAwake() override {}
  void LoadStateStart() override;

  bool IsWaveSpawnCompleted() const { return isWaveSpawnCompleted; }
  bool IsLevelFinished() const { return isLevelFinished; }
  bool IsCastleDestroyed() const { return isCastleDestroyed; }

  /// A wave that had finished spawning has no enemy left.
  Event<> OnWaveCleared;
  /// The last wave is cleared.
  Event<> OnLevelCompleted;
  Event<> OnCastleDamaged;
  /// The run-end screen is open. Not raised when endless play ends.
  Event<const OnGameOverArgs&> OnGameOver;

 protected:
  void Awake() override;
  void Start() override;

 private:
  void FixedUpdate() override;

  /// Follows the scene's castle, once. Not between two maps, where there may be none.
  void TrackCastle();
  Routine TrackCastleLater();
  void HandleWaveSpawned();
  void HandleCastleDied();
  void HandleCastleDamaged() { OnCastleDamaged.Raise(); }
  Routine EndOfWave();
  Routine GiveWaveRewards();
  static bool IsBetweenMaps();

  float checkInterval = 1;
  float nextCheckTime = 0;
  Ref<HealthSystem> castleHealthSystem;
  Ref<GameOverScoreUI> gameOverScoreUI;
  Ref<BeatLevelUI> beatLevelUI;
  Ref<ChooseUI> chooseWaveRewardUI;
  Ref<ChooseUI> chooseRelicUI;
  Ref<StatsSystem> heroStats;
  bool isWaveSpawnCompleted = false;
  bool isLevelFinished = false;
  bool isCastleDestroyed = false;

  DESIGNER_FIELDS(LevelManager, checkInterval)
};

}  // namespace keepward
