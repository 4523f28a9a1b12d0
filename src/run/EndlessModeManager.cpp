/*
 * Offers endless play and, once it is accepted, sends squads down every path at once. The continue
 * button leads through `Answer` to `StartEndlessMode`, which loads the squads and starts one
 * routine; after a short wait that routine stamps the start time and starts a loop for each path.
 * The loops share the squad list, the offset and the start time, so all three must be set before
 * they run.
 */
#include "run/EndlessModeManager.h"

#include "core/util/CustomDebug.h"
#include "core/util/Helpers.h"
#include "enemies/EnemyPoolManager.h"
#include "enemies/WaveManager.h"
#include "enemies/data/SquadListSO.h"
#include "engine/content/ContentLibrary.h"
#include "engine/platform/Random.h"
#include "engine/ui/widgets/Button.h"

namespace keepward {
namespace {

/// The act's hardest wave, whose squads endless play sends.
constexpr int kLastMap = 5;
constexpr int kLastWave = 8;
/// Before the first squads, for the player's hands to find the hero again.
constexpr float kFirstSquadDelay = 2;
/// The waits between enemies never fall below this.
constexpr float kShortestWait = 0.1f;
constexpr float kDecaySeconds = 300;

}  // namespace

void EndlessModeManager::Awake() {
  Instance = this;
  isEndlessModeActive = false;
}

void EndlessModeManager::Start() {
  if (panel) panel->SetActive(false);
}

void EndlessModeManager::ShowEndlessModeStartUI(std::function<void()> onSurrenderAction) {
  surrenderAction = std::move(onSurrenderAction);
  if (continueButton) {
    // Showing the offer a second time would otherwise leave two handlers on the button.
    continueButton->OnClick.Clear();
    continueButton->OnClick.Subscribe(this, [this] {
      Answer([manager = Ref<EndlessModeManager>(this)] {
        if (manager) manager->StartEndlessMode();
      });
    });
  }
  if (cancelButton) {
    cancelButton->OnClick.Clear();
    cancelButton->OnClick.Subscribe(this, [this] { Answer(surrenderAction); });
  }
  Time::SetScale(0);
  ShowUI();
}

void EndlessModeManager::Answer(const std::function<void()>& action) {
  // A second click in the same frame finds the panel hidden already.
  if (!IsOfferShown()) return;
  // The copy keeps the function alive if the action itself assigns `surrenderAction` anew.
  const std::function<void()> run = action;
  if (run) run();
  HideUI();
}

void EndlessModeManager::ShowUI() {
  const bool wasShown = IsOfferShown();
  if (panel) panel->SetActive(true);
  // The panel counter hears one open for each close.
  if (!wasShown) OnOpenUI.Raise();
}

void EndlessModeManager::HideUI() {
  if (!IsOfferShown()) return;
  panel->SetActive(false);
  OnCloseUI.Raise();
}

void EndlessModeManager::StartEndlessMode() {
  if (isEndlessModeActive) return;
  Time::SetScale(1);
  isEndlessModeActive = true;
  for (const Ref<SceneObject>& screen : turnOffUIs) {
    if (screen) screen->SetActive(false);
  }
  if (battleUI) battleUI->SetActive(true);
  if (timerUI) timerUI->SetActive(true);
  const float offset = WaveManager::Instance ? WaveManager::Instance->GetSpawnOffset() : 0;
  offSetVector = Vec2(offset, offset);
  _squadDB = Content().Catalogue<SquadListSO>();
  _allLastWaveSquads = _squadDB->GetSquadListMapWave(kLastMap, kLastWave);
  if (_allLastWaveSquads.empty()) {
    CustomDebug::LogBug("Endless play has no squads: map {} wave {} lists none", kLastMap,
                        kLastWave);
  }
  CustomDebug::Log("Endless play starts with {} squads", _allLastWaveSquads.size());
  StartRoutine(SpawnEnemiesRoutine());
}

float EndlessModeManager::GetEndlessPlayTime() const {
  // The mode is active for a moment before the clock is stamped, so the start time is tested too.
  return isEndlessModeActive && startEndlessModeTime > 0 ? Time::Now() - startEndlessModeTime : 0;
}

float EndlessModeManager::TimeDecay5min(float t) {
  // After 150 seconds this is 1 - 150 / 300 = 0.5; after 400 the clamp turns -0.33 into 0.
  return std::clamp(1 - t / kDecaySeconds, 0.0f, 1.0f);
}

Routine EndlessModeManager::SpawnEnemiesRoutine() {
  co_await Helpers::GetWait(kFirstSquadDelay);
  // The decay counts from here, after the first wait, so the first squads come with their full
  // waits.
  startEndlessModeTime = Time::Now();
  if (!WaveManager::Instance) co_return;
  for (const WaypointPath& path : WaveManager::Instance->GetPathsList()) {
    StartRoutine(SpawnLocationRoutine(path));
  }
}

// The path is a copy held by the routine, which lives on after the loop that started it.
Routine EndlessModeManager::SpawnLocationRoutine(WaypointPath path) {
  if (path.empty() || _allLastWaveSquads.empty()) co_return;
  bool right = false;
  while (true) {
    // The first squad of every road comes on its right.
    right = !right;
    const std::string& squad =
        _allLastWaveSquads[Random::Range(0, static_cast<int>(_allLastWaveSquads.size()))];
    const SpawnQueue queue = _squadDB->GetPrepareTimedQueue(squad, 1);
    // Taken once for each squad, so its enemies share one factor however long they take to come.
    const float factor = TimeDecay5min(Time::Now() - startEndlessModeTime);
    for (const Spawn& spawn : queue) co_await SpawnEnemy(path, spawn, right, factor);
    // A squad without enemies would have the road draw again within the frame, for ever.
    if (queue.empty()) co_await Helpers::GetWait(kShortestWait);
  }
}

Routine EndlessModeManager::SpawnEnemy(WaypointPath path, Spawn spawn, bool shouldSpawnOffsetRight,
                                       float speedMultiplier) {
  const Vec2 offset = shouldSpawnOffsetRight ? offSetVector : -offSetVector;
  if (EnemyPoolManager::Instance && spawn.enemy) {
    // The enemy is placed beside the road's first point and is given the same offset along with
    // the path.
    EnemyPoolManager::Instance->GetEnemy(path.front() + offset, spawn.enemy, path, offset);
  }
  // A wait of 2 seconds becomes 2 * 0.5 + 0.1 = 1.1 at half decay, and 0.1 after five minutes.
  co_await Helpers::GetWait(spawn.timeAfterSpawn * speedMultiplier + kShortestWait);
}

}  // namespace keepward
