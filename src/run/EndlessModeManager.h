#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "run/maps/ProceduralMapsGenerator.h"

namespace keepward {

class Button;
class SquadListSO;
struct Spawn;

/// Endless play on the map of a won run, until the castle falls. The run-end screen of a won run
/// offers it on a panel of its own; once accepted, every path of the map sends squads of the
/// hardest wave of the act without pause, two sides of each road in turn, and the waits between
/// their enemies shrink to a tenth of a second over five minutes. `EndlessModeEnemyBuffs` makes
/// the enemies stronger meanwhile. Only the castle's fall ends it, through the level manager.
class EndlessModeManager final : public Component {
 public:
  static inline Ref<EndlessModeManager> Instance;

  /// Pauses the game and shows the offer. Its continue starts endless play; its cancel runs the
  /// action, which may be empty. Either then hides the panel.
  void ShowEndlessModeStartUI(std::function<void()> onSurrenderAction);
  void StartEndlessMode();
  bool IsEndlessModeActive() const { return isEndlessModeActive; }
  bool IsOfferShown() const { return panel && panel->IsActiveSelf(); }
  /// Game time since the squads began to come, 0 before.
  float GetEndlessPlayTime() const;

  void ShowUI();
  void HideUI();

  /// 1 at the start, falling evenly to 0 after five minutes, and 0 from then on.
  static float TimeDecay5min(float t);

  /// The offer opens and closes; the panel counter counts it as a panel.
  Event<> OnOpenUI;
  Event<> OnCloseUI;

  Ref<SceneObject> panel;
  Ref<Button> continueButton;
  Ref<Button> cancelButton;
  /// Hidden when endless play starts: the screens of the run's end.
  std::vector<Ref<SceneObject>> turnOffUIs;
  /// Shown when it starts.
  Ref<SceneObject> battleUI;
  Ref<SceneObject> timerUI;

  bool isEndlessModeActive = false;
  /// Both parts the wave manager's spawn offset: how far the two files of a road stand apart.
  Vec2 offSetVector{0};
  /// The squads of the act's last wave.
  std::vector<std::string> _allLastWaveSquads;
  float startEndlessModeTime = 0;

 private:
  void Awake() override;
  void Start() override;

  /// Runs the button's action, then hides the panel.
  void Answer(const std::function<void()>& action);
  Routine SpawnEnemiesRoutine();
  Routine SpawnLocationRoutine(WaypointPath path);
  Routine SpawnEnemy(WaypointPath path, Spawn spawn, bool shouldSpawnOffsetRight,
                     float speedMultiplier);

  Ref<SquadListSO> _squadDB;
  std::function<void()> surrenderAction;

  DESIGNER_FIELDS(EndlessModeManager, panel, continueButton, cancelButton, turnOffUIs, battleUI,
                  timerUI)
};

}  // namespace keepward
