#pragma once

#include "core/contracts/IInitializable.h"
#include "core/contracts/ISaveable.h"
#include "core/types/PhaseType.h"
#include "engine/scene/Component.h"

namespace keepward {

class ProceduralMapsGenerator;

/// Where a run stands: its act, the map within it, and whether it is fighting on a map or between
/// two. It owns the scene's map options: the one played lies at the origin, and all of them are
/// generated anew between two maps, while the player shops and chooses the next.
class RunManager final : public Component, public IInitializable, public ISaveable {
 public:
  static inline Ref<RunManager> Instance;

  /// From a level to the transition between maps, and back. Nothing happens in `Shop`.
  void NextPhase();
  /// At the end of the fade after a won level.
  void MoveToShopPhase();
  /// At the end of the fade after the map choice.
  void MoveToLevelPhase();
  /// Acts only in the `Shop` phase, which is never entered.
  void MoveToTransitionPhase();
  /// The player chose the option at that place. With none there, the last choice stands; the walk
  /// into the next map starts either way.
  void SetChosenMapIdx(Vec2 mapChoicePos);

  /// The option that is played, or was played last.
  Ref<SceneObject> GetChosenMap() const;
  bool IsLastMap() const { return MapN == kLastMap; }
  /// A save waits until this is over, so that it never holds half a map.
  bool IsGeneratingMaps() const { return mapsBeingGenerated > 0; }

  int CalculateTotalInitializationSteps() const override;
  /// Builds the first map of a fresh run, or of a single-map scene.
  Routine InitializeScene() override;

  void SaveState() override;
  void LoadStateAwake() override;
  void LoadStateStart() override;

  /// A level starts. Not raised by the restore of a save made during a level.
  Event<> OnStartLevelPhase;
  /// The run is between two maps.
  Event<> OnStartTransitionPhase;

  static constexpr int kLastMap = 5;

  int mapsBeingGenerated = 0;
  /// The scene has a single map, and is never restored.
  bool IsUniqueMap = false;
  int Act = 1;
  /// Counted from 1 within the act. Between two maps it is already the next one.
  int MapN = 1;
  PhaseType Phase = PhaseType::Level;
  /// The road with the castle of the map just won, shown between two maps; some scenes have none.
  Ref<SceneObject> transitionScreenTransform;
  /// The scene's map options, in a fixed order: as listed, or else every object with a map
  /// generator, in the order the scene makes them.
  std::vector<Ref<SceneObject>> maps;
  int chosenMapIdx = 0;

 private:
  void Awake() override;
  void Update() override;

  bool BuildsMapAtStart() const;
  void StartTransitionPhase();
  void StartLevelPhase();
  /// Starts an option's generation, and counts it until it ends.
  void StartGeneration(const Ref<ProceduralMapsGenerator>& generator);
  Routine CountGeneration(RoutineHandle generation);
  /// Cleans, curses, regenerates and plans an option.
  void RenewOption(const Ref<SceneObject>& option);
  void HandleEditorKeys();

  DESIGNER_FIELDS(RunManager, IsUniqueMap, Act, MapN, transitionScreenTransform, maps)
};

}  // namespace keepward
