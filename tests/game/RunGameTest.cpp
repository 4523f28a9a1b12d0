// Whole-game tests of the campaign scene, without a window.

#include "battle_ui/ChooseDismantleWeaponUI.h"
#include "battle_ui/ChooseUI.h"
#include "battle_ui/ChooseWaveRewardUI.h"
#include "battle_ui/ShowDropObtainedUI.h"
#include "core/health/HealthSystem.h"
#include "core/saving/SaveManager.h"
#include "core/saving/SaveSlotFile.h"
#include "core/scenes/Loader.h"
#include "core/scenes/LoadingScreen.h"
#include "enemies/EnemyAI.h"
#include "enemies/WaveManager.h"
#include "enemies/data/EnemyTypeSO.h"
#include "engine/devices/Devices.h"
#include "engine/ui/widgets/Button.h"
#include "menus/ConfirmUI.h"
#include "run/LevelManager.h"
#include "run/RunManager.h"
#include "run/data/MapSO.h"
#include "run/maps/ProceduralMapsGenerator.h"
#include "support/WorldTest.h"

namespace keepward {
namespace {

/// A frame twice as long as the usual one, so that a level takes less of the test's time.
constexpr float kLongFrame = 1.0f / 30;
/// Half the road's width, with room for the offsets of the spawns and for crowding.
constexpr float kOffRoad = 1.2f;
/// A unit that has moved no farther than this in that long is stuck.
constexpr float kStuckDistance = 0.2f;
constexpr float kStuckSeconds = 6;

float DistanceToPath(Vec2 point, const std::vector<Vec2>& path) {
  float nearest = std::numeric_limits<float>::max();
  for (size_t i = 1; i < path.size(); ++i) {
    const Vec2 a = path[i - 1];
    const Vec2 ab = path[i] - a;
    const float length = SquaredLength(ab);
    const float t = length > 0 ? Clamp01(glm::dot(point - a, ab) / length) : 0;
    nearest = std::min(nearest, Distance(point, a + ab * t));
  }
  return nearest;
}

/// What a save must bring back of a level.
struct LevelState {
  TileCodeGrid grid;
  std::vector<WaypointPath> paths;
  std::vector<Vec2> nodes;
  /// Each living enemy's kind, place and hit points, sorted.
  std::vector<std::tuple<std::string, float, float, int>> enemies;
  /// Each location's unspawned queue, as kinds and waits.
  std::vector<std::pair<int, std::vector<std::pair<std::string, float>>>> queues;
  int waveNumber = 0;
};

class RunGameTest : public WorldTest {
 protected:
  RunGameTest() { Launch(); }

  /// A new launch that continues slot 1, as its button in the main menu would.
  void Launch() {
    Restart();
    Make("components: {DontDestroyOnLoadManager: , SaveManager: }");
    SaveManager::Instance->SetSavePath(SaveSlotFile(0));
  }
  void EnterRun(std::string scene = "Run") {
    Loader::Load(std::move(scene));
    RunFrames();
    ASSERT_TRUE(RunUntil([] { return !FindOfType<LoadingProgressBar>(); }, 30));
  }
  void Play(float seconds) {
    for (int frame = 0; frame < static_cast<int>(seconds / kLongFrame); ++frame) {
      world->RunFrame(kLongFrame);
    }
  }
  /// Plays until the condition holds, and checks on the way that every enemy keeps to its road
  /// and none stands still while it walks.
  [[nodiscard]] bool PlayUntil(const std::function<bool()>& condition, float gameSeconds) {
    struct Watch {
      Vec2 place;
      float since;
    };
    std::unordered_map<Ref<EnemyAI>, Watch> watched;
    for (float played = 0; played < gameSeconds; played += kLongFrame) {
      if (condition()) return true;
      world->RunFrame(kLongFrame);
      AnswerScreens();
      for (const auto& enemy : FindAllOfType<EnemyAI>()) {
        if (enemy->IsDead()) continue;
        const Vec2 place = enemy->GetObject()->Position();
        EXPECT_LT(DistanceToPath(place, enemy->GetWaypointsPath()), kOffRoad)
            << enemy->GetEnemyType()->enemyId << " left its road at " << place.x << ", " << place.y;
        auto [watch, isNew] = watched.try_emplace(enemy, Watch{place, Time::Now()});
        if (isNew || Distance(place, watch->second.place) > kStuckDistance ||
            enemy->GetState() != EnemyAI::State::Advancing) {
          watch->second = {place, Time::Now()};
        }
        EXPECT_LT(Time::Now() - watch->second.since, kStuckSeconds)
            << enemy->GetEnemyType()->enemyId << " is stuck at " << place.x << ", " << place.y;
        if (HasFailure()) return false;
      }
    }
    return condition();
  }

  /// Takes the first card of a reward screen, breaks up a third weapon, agrees to a question and
  /// closes a popup, as a player who only wants to go on would.
  static void AnswerScreens() {
    if (const auto popup = ShowDropObtainedUI::Instance; popup && popup->IsActive()) {
      World::Get<Devices>().Feed(KeyEvent{Key::Space, true});
      World::Get<Devices>().Feed(KeyEvent{Key::Space, false});
      return;
    }
    if (const auto dialog = FindOfType<ConfirmUI>(); dialog && dialog->IsShown()) {
      return dialog->confirmButton->OnSubmit();
    }
    if (const auto dismantle = FindOfType<ChooseDismantleWeaponUI>();
        dismantle && dismantle->IsShown()) {
      return dismantle->newWeaponTransform->GetComponentInChildren<Button>()->OnSubmit();
    }
    for (const auto& screen : FindAllOfType<ChooseUI>()) {
      if (!screen->IsOpen() || screen->GetCards().empty()) continue;
      const auto button = screen->GetCards().front()->GetComponentInChildren<Button>();
      if (button && button->IsInteractable()) return button->OnSubmit();
    }
  }
  static Ref<ProceduralMapsGenerator> ChosenMap() {
    return RunManager::Instance->GetChosenMap()->GetComponent<ProceduralMapsGenerator>();
  }
  static std::vector<Ref<EnemyAI>> LivingEnemies() {
    std::vector<Ref<EnemyAI>> living;
    for (const auto& enemy : FindAllOfType<EnemyAI>()) {
      if (!enemy->IsDead()) living.push_back(enemy);
    }
    return living;
  }
  static size_t Unspawned() {
    size_t left = 0;
    for (const auto& [location, queue] : WaveManager::Instance->waveLocationsSpawns) {
      left += queue.size();
    }
    return left;
  }
  static LevelState Capture() {
    LevelState state;
    const auto map = ChosenMap();
    state.grid = map->grid;
    state.paths = map->GetWaypointsPathsList().value_or(std::vector<WaypointPath>());
    state.nodes = map->buildingNodesFinal;
    for (const auto& enemy : LivingEnemies()) {
      const Vec2 place = enemy->GetObject()->Position();
      state.enemies.emplace_back(enemy->GetEnemyType()->enemyId, place.x, place.y,
                                 enemy->GetComponent<HealthSystem>()->GetHealthAmount());
    }
    std::ranges::sort(state.enemies);
    for (const auto& [location, queue] : WaveManager::Instance->waveLocationsSpawns) {
      auto& entries =
          state.queues.emplace_back(location, std::vector<std::pair<std::string, float>>());
      for (const Spawn& spawn : queue) {
        entries.second.emplace_back(spawn.enemy->enemyId, spawn.timeAfterSpawn);
      }
    }
    state.waveNumber = WaveManager::Instance->WaveNumber;
    return state;
  }
};

TEST_F(RunGameTest, AnUndefendedLevelRunsFromItsFirstCountdownToTheCastlesFall) {
  EnterRun();
  ASSERT_TRUE(RunManager::Instance);
  EXPECT_EQ(RunManager::Instance->MapN, 1);
  ASSERT_TRUE(RunUntil([] { return WaveManager::Instance->WaveNumber == 1; }, 5))
      << "the first countdown begins as the level starts";

  int spawned = 0;
  int rewardsOffered = 0;
  WaveManager::Instance->OnWaveSpawned.Subscribe(&listener, [&] { ++spawned; });
  const auto rewards = FindOfType<ChooseWaveRewardUI>();
  rewards->OnOpenChooseUI.Subscribe(&listener,
                                    [&] { rewardsOffered += !rewards->GetCards().empty(); });
  const auto level = FindOfType<LevelManager>();
  ASSERT_TRUE(PlayUntil([&] { return level->IsCastleDestroyed(); }, 20 * 60));
  EXPECT_GE(spawned, 1);
  EXPECT_GE(rewardsOffered, 1) << "the hero holds off a wave or two alone";
  EXPECT_EQ(Time::Scale(), 0) << "the game stops under the castle-destroyed panel";
}

TEST_F(RunGameTest, ASaveInMidWaveRestoresTheLevelAndCountsTheWaveDownAgain) {
  EnterRun();
  // Into the first wave, while it is still spawning.
  ASSERT_TRUE(PlayUntil([] { return !LivingEnemies().empty() && Unspawned() > 0; }, 120));
  Play(2);
  ASSERT_FALSE(LivingEnemies().empty());
  ASSERT_GT(Unspawned(), 0u) << "the wave must still be spawning";

  // Nothing moves while the save takes its frames.
  Time::SetScale(0);
  bool saved = false;
  SaveManager::Instance->OnSaved.Subscribe(&listener, [&] { saved = true; });
  SaveManager::Instance->Save();
  ASSERT_TRUE(RunUntil([&] { return saved; }));
  const LevelState before = Capture();

  Launch();
  std::optional<LevelState> restored;
  SaveManager::Instance->OnAllLoaded.Subscribe(&listener, [&] { restored = Capture(); });
  EnterRun();
  ASSERT_TRUE(restored);
  EXPECT_EQ(restored->grid, before.grid);
  EXPECT_EQ(restored->paths, before.paths);
  EXPECT_EQ(restored->nodes, before.nodes);
  EXPECT_EQ(restored->enemies, before.enemies);
  EXPECT_EQ(restored->queues, before.queues);
  EXPECT_EQ(restored->waveNumber, before.waveNumber) << "its countdown has begun again";

  // The rest of the wave waits for a whole countdown.
  const MapsDB& row = ChosenMap()->map->GetMapsDB();
  const float countdown = before.waveNumber == 1 ? row.InitialWaveStartTimer : row.WaveSpawnTimer;
  const size_t waiting = Unspawned();
  Play(countdown - 1);
  EXPECT_EQ(Unspawned(), waiting);
  EXPECT_TRUE(PlayUntil([&] { return Unspawned() < waiting; }, 3));
}

TEST_F(RunGameTest, TheSingleMapSceneAlwaysStartsAFreshLevel) {
  EnterRun();
  bool saved = false;
  SaveManager::Instance->OnSaved.Subscribe(&listener, [&] { saved = true; });
  ASSERT_TRUE(RunUntil([&] { return saved; })) << "the level's start is saved";

  Launch();
  bool restored = false;
  SaveManager::Instance->OnAllLoaded.Subscribe(&listener, [&] { restored = true; });
  EnterRun("1Map");
  EXPECT_FALSE(restored);
  EXPECT_TRUE(RunManager::Instance->IsUniqueMap);
  EXPECT_EQ(RunManager::Instance->maps.size(), 1u);
  EXPECT_TRUE(ChosenMap()->IsInitialized);
  EXPECT_EQ(WaveManager::Instance->WaveNumber, 1);
}

}  // namespace
}  // namespace keepward
