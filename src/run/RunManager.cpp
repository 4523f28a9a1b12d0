/*
 * Switches a run between playing a level and choosing the next map, and keeps the act, map number,
 * phase and chosen option that a save needs. The option being played stands at the origin; between
 * levels it trades places with the transition screen, and every option is cleared, cursed and
 * generated anew. Each switch does its moving and clearing first and raises its event last,
 * because listeners place the hero by the result. Generations run as routines and are counted
 * while they last. Saving and restoring go by an option's index in `maps`, so that order must stay
 * the same.
 */
#include "run/RunManager.h"

#include "battle_ui/choices/MapRewardsManager.h"
#include "battle_ui/scores/BeatLevelUI.h"
#include "battle_ui/shop/ShopUI.h"
#include "core/contracts/ISaveableId.h"
#include "core/feedback/SFXPoolManager.h"
#include "core/projectiles/ProjectilePoolManager.h"
#include "core/saving/SaveManager.h"
#include "core/scenes/LevelInitializer.h"
#include "core/util/CustomDebug.h"
#include "defenders/towers/BuildingsMaster.h"
#include "enemies/EnemyMapSelector.h"
#include "enemies/WaveManager.h"
#include "engine/devices/Devices.h"
#include "engine/scene/Find.h"
#include "engine/storage/SaveStore.h"
#include "run/MapCurses.h"
#include "run/PhaseTransitionsManager.h"
#include "run/maps/MapCleaner.h"
#include "run/maps/ProceduralMapsGenerator.h"

namespace keepward {
namespace {

/// The start-up's share of the loading bar when it builds a map.
constexpr int kMapInitializationSteps = 23;
// Compared with a squared distance, so places count as the same when less than 1e-5 apart.
constexpr float kSamePlace = 1e-10f;

bool IsAt(const SceneObject& object, Vec2 place) {
  return SquaredLength(object.Position() - place) < kSamePlace;
}

// Begins the save keys of one option: index 1 gives "map1", and its position goes under "map1Pos".
std::string OptionId(size_t index) { return fmt::format("map{}", index); }

/// Lowers the count of running generations however the generation ends.
class GenerationCount {
 public:
  explicit GenerationCount(Ref<RunManager> runs) : runs(runs) { ++runs->mapsBeingGenerated; }
  GenerationCount(const GenerationCount&) = delete;
  ~GenerationCount() {
    // The manager may be gone by the time a routine is torn down.
    if (runs) --runs->mapsBeingGenerated;
  }

 private:
  Ref<RunManager> runs;
};

}  // namespace

void RunManager::Awake() {
  if (!Instance) Instance = this;
  // A unique map keeps the number its designer gave it.
  if (!IsUniqueMap) MapN = 1;
  Phase = PhaseType::Level;
  if (maps.empty()) {
    for (const auto& generator : FindAllOfType<ProceduralMapsGenerator>()) {
      maps.push_back(generator->GetObject());
    }
  }
  // Finds the option the scene opens on by its place; if none stands at the origin, the first is
  // taken.
  const auto atOrigin = std::ranges::find_if(
      maps, [](const Ref<SceneObject>& option) { return option && IsAt(*option, Vec2(0)); });
  chosenMapIdx = atOrigin == maps.end() ? 0 : static_cast<int>(atOrigin - maps.begin());
}

Ref<SceneObject> RunManager::GetChosenMap() const {
  return chosenMapIdx >= 0 && chosenMapIdx < static_cast<int>(maps.size()) ? maps[chosenMapIdx]
                                                                           : nullptr;
}

// Phases

void RunManager::NextPhase() {
  switch (Phase) {
    case PhaseType::Level:
      StartTransitionPhase();
      break;
    case PhaseType::Transition:
      StartLevelPhase();
      break;
    case PhaseType::Shop:
      return;
  }
  CustomDebug::Log("The run enters its {} phase", Phase);
}

void RunManager::MoveToShopPhase() {
  // The check makes a repeated call harmless: the first one leaves the level phase at once, so a
  // won map is counted only once. The phase entered is `Transition`, which holds the shop as well.
  if (Phase == PhaseType::Level) NextPhase();
}

void RunManager::MoveToLevelPhase() {
  if (Phase == PhaseType::Transition) NextPhase();
}

void RunManager::MoveToTransitionPhase() {
  if (Phase == PhaseType::Shop) NextPhase();
}

void RunManager::StartTransitionPhase() {
  Phase = PhaseType::Transition;
  ++MapN;
  if (SFXPoolManager::Instance) SFXPoolManager::Instance->ReturnAllToPool();
  if (ProjectilePoolManager::Instance) ProjectilePoolManager::Instance->ReturnAllToPool();
  if (MapRewardsManager::Instance) MapRewardsManager::Instance->DrawMapRewards(MapN);
  // `MapN` has already gone up: after winning map 3 the rewards are drawn for map 4, but the shop
  // is filled for map 3.
  if (ShopUI::Instance) ShopUI::Instance->InitialiseShopUI(Act, MapN - 1);

  // The map just won goes where the transition screen was, and the screen comes to the middle.
  if (const auto chosen = GetChosenMap(); chosen && transitionScreenTransform) {
    // With the screen at (40, -2), the map goes to (40, 0) and the screen to (0, -2). The map must
    // move first, as it reads the screen's old x.
    chosen->SetPosition({transitionScreenTransform->Position().x, 0});
    transitionScreenTransform->SetPosition({0, transitionScreenTransform->Position().y});
  }
  // The map just won is renewed too, so it can serve as an option again.
  for (const Ref<SceneObject>& option : maps) RenewOption(option);
  OnStartTransitionPhase.Raise();
}

void RunManager::StartLevelPhase() {
  Phase = PhaseType::Level;
  const Ref<SceneObject> chosen = GetChosenMap();
  for (const Ref<SceneObject>& option : maps) {
    if (!option) continue;
    if (option == chosen) {
      if (transitionScreenTransform) {
        // The same swap backwards: the screen takes the option's x before the option itself moves
        // to the origin.
        transitionScreenTransform->SetPosition(
            {option->Position().x, transitionScreenTransform->Position().y});
      }
      option->SetPosition(Vec2(0));
    } else if (const auto cleaner = option->GetComponent<MapCleaner>()) {
      cleaner->ResetMap();
    }
  }
  // Any option that can be chosen must carry a generator, since the call relies on one.
  if (chosen) chosen->GetComponent<ProceduralMapsGenerator>()->ActivateMap();
  if (const auto initializer = FindOfType<LevelInitializer>()) initializer->InitialiseLevel();
  OnStartLevelPhase.Raise();
}

void RunManager::RenewOption(const Ref<SceneObject>& option) {
  if (!option) return;
  if (const auto cleaner = option->GetComponent<MapCleaner>()) cleaner->ResetMap();
  // Curses come before the generation, because they shape the map.
  if (const auto curses = option->GetComponent<MapCurses>()) curses->DrawMapCurses();
  StartGeneration(option->GetComponent<ProceduralMapsGenerator>());
  if (const auto plan = option->GetComponent<EnemyMapSelector>()) plan->UpdateEnemiesLevel();
}

void RunManager::StartGeneration(const Ref<ProceduralMapsGenerator>& generator) {
  if (!generator) return;
  // The generator runs the work and this manager a second routine that waits for it, so the caller
  // goes on without waiting.
  StartRoutine(CountGeneration(generator->StartRoutine(generator->InitializeScene())));
}

Routine RunManager::CountGeneration(RoutineHandle generation) {
  // It needs its name: an unnamed temporary would die at the end of this line and lower the count
  // before the generation was over.
  const GenerationCount counted(this);
  co_await generation;
}

void RunManager::SetChosenMapIdx(Vec2 mapChoicePos) {
  for (size_t i = 0; i < maps.size(); ++i) {
    // The choice is matched by place. If no option stands there, the former choice holds and the
    // hero sets off with it.
    if (!maps[i] || !IsAt(*maps[i], mapChoicePos)) continue;
    chosenMapIdx = static_cast<int>(i);
    // Only the option picked has its curses committed; those of the others lapse when they are
    // next drawn.
    if (const auto curses = maps[i]->GetComponent<MapCurses>()) curses->CommitMapCurses();
    break;
  }
  if (PhaseTransitionsManager::Instance) {
    PhaseTransitionsManager::Instance->TransitionOutTransitionPhase();
  }
}

// Start-up

bool RunManager::BuildsMapAtStart() const {
  // A restored run gets its map from `LoadStateAwake` instead, so building one here would replace
  // it.
  return IsUniqueMap || !SaveManager::Instance || SaveManager::Instance->IsNewLoad();
}

int RunManager::CalculateTotalInitializationSteps() const {
  return BuildsMapAtStart() ? kMapInitializationSteps : 0;
}

Routine RunManager::InitializeScene() {
  const Ref<SceneObject> chosen = GetChosenMap();
  if (BuildsMapAtStart() && chosen) {
    if (const auto curses = chosen->GetComponent<MapCurses>()) {
      curses->DrawMapCurses();
      curses->CommitMapCurses();
    }
    const auto generator = chosen->GetComponent<ProceduralMapsGenerator>();
    {
      // The inner block ends the count as soon as the map is built, before it is activated and the
      // level's listeners are told.
      const GenerationCount counted(this);
      co_await generator->InitializeScene();
    }
    generator->ActivateMap();
    if (const auto plan = chosen->GetComponent<EnemyMapSelector>()) plan->UpdateEnemiesLevel();
    OnStartLevelPhase.Raise();
  }
  co_await NextFrame();
}

// Saving

void RunManager::SaveState() {
  SaveStore::Save("Act", Act);
  SaveStore::Save("MapN", MapN);
  SaveStore::Save("Phase", Phase);
  SaveStore::Save("chosenMapIdx", chosenMapIdx);
  for (size_t i = 0; i < maps.size(); ++i) {
    if (!maps[i]) continue;
    const std::string id = OptionId(i);
    SaveStore::Save(id + "Pos", maps[i]->Position());
    // Each part writes under its option's id, which keeps the same kind of part on two options
    // apart.
    for (const auto& part : maps[i]->GetComponents<ISaveableId>()) part->SaveState(id);
  }
  if (transitionScreenTransform) {
    SaveStore::Save("transitionScreenPos", transitionScreenTransform->Position());
  }
}

void RunManager::LoadStateAwake() {
  Act = SaveStore::Load("Act", 1);
  MapN = SaveStore::Load("MapN", 1);
  Phase = SaveStore::Load("Phase", PhaseType::Level);
  chosenMapIdx = SaveStore::Load("chosenMapIdx", 0);

  for (size_t i = 0; i < maps.size(); ++i) {
    const Ref<SceneObject> option = maps[i];
    if (!option) continue;
    const std::string id = OptionId(i);
    // A map is drawn around its option, so the option must stand where it is played.
    option->SetPosition(Vec2(0));
    // Between maps all options are on offer and are restored in full. In a level only the chosen
    // one is: with index 1 of three, options 0 and 2 get just their positions back and are
    // generated anew after the level.
    if (Phase != PhaseType::Level || static_cast<int>(i) == chosenMapIdx) {
      // The curses first, for they shape the map's row; then the map, then the rest.
      const auto curses = option->GetComponent<MapCurses>();
      const auto generator = option->GetComponent<ProceduralMapsGenerator>();
      if (curses) curses->LoadState(id);
      if (generator) generator->LoadState(id);
      for (const auto& part : option->GetComponents<ISaveableId>()) {
        // These two are loaded already; a second pass would load them again, out of order.
        if (part != curses && part != generator) part->LoadState(id);
      }
    }
    // Only now may the option move to its saved place, after its map has been drawn around the
    // origin.
    option->SetPosition(SaveStore::Load(id + "Pos", Vec2(0)));
  }
  if (transitionScreenTransform) {
    transitionScreenTransform->SetPosition(
        SaveStore::Load("transitionScreenPos", transitionScreenTransform->Position()));
  }
}

void RunManager::LoadStateStart() {
  switch (Phase) {
    case PhaseType::Level:
      if (WaveManager::Instance) WaveManager::Instance->InitiateSpawnWaves(false);
      if (const auto chosen = GetChosenMap()) {
        chosen->GetComponent<ProceduralMapsGenerator>()->ActivateMap();
      }
      break;
    case PhaseType::Transition:
      if (ShopUI::Instance) ShopUI::Instance->LoadStateStart();
      // Brings the hero onto the screen and fades in as after a won map. The level case raises no
      // event, so a restored level skips the walk out of the castle.
      OnStartTransitionPhase.Raise();
      break;
    case PhaseType::Shop:
      break;
  }
}

// Developer keys

void RunManager::Update() {
  if (World::IsEditor()) HandleEditorKeys();
}

void RunManager::HandleEditorKeys() {
  const Devices& devices = World::Get<Devices>();
  if (devices.WasKeyPressed(Key::N)) {
    // From a level the key takes the same way as a win, with its walk and fade; from another phase
    // it switches at once.
    if (Phase == PhaseType::Level && PhaseTransitionsManager::Instance) {
      PhaseTransitionsManager::Instance->TransitionToShopPhase();
      if (BuildingsMaster::Instance) BuildingsMaster::Instance->ResetBuildings();
    } else if (Phase != PhaseType::Level) {
      NextPhase();
    }
  }
  // The map is built anew under the curses it has.
  if (const auto chosen = GetChosenMap(); chosen && devices.WasKeyPressed(Key::M)) {
    if (const auto cleaner = chosen->GetComponent<MapCleaner>()) cleaner->ResetMap();
    StartGeneration(chosen->GetComponent<ProceduralMapsGenerator>());
    if (const auto plan = chosen->GetComponent<EnemyMapSelector>()) plan->UpdateEnemiesLevel();
  }
  if (devices.WasKeyPressed(Key::L) && BeatLevelUI::Instance) {
    BeatLevelUI::Instance->ShowBeatLevelUI();
  }
}

}  // namespace keepward
