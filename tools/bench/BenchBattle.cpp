#include "BenchBattle.h"

#include <array>
#include <cstdlib>
#include <functional>

#include "app/GamePlatform.h"
#include "core/health/HealthSystem.h"
#include "core/movement/Mover.h"
#include "core/scenes/Loader.h"
#include "core/scenes/LoadingScreen.h"
#include "core/stats/StatModifiers.h"
#include "defenders/Castle.h"
#include "defenders/data/BuildingTypeListSO.h"
#include "defenders/data/TowerUpgradeListSO.h"
#include "defenders/towers/BuildingNode.h"
#include "defenders/towers/BuildingsMaster.h"
#include "enemies/EnemyAI.h"
#include "enemies/EnemyPoolManager.h"
#include "enemies/WaveManager.h"
#include "enemies/data/EnemyTypeListSO.h"
#include "engine/content/ContentLibrary.h"
#include "engine/graphics/Camera.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/scene/Find.h"
#include "engine/storage/PreferenceStore.h"
#include "menus/tutorial/TutorialManager.h"
#include "run/PhaseTransitionsManager.h"

namespace keepward {
namespace {

/// The single-map scene on the campaign's last map, which has the most roads and plots.
constexpr std::string_view kScene = R"(
extends: 1Map
objects:
  Run:
    components:
      RunManager: {MapN: 5}
)";

/// Three towers of each type, each of the three on another branch, in the order they are built.
const std::vector<std::vector<std::string_view>> kTowerSteps = {
    {"ArcherTower", "ArcherTower2", "ArcherVolley3", "ArcherVolley4"},
    {"MageTower", "MageTower2", "MageFreeze3", "MageFreeze4"},
    {"Mortar", "Mortar2", "MortarBreak3", "MortarBreak4"},
    {"BarbarianHut", "BarbarianHut2", "HutBerserker3", "HutBerserker4"},
    {"ArcherTower", "ArcherTower2", "ArcherPoison3", "ArcherPoison4"},
    {"MageTower", "MageTower2", "MageBurn3", "MageBurn4"},
    {"Mortar", "Mortar2", "MortarBurst3", "MortarBurst4"},
    {"BarbarianHut", "BarbarianHut2", "HutValkyrie3", "HutValkyrie4"},
    {"ArcherTower", "ArcherTower2", "ArcherMarksman3", "ArcherMarksman4"},
    {"MageTower", "MageTower2", "MageArcane3", "MageArcane4"},
    {"Mortar", "Mortar2", "MortarFrost3", "MortarFrost4"},
    {"BarbarianHut", "BarbarianHut2", "HutThrower3", "HutThrower4"},
};

/// The kinds of the later maps' waves, in turn. Left out are the bosses and those that bring
/// enemies of their own, which would change the count.
constexpr std::array kKinds = {"Orc",           "OrcArcher", "Skeleton",       "OrcBerserker",
                               "OrcCleaver",    "OrcShaman", "SkeletonArcher", "OrcPriest",
                               "Ogre",          "AshWraith", "SkeletonPriest", "AshWarden",
                               "GoblinSlinger", "OgreElite", "Goblin",         "SneakyGoblin"};

/// Its last map has plots for 12 towers (the first seed's has only 11).
constexpr uint64_t kSeed = 2;
/// What the hero's hit points are raised by, so that he stands among a thousand.
constexpr float kHeroToughness = 1e7f;
/// How long the stretch of `OneStretch` is, in world units.
constexpr float kStretch = 3;
/// Enemies are replaced this many waypoints before the castle, so that it is never reached.
constexpr int kWaypointsShortOfCastle = 3;
/// The offsets of the spawns, as the waves give them.
constexpr float kSideways = 0.25f;

std::filesystem::path FreshFolder() {
  std::string folder = std::filesystem::temp_directory_path() / "keepward-bench-XXXXXX";
  if (!mkdtemp(folder.data())) throw std::runtime_error("no temporary folder");
  return folder;
}

float Length(const std::vector<Vec2>& road) {
  float length = 0;
  for (size_t i = 1; i < road.size(); ++i) length += Distance(road[i - 1], road[i]);
  return length;
}

void RunUntil(World& world, const std::function<bool()>& condition, std::string_view what) {
  for (int frame = 0; frame < 60 * 120; ++frame) {
    if (condition()) return;
    world.RunFrame(BenchBattle::kFrame);
  }
  throw std::runtime_error(fmt::format("the battle was not ready: {}", what));
}

}  // namespace

BenchBattle::BenchBattle(int enemies, Spread spread) : dataDir(FreshFolder()), spread(spread) {
  Platform platform = GamePlatform();
  platform.dataDir = dataDir;
  platform.seed = kSeed;
  Log::SetEcho(Log::Echo::Problems);
  world.emplace(std::move(platform));
  Log::OnProblem().Subscribe(&listener, [this](const LogEntry& entry) {
    if (entry.IsFailure()) ++errors;
  });
  EnterScene();
  BuildTowers();
  PlaceHero();
  const auto& catalogue = *Content().Catalogue<EnemyTypeListSO>();
  for (const char* id : kKinds) kinds.push_back(catalogue.GetEnemyTypeSOById(id));
  for (int i = 0; i < enemies; ++i) {
    fighters.push_back(Spawn(kinds[i % kinds.size()]));
    // They arrive over a few frames, as a wave's do, which spreads their searches over the frames.
    if (i % 20 == 19) RunFrame();
  }
  // Until the huts' men are out and every enemy has met the defences.
  for (int frame = 0; frame < 120; ++frame) {
    RunFrame();
    Sustain();
  }
}

BenchBattle::~BenchBattle() {
  world.reset();
  std::error_code ignored;
  std::filesystem::remove_all(dataDir, ignored);
}

void BenchBattle::EnterScene() {
  // Through the tutorial already, whose pages would hold the game up.
  PreferenceStore::Set(TutorialManager::kPassedKey, 1);
  PreferenceStore::Set(TutorialManager::kPassedCursesKey, 1);
  Content().AddFile("scenes/BenchBattle.yaml", std::string(kScene));
  Loader::Load("BenchBattle");
  world->RunFrame(kFrame);
  RunUntil(
      *world,
      [] {
        return !Loader::IsLoading() && !FindOfType<LoadingProgressBar>() && WaveManager::Instance &&
               PhaseTransitionsManager::Instance && !PhaseTransitionsManager::Instance->IsFading();
      },
      "the level did not start");
  // No wave comes: the battle's enemies are its own.
  WaveManager::Instance->StopAllRoutines();
  roads = WaveManager::Instance->GetPathsList();
  if (roads.empty()) throw std::runtime_error("the map has no roads");
  hero = FindWithTag("Player");
  castle = FindOfType<Castle>()->GetObject();
}

void BenchBattle::BuildTowers() {
  auto& buildings = *BuildingsMaster::Instance;
  const auto plots = buildings.GetAllBuildingNodes();
  if (std::ssize(plots) < kTowers) {
    throw std::runtime_error(fmt::format("the map has only {} plots", plots.size()));
  }
  const auto& types = *Content().Catalogue<BuildingTypeListSO>();
  const auto& options = *Content().Catalogue<TowerUpgradeListSO>();
  for (int i = 0; i < kTowers; ++i) {
    const Vec2 at = plots[i]->GetObject()->Position();
    buildings.BuildNew(at, types.GetBuildingTypeSOById(kTowerSteps[i].front()), true);
    for (size_t step = 1; step < kTowerSteps[i].size(); ++step) {
      buildings.UpgradeTower(at, options.GetTowerUpgradeById(kTowerSteps[i][step]), true);
    }
  }
}

void BenchBattle::PlaceHero() {
  // Halfway down the longest road, where the enemies pass him.
  const Stretch longest = Where(Spread::OneStretch);
  const auto& road = roads[longest.road];
  const Vec2 spot = road[road.size() / 2];
  hero->GetComponent<Mover>()->StartOnClickMoveAction(spot);
  RunUntil(
      *world, [&] { return Distance(hero->Position(), spot) < 0.5f; }, "the hero did not arrive");
  // He is hurt as ever, but a crowd cannot kill him within a frame, before `Sustain` heals him.
  hero->GetComponent<StatModifiers>()->AddAdditiveStatModifiers(Stat::HP, kHeroToughness);
  hero->GetComponent<StatsSystem>()->UpdateStats();
  hero->GetComponent<HealthSystem>()->HealFull();
  // The view of the fight, as a player who scrolled there would have it.
  FindOfType<Camera>()->GetObject()->SetPosition(spot);
}

BenchBattle::Stretch BenchBattle::Where(Spread spread) const {
  if (spread == Spread::AlongTheRoads) {
    const int road = Random::Range(0, static_cast<int>(roads.size()));
    return {road, 0, Length(roads[road])};
  }
  int longest = 0;
  for (int road = 1; road < std::ssize(roads); ++road) {
    if (Length(roads[road]) > Length(roads[longest])) longest = road;
  }
  const float middle = Length(roads[longest]) / 2;
  return {longest, middle - kStretch / 2, middle + kStretch / 2};
}

BenchBattle::Fighter BenchBattle::Spawn(Ref<EnemyTypeSO> kind) {
  const Stretch stretch = Where(spread);
  const auto& road = roads[stretch.road];
  const int last = static_cast<int>(road.size()) - 1 - kWaypointsShortOfCastle;
  // A point of the stretch, found by walking the road.
  float left = Random::Range(stretch.from, stretch.to);
  size_t next = 1;
  Vec2 at = road.front();
  for (; next < road.size(); ++next) {
    const float step = Distance(road[next - 1], road[next]);
    if (left <= step || static_cast<int>(next) >= last) {
      at = road[next - 1] + (road[next] - road[next - 1]) * std::min(1.0f, left / step);
      break;
    }
    left -= step;
  }
  next = std::min(next, road.size() - 1);
  // Past the stretch, or near the castle, it is replaced.
  int beyond = last;
  if (spread == Spread::OneStretch) {
    float walked = 0;
    for (beyond = 1; beyond < last; ++beyond) {
      walked += Distance(road[beyond - 1], road[beyond]);
      if (walked > stretch.to) break;
    }
  }
  const Vec2 offset(Random::Range(-kSideways, kSideways), Random::Range(-kSideways, kSideways));
  const std::vector<Vec2> ahead(road.begin() + static_cast<std::ptrdiff_t>(next), road.end());
  const auto unit = EnemyPoolManager::Instance->GetEnemy(at + offset, kind, ahead, offset);
  // So that the hero never levels up, which would open the choice of a skill and stop the game.
  unit->DontProvideExp();
  return {unit, kind, beyond - static_cast<int>(next)};
}

void BenchBattle::RunFrame() { world->RunFrame(kFrame); }

void BenchBattle::Sustain() {
  // All are looked at before any is replaced, since a new one may be a unit that the pool took
  // back from another in the list.
  std::vector<Fighter*> replaced;
  for (Fighter& fighter : fighters) {
    const auto& unit = fighter.unit;
    const bool gone = !unit || unit->IsDead() || !unit->GetObject()->IsActiveInHierarchy();
    if (!gone && unit->GetWaypointIndex() < fighter.lastWaypoint) continue;
    if (!gone) unit->Kill();
    replaced.push_back(&fighter);
  }
  for (Fighter* fighter : replaced) *fighter = Spawn(fighter->kind);
  hero->GetComponent<HealthSystem>()->HealFull();
  castle->GetComponent<HealthSystem>()->HealFull();
}

int BenchBattle::LivingEnemies() const {
  return static_cast<int>(std::ranges::count_if(fighters, [](const Fighter& fighter) {
    return fighter.unit && !fighter.unit->IsDead() &&
           fighter.unit->GetObject()->IsActiveInHierarchy();
  }));
}

}  // namespace keepward
