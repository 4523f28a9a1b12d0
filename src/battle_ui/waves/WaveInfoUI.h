#pragma once

#include "core/contracts/ISaveable.h"
#include "engine/content/Template.h"
#include "engine/scene/Component.h"
#include "run/maps/ProceduralMapsGenerator.h"

namespace keepward {

class EnemyTypeSO;
class Text;
class WaveManager;

/// The next-wave box of the HUD: which wave comes, out of how many, and in how many seconds; what
/// enemies it brings, bosses in larger slots with their weapon and skills; and, at the edge of the
/// screen, an arrow towards each of its spawn points that lies out of sight. It shows from the
/// wave's announcement until the wave starts.
class WaveInfoUI final : public Component, public ISaveable {
 public:
  void SaveState() override;
  void LoadStateAwake() override {}
  void LoadStateStart() override;

  /// The slots of the whole coming wave.
  void RedrawWaveEnemiesPanel();
  /// A boss slot of the rival hero of map 3: face, weapon, skills, and a tooltip of all three.
  static void SetupM3Boss(SceneObject& slot, const Ref<EnemyTypeSO>& boss);
  /// A boss slot of the final boss: face and skills, and a tooltip listing what each does.
  static void SetupM5Boss(SceneObject& slot, const Ref<EnemyTypeSO>& boss);
  /// The final boss's slot for the final boss, the rival's for any other boss.
  static void SetupBossSlot(SceneObject& slot, const Ref<EnemyTypeSO>& boss);
  /// Whether the point lies inside the main camera's view, borders included.
  static bool IsTargetOnCamera(Vec2 point);

  bool IsPreparingWave() const { return isPreparingWave; }
  float GetNextWaveSpawnTimer() const { return nextWaveSpawnTimer; }
  int ArrowCount() const { return static_cast<int>(arrows.size()); }
  /// The arrow towards the spawn point of that path of the map.
  Ref<SceneObject> GetArrow(int pathIndex) const;

  /// Keeps an arrow this far inside the safe area's edge.
  int cursorSize = 50;
  Template enemySlotTemplate;
  Template bossSlotTemplate;
  /// Holds the slots, and a `DynamicPanelManager` that widens it to them.
  Ref<SceneObject> enemiesPanel;
  Ref<Text> waveInfoText;
  /// What is shown and hidden; the object of the component if none.
  Ref<SceneObject> box;

  /// In a frame in which the coming wave is prepared, once for each of its spawn points in sight.
  Event<> OnSpawnIndicatorDisappear;

 private:
  void Awake() override;
  void Start() override;
  void Update() override;

  void HandleNextWaveSet();
  void StartMap();
  void ActivateNextWaveUI();
  void SetCurrenWaveUI();
  void ShowBox(bool show);
  void HandleNextWaveMessage();
  void SetNextWaveTimeText();
  void HandleWaveSpawnPositionIndicators();
  bool IsActiveLocation(const WaypointPath& path) const;

  Ref<WaveManager> waveManager;
  Ref<SceneObject> enemyWaveSpawnPositionIndicatorTemplate;
  /// Each path of the map, and its arrow.
  std::vector<std::pair<WaypointPath, Ref<SceneObject>>> arrows;
  int nWaves = 0;
  std::vector<WaypointPath> nextWaveSpawnPositions;
  float nextWaveSpawnTimer = 1;
  bool isPreparingWave = false;
  std::vector<Ref<EnemyTypeSO>> currentWaveEnemyList;
  std::string waveWord;
  std::string nextWaveWords;

  DESIGNER_FIELDS(WaveInfoUI, cursorSize, enemySlotTemplate, bossSlotTemplate, enemiesPanel,
                  waveInfoText, box)
};

}  // namespace keepward
