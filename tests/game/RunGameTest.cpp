// Whole-game tests of the campaign scene, without a window: a level, its saves, a campaign
// continued from each of them, and runs begun one after another in a single launch.

#include <fstream>

#include "abilities/RelicsCollection.h"
#include "abilities/SkillUpgradesCollection.h"
#include "abilities/SkillsStore.h"
#include "abilities/data/RelicsListSO.h"
#include "abilities/data/SkillSO.h"
#include "abilities/data/SkillUpgradesListSO.h"
#include "abilities/data/SkillsListSO.h"
#include "abilities/data/WaveRewardsListSO.h"
#include "abilities/data/WaveRewardsSO.h"
#include "battle_ui/ChooseUI.h"
#include "battle_ui/choices/ChooseDismantleWeaponUI.h"
#include "battle_ui/choices/ChooseMapUI.h"
#include "battle_ui/choices/ChooseRelicUI.h"
#include "battle_ui/choices/ChooseWaveRewardUI.h"
#include "battle_ui/choices/MapRewardsManager.h"
#include "battle_ui/choices/ShowDropObtainedUI.h"
#include "battle_ui/hud/CollectCoinUI.h"
#include "battle_ui/hud/PlaytimeTimerUI.h"
#include "battle_ui/hud/SkillSlotUI.h"
#include "battle_ui/scores/AfterGameUI.h"
#include "battle_ui/scores/BeatLevelUI.h"
#include "battle_ui/scores/GameOverScoreUI.h"
#include "battle_ui/scores/RetryLastWaveManager.h"
#include "battle_ui/shop/ShopRerollButton.h"
#include "battle_ui/shop/ShopSlotUI.h"
#include "battle_ui/shop/ShopUI.h"
#include "battle_ui/towers/SellTower.h"
#include "battle_ui/waves/StartWaveUI.h"
#include "core/health/HealthSystem.h"
#include "core/saving/SaveManager.h"
#include "core/saving/SaveSlotFile.h"
#include "core/scenes/DontDestroyOnLoadManager.h"
#include "core/scenes/Loader.h"
#include "core/scenes/LoadingScreen.h"
#include "core/stats/StatModifiers.h"
#include "core/stats/StatsSystem.h"
#include "defenders/Castle.h"
#include "defenders/CurrenciesManager.h"
#include "defenders/data/BuildingTypeListSO.h"
#include "defenders/data/TowerUpgradeListSO.h"
#include "defenders/data/TraitRarity.h"
#include "defenders/data/TraitsListSO.h"
#include "defenders/data/WeaponListSO.h"
#include "defenders/hero/HeroExperience.h"
#include "defenders/hero/WeaponManager.h"
#include "defenders/hero/WeaponSkinChanger.h"
#include "defenders/towers/BuildingNode.h"
#include "defenders/towers/BuildingsMaster.h"
#include "defenders/towers/TowerAttack.h"
#include "defenders/traits/TraitsCollection.h"
#include "enemies/EnemyAI.h"
#include "enemies/EnemyTarget.h"
#include "enemies/WaveManager.h"
#include "enemies/data/EnemyTypeSO.h"
#include "engine/animation/Animator.h"
#include "engine/animation/skeleton/SkeletonView.h"
#include "engine/devices/Devices.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/platform/Log.h"
#include "engine/platform/Screen.h"
#include "engine/storage/Files.h"
#include "engine/ui/TypewriterText.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/widgets/Button.h"
#include "input/UIManager.h"
#include "menus/ConfirmUI.h"
#include "menus/dialogues/DialogueMaster.h"
#include "menus/pause/PauseUI.h"
#include "run/LevelManager.h"
#include "run/MapCurses.h"
#include "run/PhaseTransitionsManager.h"
#include "run/RunManager.h"
#include "run/StartRunDecisions.h"
#include "run/data/MapSO.h"
#include "run/maps/ProceduralMapsGenerator.h"
#include "run/scores/LevelScoreTracker.h"
#include "run/scores/RunDamageTracker.h"
#include "support/GameSceneTest.h"
#include "support/Hand.h"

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

/// What a player can see of a level's defences and of the hero, row by row: each row's name and
/// what it shows.
using Sights = std::map<std::string, std::string>;

std::string StatsOf(const SceneObject& unit) {
  const auto stats = unit.GetComponent<StatsSystem>();
  std::string text;
  for (const auto& [stat, name] : Enumerators<Stat>()) {
    text += fmt::format("{} {}, ", name, stats->GetStat(stat));
  }
  return text;
}

/// Where each picture and each shooter of a tower is, and what it shows or shoots.
std::string LooksOf(const SceneObject& tower) {
  std::string text;
  for (const auto& renderer : tower.GetComponentsInChildren<SpriteRenderer>()) {
    const std::string sprite = renderer->sprite ? renderer->sprite.Name() : "-";
    // A picture that moves by its own clip, such as the mage's floating crystal, is only named.
    if (renderer->GetObject()->GetComponent<Animator>()) {
      text += fmt::format("{} {}; ", renderer->GetObject()->Name(), sprite);
      continue;
    }
    const Vec2 at = renderer->GetObject()->Position() - tower.Position();
    text += fmt::format("{} {} at {},{}; ", renderer->GetObject()->Name(), sprite, at.x, at.y);
  }
  for (const auto& shooter : tower.GetComponentsInChildren<TowerAttack>()) {
    const Vec2 at = shooter->GetObject()->Position() - tower.Position();
    text += fmt::format("{} shoots {} from {},{}; ", shooter->GetObject()->Name(),
                        shooter->GetProjectile() ? shooter->GetProjectile()->AssetName() : "-",
                        at.x, at.y);
  }
  for (const auto& figure : tower.GetComponentsInChildren<SkeletonView>()) {
    text += fmt::format("{} wears {}; ", figure->GetObject()->Name(), figure->SkinName());
  }
  return text;
}

std::string PlotRow(Vec2 at) { return fmt::format("plot {},{}", at.x, at.y); }

Sights WhatThePlayerSees() {
  Sights seen;
  const auto& buildings = *BuildingsMaster::Instance;
  for (const auto& node : buildings.GetAllBuildingNodes()) {
    const Vec2 at = node->GetObject()->Position();
    const std::string plot = PlotRow(at);
    if (!node->IsBuilt()) {
      seen[plot] = "empty";
      continue;
    }
    std::vector<std::string> options;
    for (const auto& option : buildings.GetTowerUpgrades(at))
      options.push_back(option->towerLevelId);
    seen[plot] = fmt::format("{} as {}, level {}, options {}, sells for {}",
                             node->GetBuildingType()->towerId, node->GetCurrentTowerId(),
                             node->GetLevel(), fmt::join(options, " "), buildings.GetTowerCost(at));
    seen[plot + " stats"] = StatsOf(*node->GetTowerTransform());
    seen[plot + " looks"] = LooksOf(*node->GetTowerTransform());
  }
  seen["towers"] =
      fmt::format("{} standing, {} distinct, highest level {}", buildings.GetTowerCount(),
                  buildings.GetDistinctTowerCount(), buildings.GetMaxTowerLevel());

  const auto& wallet = *CurrenciesManager::Instance;
  seen["wallet"] = fmt::format(
      "{} Resources, {} Gold, {} Crystals", wallet.GetCurrencyAmount(Currency::Resources),
      wallet.GetCurrencyAmount(Currency::Gold), wallet.GetCurrencyAmount(Currency::Crystals));
  const auto rate = wallet.GetResourcesProductionRateInfo();
  seen["production"] =
      fmt::format("{} a tick: {} + {} permanent ({} increases), bonus {}, curse {}",
                  wallet.GetResourcesProductionRate(), rate.amountPerTick, rate.permanentIncrease,
                  wallet.GetNPermanentResourcesProduction(), rate.bonus, rate.curse);

  const auto hero = FindWithTag("Player");
  const auto heroStats = hero->GetComponent<StatsSystem>();
  const auto heroHealth = hero->GetComponent<HealthSystem>();
  seen["hero"] = fmt::format("level {}, {} xp, {}/{} in the level, {}/{} HP",
                             heroStats->CurrentLevel, hero->GetComponent<HeroExperience>()->exp,
                             heroStats->CurrentLevelExp, heroStats->ExpToNextLevel,
                             heroHealth->GetHealthAmount(), heroHealth->GetHealthAmountMax());
  const auto weapons = hero->GetComponent<WeaponManager>();
  seen["hero weapons"] = fmt::format(
      "wields {}, carries {}, looks {} with {}, moves as {}", weapons->GetMainWeapon()->weaponId,
      weapons->GetSecondaryWeapon() ? weapons->GetSecondaryWeapon()->weaponId : "-",
      hero->GetComponentInChildren<SkeletonView>()->SkinName(),
      EnumName(hero->GetComponent<WeaponSkinChanger>()->GetWeapon()),
      hero->GetComponentInChildren<Animator>()->Controller()->AssetName());
  seen["hero stats"] = StatsOf(*hero);
  for (const auto& [trait, owned] : hero->GetComponent<TraitsCollection>()->GetTraitsDict()) {
    seen["trait " + trait->traitId] =
        fmt::format("level {}, gain {}, slot {}", owned.level, owned.gain, owned.slot);
  }

  const auto castle =
      RunManager::Instance->GetChosenMap()->GetComponentInChildren<Castle>()->GetObject();
  const auto castleHealth = castle->GetComponent<HealthSystem>();
  const auto castleGains = castle->GetComponent<StatModifiers>();
  seen["castle"] =
      fmt::format("{}/{} HP", castleHealth->GetHealthAmount(), castleHealth->GetHealthAmountMax());
  seen["castle stats"] = StatsOf(*castle);
  for (const auto& [stat, name] : Enumerators<Stat>()) {
    const float add = castleGains->GetAdditiveModifiers(stat);
    const float pct = castleGains->GetPercentageModifiers(stat);
    if (add != 0 || pct != 0)
      seen[fmt::format("castle gains {}", name)] = fmt::format("+{} +{}%", add, pct);
  }
  return seen;
}

class RunGameTest : public GameSceneTest {
 protected:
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
    // The story's line on show, which moves on once it has stood a second.
    if (const auto story = FindOfType<DialogueMaster>(); story && story->IsDialogueActive()) {
      return story->GetComponentInChildren<Button>()->OnSubmit();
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
  EnterScene();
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
  EnterScene();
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
  const float played = FindOfType<PlaytimeTimerUI>()->GetTime();
  ASSERT_GT(played, 2);

  Launch();
  std::optional<LevelState> restored;
  SaveManager::Instance->OnAllLoaded.Subscribe(&listener, [&] { restored = Capture(); });
  EnterScene();
  ASSERT_TRUE(restored);
  EXPECT_NEAR(FindOfType<PlaytimeTimerUI>()->GetTime(), played, 0.5f)
      << "the clock goes on from the time saved";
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
  EnterScene();
  bool saved = false;
  SaveManager::Instance->OnSaved.Subscribe(&listener, [&] { saved = true; });
  ASSERT_TRUE(RunUntil([&] { return saved; })) << "the level's start is saved";

  Launch();
  bool restored = false;
  SaveManager::Instance->OnAllLoaded.Subscribe(&listener, [&] { restored = true; });
  EnterScene("1Map");
  EXPECT_FALSE(restored);
  EXPECT_TRUE(RunManager::Instance->IsUniqueMap);
  EXPECT_EQ(RunManager::Instance->maps.size(), 1u);
  EXPECT_TRUE(ChosenMap()->IsInitialized);
  EXPECT_EQ(WaveManager::Instance->WaveNumber, 1);
}

TEST_F(RunGameTest, ASaveBringsBackTheTowersWalletHeroWeaponsTraitsAndCastleAsTheyWere) {
  EnterScene();
  // Everything below happens in the first countdown, with the game stopped, as in a pause.
  Time::SetScale(0);
  auto& buildings = *BuildingsMaster::Instance;
  auto& wallet = *CurrenciesManager::Instance;
  const auto plots = buildings.GetAllBuildingNodes();
  ASSERT_GE(plots.size(), 2u);
  const Vec2 archers = plots[0]->GetObject()->Position();
  const Vec2 mortar = plots[1]->GetObject()->Position();
  const auto type = [](std::string_view id) {
    return Content().Catalogue<BuildingTypeListSO>()->GetBuildingTypeSOById(id);
  };
  const auto option = [](std::string_view id) {
    return Content().Catalogue<TowerUpgradeListSO>()->GetTowerUpgradeById(id);
  };
  const auto land = [&] {
    return RunUntil([&] {
      return wallet.GetDelayedCurrency(Currency::Resources) == 0 &&
             wallet.GetDelayedCurrency(Currency::Gold) == 0;
    });
  };

  // Coins of a wave reward, then towers bought as the tower menu buys them; a mage sold
  // back makes room for a mortar.
  CollectCoinUI::Instance->CollectCurrency(Currency::Resources, 520);
  CollectCoinUI::Instance->CollectCurrency(Currency::Gold, 160);
  ASSERT_TRUE(land());
  buildings.BuildNew(archers, type("ArcherTower"), false);
  for (const char* id : {"ArcherTower2", "ArcherVolley3", "ArcherVolley4"}) {
    buildings.UpgradeTower(archers, option(id), false);
  }
  buildings.BuildNew(mortar, type("MageTower"), false);
  buildings.UpgradeTower(mortar, option("MageTower2"), false);
  buildings.GetBuildingNode(mortar)->BuildUpgradeTower();
  const auto sell = FindOfType<SellTower>();
  ASSERT_TRUE(sell && sell->GetObject()->IsActiveInHierarchy()) << "the tower menu offers the sale";
  sell->GetComponent<Button>()->OnClick.Raise();
  ASSERT_TRUE(land());
  buildings.BuildNew(mortar, type("Mortar"), false);
  buildings.UpgradeTower(mortar, option("Mortar2"), false);
  wallet.SpendCurrency(Currency::Gold, 35);
  wallet.IncreaseProductionRate(Currency::Resources, 2, true);

  // The hero grows, is hurt, takes up a second weapon and swaps to it.
  const auto hero = FindWithTag("Player");
  hero->GetComponent<HeroExperience>()->GainExp(300);
  hero->GetComponent<HealthSystem>()->Damage(40);
  Content().Catalogue<WeaponListSO>()->GetWeaponById("Axe_2")->Obtain();
  hero->GetComponent<WeaponManager>()->SwapMainSecondaryWeapons();

  // Traits of the hero, the castle, the archers and every tower; then an enemy hits the castle.
  const auto& traits = *Content().Catalogue<TraitsListSO>();
  for (const auto& [id, rarity] :
       std::vector<std::pair<std::string_view, Rarity>>{{"HeroMight", Rarity::Rare},
                                                        {"HeroVitality", Rarity::Common},
                                                        {"CastleWalls", Rarity::Epic},
                                                        {"ArcherReach", Rarity::Rare},
                                                        {"TowersKeenEye", Rarity::Rare},
                                                        {"HeroMight", Rarity::Common}}) {
    traits.GetTraitRarity(*traits.GetTraitById(id), rarity)->Obtain();
  }
  const auto castle = RunManager::Instance->GetChosenMap()->GetComponentInChildren<Castle>();
  castle->GetComponent<HealthSystem>()->Damage(70);
  RunFrames(2);

  bool saved = false;
  SaveManager::Instance->OnSaved.Subscribe(&listener, [&] { saved = true; });
  SaveManager::Instance->Save();
  ASSERT_TRUE(RunUntil([&] { return saved; }));
  const Sights before = WhatThePlayerSees();
  // The play went as meant, so that the comparison below has something to compare.
  ASSERT_EQ(before.at(PlotRow(archers)),
            "ArcherTower as ArcherVolley, level 4, options ArcherTower2 ArcherVolley3 "
            "ArcherVolley4, sells for 520");
  ASSERT_EQ(before.at(PlotRow(mortar)), "Mortar as , level 2, options Mortar2, sells for 200");
  ASSERT_EQ(before.at("wallet"), "100 Resources, 125 Gold, 0 Crystals");
  ASSERT_EQ(before.at("hero weapons"),
            "wields Axe_2, carries Sword_1, looks CustomCharacter with Axe, moves as Axe");
  ASSERT_EQ(before.at("trait HeroMight"), "level 3, gain 6, slot 0");

  // A new launch continues the slot; the game is stopped as soon as the restore is done.
  Launch();
  std::vector<std::string> problems;
  Log::OnProblem().Subscribe(&listener,
                             [&](const LogEntry& entry) { problems.push_back(entry.text); });
  SaveManager::Instance->OnAllLoaded.Subscribe(&listener, [] { Time::SetScale(0); });
  EnterScene();
  RunFrames(3);
  const Sights after = WhatThePlayerSees();
  Log::OnProblem().Unsubscribe(&listener);

  EXPECT_THAT(problems, testing::IsEmpty()) << "a restore warns of nothing";
  for (const auto& [row, shown] : before) {
    EXPECT_EQ(after.contains(row) ? after.at(row) : "(missing)", shown) << row;
  }
  for (const auto& [row, shown] : after) {
    EXPECT_TRUE(before.contains(row)) << "new after the restore: " << row << ": " << shown;
  }
}

/// What the hero's skill upgrades add up to, skill by skill.
std::string UpgradeSums() {
  const auto sums = FindWithTag("Player")->GetComponent<SkillUpgradesCollection>();
  std::string text;
  for (const auto& skill : Content().Catalogue<SkillsListSO>()->list) {
    for (const auto& [stat, name] : Enumerators<SkillStat>()) {
      const float value = sums->GetUpgradeAdditionalValue(skill->skillId, stat);
      if (value != 0) text += fmt::format("{} {} {}, ", skill->skillId, name, value);
    }
    for (const auto& [mod, name] : Enumerators<SkillMod>()) {
      const float value = sums->GetModValue(skill->skillId, mod);
      if (value != 0) text += fmt::format("{} {} {}, ", skill->skillId, name, value);
    }
  }
  return text;
}

/// Each HUD skill slot's skill and the badges that upgrades switched on.
std::string SlotBadges() {
  std::string text;
  for (const auto& slot : FindAllOfType<SkillSlotUI>(Inactive::Include)) {
    const bool shown = slot->GetObject()->IsActiveInHierarchy();
    text += fmt::format("slot {} {}: cooldown badge {}, duration badge {}; ",
                        slot->GetSlotSkillIdx(), shown ? "shown" : "hidden",
                        slot->ShowsCDUpgradeIcon(), slot->ShowsDurationUpgradeIcon());
  }
  return text;
}

std::vector<std::string> IdsOf(const std::vector<Ref<RelicSO>>& items) {
  std::vector<std::string> ids;
  ids.reserve(items.size());
  for (const auto& item : items) ids.push_back(item->relicId);
  return ids;
}

TEST_F(RunGameTest, EveryRelicAndUpgradeObtainedInTurnInABattleComesBackWithTheSameLastingStats) {
  EnterScene();
  Time::SetScale(0);
  auto& buildings = *BuildingsMaster::Instance;
  const auto plots = buildings.GetAllBuildingNodes();
  ASSERT_GE(plots.size(), 2u);
  // Towers for the tower relics, as many types as the first map has plots for.
  const char* types[] = {"ArcherTower", "BarbarianHut", "MageTower", "Mortar"};
  for (size_t i = 0; i < std::min(std::size(types), plots.size()); ++i) {
    buildings.BuildNew(plots[i]->GetObject()->Position(),
                       Content().Catalogue<BuildingTypeListSO>()->GetBuildingTypeSOById(types[i]),
                       true);
  }
  // Two skills, so that the items of those skills have a slot to act on.
  for (const char* skill : {"SwordBeam", "SpawnBarbarian"}) {
    Content().Catalogue<SkillsListSO>()->GetSkillSOFromId(skill)->Obtain();
  }
  Time::SetScale(1);
  ASSERT_TRUE(PlayUntil([] { return !LivingEnemies().empty(); }, 120)) << "into the first wave";

  const Sights bare = WhatThePlayerSees();
  std::vector<std::string> problems;
  Log::OnProblem().Subscribe(&listener,
                             [&](const LogEntry& entry) { problems.push_back(entry.text); });
  const auto& relics = Content().Catalogue<RelicsListSO>()->relicsList;
  const auto& upgrades = Content().Catalogue<SkillUpgradesListSO>()->GetAllSkillUpgradesList();
  const auto collection = FindWithTag("Player")->GetComponent<RelicsCollection>();
  for (const auto* items : {&relics, &upgrades}) {
    for (const Ref<RelicSO>& item : *items) {
      item->Obtain();
      Play(0.25f);
      EXPECT_THAT(problems, testing::IsEmpty()) << "obtaining " << item->relicId;
      problems.clear();
    }
  }
  const auto obtained = IdsOf(collection->GetObtainedRelicsList());
  const auto obtainedUpgrades = IdsOf(collection->GetObtainedSkillUpgradesList());
  ASSERT_EQ(obtained.size(), relics.size());
  ASSERT_EQ(obtainedUpgrades.size(), upgrades.size());
  const std::string sums = UpgradeSums();
  ASSERT_NE(sums, "");
  const std::string badges = SlotBadges();
  EXPECT_THAT(badges, testing::HasSubstr("cooldown badge true")) << "the summoner's haste";

  Time::SetScale(0);
  bool saved = false;
  SaveManager::Instance->OnSaved.Subscribe(&listener, [&] { saved = true; });
  SaveManager::Instance->Save();
  ASSERT_TRUE(RunUntil([&] { return saved; }));
  const Sights before = WhatThePlayerSees();
  // The relics changed the hero and each tower, so that the comparison below compares something.
  for (const auto& [row, shown] : before) {
    if (row == "hero stats" || (row.starts_with("plot") && row.ends_with(" stats"))) {
      EXPECT_NE(bare.at(row), shown) << row << " gained nothing";
    }
  }

  // Only what the restore says counts, not what the old world says as it ends.
  Log::OnProblem().Unsubscribe(&listener);
  Launch();
  Log::OnProblem().Subscribe(&listener,
                             [&](const LogEntry& entry) { problems.push_back(entry.text); });
  SaveManager::Instance->OnAllLoaded.Subscribe(&listener, [] { Time::SetScale(0); });
  EnterScene();
  RunFrames(3);
  const Sights after = WhatThePlayerSees();
  Log::OnProblem().Unsubscribe(&listener);

  EXPECT_THAT(problems, testing::IsEmpty()) << "a restore warns of nothing";
  const auto restored = FindWithTag("Player")->GetComponent<RelicsCollection>();
  EXPECT_EQ(IdsOf(restored->GetObtainedRelicsList()), obtained) << "in the order obtained";
  EXPECT_EQ(IdsOf(restored->GetObtainedSkillUpgradesList()), obtainedUpgrades);
  EXPECT_EQ(UpgradeSums(), sums);
  EXPECT_EQ(SlotBadges(), badges) << "the badges come back on the restored slots";
  for (const auto& [row, shown] : before) {
    // A mage's crystal bobs, so the towers' looks depend on the moment.
    if (row.ends_with(" looks")) continue;
    EXPECT_EQ(after.contains(row) ? after.at(row) : "(missing)", shown) << row;
  }
}

TEST_F(RunGameTest, TheStartingRelicIsGivenOnceAsTheRunBeginsAndNotAgainWhenItGoesOn) {
  // Chosen in the main menu, before the run's scene.
  const auto choices = Make("components: {StartRunDecisions: }")->GetComponent<StartRunDecisions>();
  RunFrames();
  choices->ChooseStartingRelic(Content().Catalogue<RelicsListSO>()->GetRelicSOById("HeroThorns"));
  EnterScene();
  const auto held = [] {
    return IdsOf(FindWithTag("Player")->GetComponent<RelicsCollection>()->GetObtainedRelicsList());
  };
  EXPECT_THAT(held(), testing::ElementsAre("HeroThorns"));
  const float thorns = FindWithTag("Player")->GetComponent<StatsSystem>()->GetStat(Stat::Thorns);
  EXPECT_GT(thorns, 0);

  Time::SetScale(0);
  bool saved = false;
  SaveManager::Instance->OnSaved.Subscribe(&listener, [&] { saved = true; });
  SaveManager::Instance->Save();
  ASSERT_TRUE(RunUntil([&] { return saved; }));
  Launch();
  EnterScene();
  EXPECT_THAT(held(), testing::ElementsAre("HeroThorns")) << "restored, not given again";
  EXPECT_EQ(FindWithTag("Player")->GetComponent<StatsSystem>()->GetStat(Stat::Thorns), thorns);
}

TEST_F(RunGameTest, TheRewardsRelicChoiceTakesARelicPausedAndSavesItWithTheRun) {
  EnterScene();
  ASSERT_TRUE(RunUntil([] { return !SaveManager::Instance->IsNewLoad(); }))
      << "the level's first save";
  const auto screen = FindOfType<ChooseRelicUI>();
  ASSERT_TRUE(screen);
  for (const auto& reward : Content().Catalogue<WaveRewardsListSO>()->list) {
    if (reward->GetId() == "RandomRelic") reward->Obtain();
  }
  ASSERT_TRUE(screen->IsOpen());
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_TRUE(UIManager::Instance->IsInUI());
  RunSeconds(1);
  const auto button = screen->GetCards().front()->GetComponentInChildren<Button>();
  ASSERT_TRUE(button->IsInteractable());
  button->OnSubmit();
  const auto collection = FindWithTag("Player")->GetComponent<RelicsCollection>();
  ASSERT_EQ(collection->GetObtainedRelicsCount(), 1);
  const std::string relicId = collection->GetObtainedRelicsList().front()->relicId;
  EXPECT_EQ(Time::Scale(), 1);

  bool saved = false;
  SaveManager::Instance->OnSaved.Subscribe(&listener, [&] { saved = true; });
  ASSERT_TRUE(RunUntil([&] { return saved; })) << "closing the choice saves the run";
  std::ifstream file(SaveSlotFile(0));
  const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  EXPECT_THAT(text, testing::HasSubstr(relicId));
}

TEST_F(RunGameTest, TheHerosFirstSkillAimedWithThePointerAndCastWithQHurtsTheFoesInItsPath) {
  EnterScene();
  ASSERT_TRUE(PlayUntil([] { return !LivingEnemies().empty(); }, 120)) << "into the first wave";
  const auto beam = Content().Catalogue<SkillsListSO>()->GetSkillSOFromId("SwordBeam");
  beam->Obtain();
  Play(0.2f);
  const auto hero = FindWithTag("Player");
  ASSERT_EQ(hero->GetComponent<SkillsStore>()->GetSkill(1), beam) << "in the first slot";

  // The game stands still while the hero is put beside a foe and the player aims past it.
  Time::SetScale(0);
  const Ref<EnemyAI> foe = LivingEnemies().front();
  const Vec2 at = foe->GetObject()->Position();
  hero->SetPosition(at - Vec2(2, 0));
  const auto foeHealth = foe->GetComponent<HealthSystem>();
  const int healthBefore = foeHealth->GetHealthAmount();
  Hand hand;
  hand.MoveTo(Camera::Main()->WorldToScreen(at + Vec2(1, 0)));
  hand.Press(Key::Q);
  EXPECT_TRUE(hero->GetComponent<SkillsStore>()->IsCasting()) << "the aim is shown";
  hand.Click(Camera::Main()->WorldToScreen(at + Vec2(1, 0)));
  EXPECT_FALSE(hero->GetComponent<SkillsStore>()->IsCasting()) << "and confirmed";
  Time::SetScale(1);
  Play(0.1f);
  EXPECT_LT(foeHealth->GetHealthAmount(), healthBefore);
  EXPECT_GT(RunDamageTracker::Instance->GetDamageBySource(DamageSource::SwordBeam), 0)
      << "the beam did it";
}

std::string PointsOf(const std::vector<Vec2>& points) {
  std::string text;
  for (const Vec2 point : points) text += fmt::format("{},{} ", point.x, point.y);
  return text;
}

std::string IdsOf(const MapRewardsManager::Rewards& rewards) {
  std::string text;
  for (const auto& reward : rewards) text += (reward ? reward->GetId() : "-") + " ";
  return text;
}

/// What a continued campaign must give back: what the player sees of the defences and the hero,
/// what the hero owns, each map option's land, roads, plots and curses, and what is on offer.
Sights WhatTheCampaignHolds() {
  Sights held = WhatThePlayerSees();
  // A mage's crystal bobs, so the towers' looks depend on the moment.
  std::erase_if(held, [](const auto& row) { return row.first.ends_with(" looks"); });
  const auto& run = *RunManager::Instance;
  held["run"] = fmt::format("act {}, map {}, {} phase", run.Act, run.MapN, EnumName(run.Phase));
  if (run.Phase == PhaseType::Level) {
    held["wave"] = fmt::format("{} of {}", WaveManager::Instance->WaveNumber,
                               WaveManager::Instance->GetTotalWavesNumber());
  }
  // Coins still on their way are owned all the same.
  const auto& wallet = *CurrenciesManager::Instance;
  held["wallet"] = "";
  for (const auto& [currency, name] : Enumerators<Currency>()) {
    held["wallet"] += fmt::format(
        "{} {}, ", wallet.GetCurrencyAmount(currency) + wallet.GetDelayedCurrency(currency), name);
  }

  const auto hero = FindWithTag("Player");
  const auto relics = hero->GetComponent<RelicsCollection>();
  held["relics"] = fmt::format("{}", fmt::join(IdsOf(relics->GetObtainedRelicsList()), " "));
  held["skill upgrades"] =
      fmt::format("{}", fmt::join(IdsOf(relics->GetObtainedSkillUpgradesList()), " "));
  held["skills"] = "";
  for (const auto& skill : hero->GetComponent<SkillsStore>()->GetSkillsList()) {
    held["skills"] += skill->skillId + " ";
  }

  // In a level only the map being played is kept; between two maps, every option.
  for (size_t i = 0; i < run.maps.size(); ++i) {
    if (run.Phase == PhaseType::Level && static_cast<int>(i) != run.chosenMapIdx) continue;
    const auto option = run.maps[i];
    const auto map = option->GetComponent<ProceduralMapsGenerator>();
    const std::string name = fmt::format("option {} ", i);
    held[name + "place"] = PointsOf({option->Position()});
    held[name + "land"] = fmt::format("{}x{}:", map->grid.Width(), map->grid.Height());
    for (int y = 0; y < map->grid.Height(); ++y) {
      for (int x = 0; x < map->grid.Width(); ++x)
        held[name + "land"] += fmt::format(" {}", map->grid(x, y));
    }
    for (const auto& path : map->GetWaypointsPathsList().value_or(std::vector<WaypointPath>())) {
      held[name + "roads"] += PointsOf(path) + "; ";
    }
    held[name + "plots"] = PointsOf(map->buildingNodesFinal);
    for (const auto& [item, amount] : option->GetComponent<MapCurses>()->GetAllCurses()) {
      held[name + "curses"] +=
          fmt::format("{} {} {}, ", EnumName(item), amount.units, amount.value);
    }
  }
  const auto& offers = *MapRewardsManager::Instance;
  held["map rewards"] = IdsOf(offers._mapRewards) + "/ " + IdsOf(offers._mapRewards2);

  // The merchant's goods by id, bought or not: their discounts are drawn anew.
  const auto& shop = *ShopUI::Instance;
  const auto& reroll = *FindOfType<ShopRerollButton>(Inactive::Include);
  held["shop"] = shop.IsOpen() ? "open" : "closed";
  for (const auto& [tab, name] : Enumerators<ShopItemsType>()) {
    std::string& row = held[fmt::format("on sale {}", name)];
    for (const ItemShop& entry : shop.GetItemsList(tab)) {
      row += fmt::format("{}{}, ", entry.item->GetId(), entry.purchased ? " (bought)" : "");
    }
    row += fmt::format("restocked {} times", reroll.GetRerolls(tab));
  }
  return held;
}

/// One save of a campaign: when it was written, what the slot's file held and what the player had.
struct CampaignSave {
  std::string when;
  std::string file;
  Sights held;
};

/// A campaign played by someone in a hurry, who sees each of its saves continued in a new game.
class ContinuedCampaignTest : public RunGameTest {
 protected:
  /// One frame: every foe falls as it comes, each wave is called as soon as it may be, every
  /// screen is answered, the won level is left and, between two maps, the first one is taken.
  void Hurry() {
    world->RunFrame(kLongFrame);
    // The story passes line by line, each once it has been written out.
    if (const auto story = FindOfType<DialogueMaster>(); story && story->IsDialogueActive()) {
      const auto line = story->GetComponentInChildren<TypewriterText>();
      if (!line || !line->IsTyping()) {
        World::Get<Devices>().Feed(KeyEvent{Key::Enter, true});
        World::Get<Devices>().Feed(KeyEvent{Key::Enter, false});
      }
      return;
    }
    AnswerScreens();
    // A tower, as soon as there is enough for one, so that the plots have something to keep.
    auto& buildings = *BuildingsMaster::Instance;
    const auto archers =
        Content().Catalogue<BuildingTypeListSO>()->GetBuildingTypeSOById("ArcherTower");
    if (RunManager::Instance->Phase == PhaseType::Level && buildings.GetTowerCount() == 0 &&
        !buildings.GetAllBuildingNodes().empty() &&
        CurrenciesManager::Instance->CanAffordCurrency(Currency::Resources, archers->GetCost())) {
      buildings.BuildNew(buildings.GetAllBuildingNodes().front()->GetObject()->Position(), archers,
                         false);
    }
    for (const auto& enemy : LivingEnemies()) {
      enemy->GetComponent<HealthSystem>()->Damage(1'000'000);
    }
    if (const auto call = FindOfType<StartWaveUI>();
        call && call->startWaveButton &&
        call->startWaveButton->GetObject()->IsActiveInHierarchy() &&
        call->startWaveButton->IsInteractable()) {
      call->startWaveButton->OnSubmit();
    }
    if (const auto won = BeatLevelUI::Instance; won && won->IsOpen() && won->HasGrantedCurrency()) {
      won->GetObject()->Find("ContinueBtn")->GetComponent<Button>()->OnSubmit();
    }
    const auto choice = FindOfType<ChooseMapUI>();
    const auto dialog = FindOfType<ConfirmUI>();
    if (RunManager::Instance->Phase == PhaseType::Transition &&
        !RunManager::Instance->IsGeneratingMaps() &&
        !PhaseTransitionsManager::Instance->IsFading() && !choice->IsShown() &&
        !(dialog && dialog->IsShown()) && !standingStill && !Shop()) {
      choice->OpenChooseMapUI();
      choice->SelectMap(0);
      choice->CommitMap();
    }
  }
  /// On the first walk between two maps: buys the first thing that Gold allows, restocks another
  /// tab and leaves. A shop that a continued game opens again is left at once. Says whether it is
  /// still busy.
  bool Shop() {
    const auto& shop = *ShopUI::Instance;
    if (shopped) {
      if (!shop.IsOpen()) return false;
      shop.finishShopButton->OnSubmit();
      return true;
    }
    if (!shop.IsOpen()) {
      ShopUI::Instance->OpenUI();
      return true;
    }
    if (bought.empty()) {
      for (const ShopItemsType tab : {ShopItemsType::Traits, ShopItemsType::Relics,
                                      ShopItemsType::Skills, ShopItemsType::Weapons}) {
        ShopUI::Instance->SelectFilter(tab);
        // The cards of the tab shown before are on their way out.
        for (const auto& card : shop.shopBoxRoot->Children()) {
          const auto button = card->Find("Button")->GetComponent<Button>();
          if (card->IsDoomed() || !button->IsInteractable()) continue;
          bought = card->GetComponent<ShopSlotUI>()->GetItem()->GetId();
          boughtFrom = tab;
          button->OnSubmit();
          return true;
        }
      }
      bought = "nothing";
      return true;
    }
    // Another tab than the one bought from, whose sold item the restock would take away.
    ShopUI::Instance->SelectFilter(boughtFrom == ShopItemsType::Weapons ? ShopItemsType::Traits
                                                                        : ShopItemsType::Weapons);
    shopped = true;
    FindOfType<ShopRerollButton>()->GetComponent<Button>()->OnSubmit();
    return true;
  }
  [[nodiscard]] bool HurryUntil(const std::function<bool()>& condition, float gameSeconds) {
    for (float played = 0; played < gameSeconds; played += kLongFrame) {
      if (condition()) return true;
      Hurry();
    }
    return condition();
  }

  /// Stops the game when something that is saved has just happened, so that nothing moves while
  /// the save takes its frames; the save's end lets it go on.
  void StandStillFor(std::string what) {
    StandStillAt(fmt::format("{} on map {}", what, RunManager::Instance->MapN));
  }
  void StandStillAt(std::string moment) {
    when = std::move(moment);
    standingStill = true;
    Time::SetScale(0);
  }
  void Record() {
    const auto run = RunManager::Instance;
    run->OnStartLevelPhase.Subscribe(&listener, [this] {
      when = fmt::format("the start of map {}", RunManager::Instance->MapN);
    });
    FindOfType<ChooseWaveRewardUI>()->OnCloseChooseUI.Subscribe(
        &listener, [this] { StandStillFor("a wave reward"); });
    FindOfType<ChooseRelicUI>()->OnCloseChooseUI.Subscribe(&listener,
                                                           [this] { StandStillFor("a relic"); });
    // A save waits for the other panels, whose closing would set the game going again.
    UIManager::Instance->OnUIStateChanged.Subscribe(&listener, [this] {
      if (standingStill) Time::SetScale(0);
    });
    ShowDropObtainedUI::Instance->OnCloseUI.Subscribe(&listener,
                                                      [this] { StandStillFor("an item"); });
    // A restock in the open shop is saved at once, and so the shop comes back open.
    ShopUI::Instance->OnSaleItemsUpdated.Subscribe(&listener, [this] {
      const int next = RunManager::Instance->MapN;
      if (ShopUI::Instance->IsOpen()) {
        StandStillAt(fmt::format("a restock in the shop before map {}", next));
      } else {
        when = fmt::format("the shop's stock before map {}", next);
      }
    });
    ShopUI::Instance->OnCloseShopUI.Subscribe(&listener, [this] {
      StandStillAt(fmt::format("leaving the shop before map {}", RunManager::Instance->MapN));
    });
    SaveManager::Instance->OnSaved.Subscribe(&listener, [this] {
      saves.push_back(
          {when, Files::ReadText(SaveSlotFile(0)).value_or(""), WhatTheCampaignHolds()});
      standingStill = false;
      Time::SetScale(1);
    });
  }

  /// Where a hurried campaign stopped.
  std::string Where() const {
    std::string open;
    for (const auto& panel : FindAllOfType<IModalPanel>()) {
      const auto object = panel.As<ComponentBase>()->GetObject();
      if (object->IsActiveInHierarchy()) open += object->Name() + " ";
    }
    return fmt::format("map {}, {} phase, wave {}, last save at {}, in the panels {}",
                       RunManager::Instance->MapN, EnumName(RunManager::Instance->Phase),
                       WaveManager::Instance->WaveNumber, saves.empty() ? "-" : saves.back().when,
                       open);
  }

  std::string when = "the start of map 1";
  bool standingStill = false;
  /// What the hurried player bought from the merchant, and whether he is done with him.
  std::string bought;
  ShopItemsType boughtFrom = ShopItemsType::Weapons;
  bool shopped = false;
  std::vector<CampaignSave> saves;
};

TEST_F(ContinuedCampaignTest, EverySaveOfACampaignContinuesInANewGameWithAllItHeldAndPlaysOn) {
  EnterScene();
  Record();
  const auto savedAt = [this](std::string_view when) {
    return std::ranges::any_of(saves, [&](const CampaignSave& save) { return save.when == when; });
  };
  ASSERT_TRUE(HurryUntil([&] { return savedAt("an item on map 2"); }, 30 * 60))
      << "map 1 won, map 2 chosen and its reward taken; " << Where();
  for (const char* when : {"the start of map 1", "a wave reward on map 1",
                           "the shop's stock before map 2", "a restock in the shop before map 2",
                           "leaving the shop before map 2", "the start of map 2"}) {
    EXPECT_TRUE(savedAt(when)) << when;
  }
  ASSERT_NE(bought, "nothing") << "map 1 brought Gold enough for something";
  const auto restocked =
      std::ranges::find(saves, "a restock in the shop before map 2", &CampaignSave::when);
  ASSERT_NE(restocked, saves.end());
  EXPECT_EQ(restocked->held.at("shop"), "open");
  EXPECT_THAT(
      restocked->held.at(fmt::format(
          "on sale {}", EnumName(boughtFrom == ShopItemsType::Weapons ? ShopItemsType::Traits
                                                                      : ShopItemsType::Weapons))),
      testing::EndsWith("restocked 1 times"));
  EXPECT_TRUE(std::ranges::any_of(restocked->held, [this](const auto& row) {
    return row.first.starts_with("on sale") &&
           row.second.find(bought + " (bought)") != std::string::npos;
  })) << bought;

  for (const CampaignSave& save : saves) {
    SCOPED_TRACE(save.when);
    ASSERT_TRUE(Files::WriteText(SaveSlotFile(0), save.file));
    Launch();
    std::vector<std::string> problems;
    Log::OnProblem().Subscribe(&listener,
                               [&](const LogEntry& entry) { problems.push_back(entry.text); });
    SaveManager::Instance->OnAllLoaded.Subscribe(&listener, [] { Time::SetScale(0); });
    EnterScene();
    RunFrames(3);
    const Sights after = WhatTheCampaignHolds();
    for (const auto& [row, shown] : save.held) {
      EXPECT_EQ(after.contains(row) ? after.at(row) : "(missing)", shown) << row;
    }
    for (const auto& [row, shown] : after) {
      EXPECT_TRUE(save.held.contains(row)) << "new after the restore: " << row << ": " << shown;
    }

    // And the campaign goes on: to the next cleared wave, or into the next map.
    Time::SetScale(1);
    bool goneOn = false;
    const auto level = FindOfType<LevelManager>();
    level->OnWaveCleared.Subscribe(&listener, [&] { goneOn = true; });
    RunManager::Instance->OnStartLevelPhase.Subscribe(&listener, [&] { goneOn = true; });
    EXPECT_TRUE(HurryUntil([&] { return goneOn; }, 5 * 60))
        << "stuck at wave " << WaveManager::Instance->WaveNumber << " with "
        << FindAllOfType<EnemyTarget>().size() << " foes";
    Log::OnProblem().Unsubscribe(&listener);
    EXPECT_THAT(problems, testing::IsEmpty());
    if (HasFailure()) break;
  }
}

/// What a run that has just begun may hold: what the player sees of the hero, the defences and the
/// run, without the land of its random map, and what is left around it of the game that came
/// before: the run's tallies, the panels counted open, the pace, and the objects kept across
/// scenes.
Sights WhatANewRunHolds() {
  Sights held = WhatTheCampaignHolds();
  std::erase_if(held, [](const auto& row) {
    return row.first.starts_with("option") || row.first.starts_with("plot") ||
           row.first == "map rewards";
  });
  const auto& score = *LevelScoreTracker::Instance;
  held["score"] =
      fmt::format("{} killed, {} bosses, {} deaths, {}% castle, {} saved, {} waves, {}",
                  score.EnemiesKilled, score.BossesKilled, score.TimesDead, score.CastleDamagePct,
                  score.ResourcesSaved, score.WavesDefended, score.EnemyDifficultyScore);
  held["damage"] = "";
  for (const auto& [source, damage] : RunDamageTracker::Instance->GetDamageSourcesOrdered()) {
    if (damage != 0) held["damage"] += fmt::format("{} {}, ", EnumName(source), damage);
  }
  held["panels"] =
      fmt::format("{} open, time scale {}", UIManager::Instance->NUIsOpen(), Time::Scale());
  std::vector<std::string> kept;
  for (const auto& object : Scenes().Kept()->TopObjects()) kept.push_back(object->Name());
  std::ranges::sort(kept);
  held["kept"] = fmt::format("{}", fmt::join(kept, " "));
  const auto count = []<class T>(std::string& text, std::string_view name, T*) {
    text += fmt::format("{} {}, ", FindAllOfType<T>(Inactive::Include).size(), name);
  };
  std::string& once = held["instances"];
  count(once, "SaveManager", static_cast<SaveManager*>(nullptr));
  count(once, "DontDestroyOnLoadManager", static_cast<DontDestroyOnLoadManager*>(nullptr));
  count(once, "StartRunDecisions", static_cast<StartRunDecisions*>(nullptr));
  count(once, "RunManager", static_cast<RunManager*>(nullptr));
  count(once, "UIManager", static_cast<UIManager*>(nullptr));
  count(once, "LevelManager", static_cast<LevelManager*>(nullptr));
  count(once, "WaveManager", static_cast<WaveManager*>(nullptr));
  count(once, "ShopUI", static_cast<ShopUI*>(nullptr));
  count(once, "DialogueMaster", static_cast<DialogueMaster*>(nullptr));
  return held;
}

/// Runs begun one after another from the main menu of a single launch, as a player who plays
/// again without leaving the game begins them.
class SecondRunTest : public ContinuedCampaignTest {
 protected:
  SecondRunTest() {
    // The game's own launch, whose main menu brings the objects kept across scenes.
    Restart();
    Screen::SetSize({1280, 720});
    LoadScene("MainMenu");
    RunFrames(3);
    Log::OnProblem().Subscribe(&listener,
                               [this](const LogEntry& entry) { problems.push_back(entry.text); });
  }

  /// Presses a button as the player does, once it has been shown for a moment.
  void Press(const Ref<SceneObject>& button) {
    RunSeconds(0.3f);
    ASSERT_TRUE(button && button->IsActiveInHierarchy());
    hand.Click(button);
    RunFrames(2);
  }
  void Press(std::string_view path) {
    const Ref<SceneObject> button = FindByName(path);
    ASSERT_TRUE(button) << path;
    Press(button);
  }
  /// From the main menu: a new game in the slot with the hero's first page, into its first wave.
  void BeginNewRun(int slot, std::string_view hero) {
    ASSERT_EQ(Scenes().Active()->Name(), "MainMenu");
    Press("Menu/Start");
    Press(fmt::format("Panels/Slots/Row/Slot{}/Panel/NewGame", slot));
    const auto tab = FindByName(fmt::format("Panels/Setup/Panel/Tabs/{}Tab", hero));
    ASSERT_TRUE(tab);
    if (tab->GetComponent<Button>()->IsInteractable()) Press(tab);
    Press("Panels/Setup/Panel/Begin");
    ASSERT_TRUE(RunUntil(
        [] {
          return !FindOfType<LoadingProgressBar>() && FindOfType<LevelManager>() &&
                 WaveManager::Instance && WaveManager::Instance->WaveNumber == 1 &&
                 !PhaseTransitionsManager::Instance->IsFading();
        },
        30));
    RunFrames(2);
  }
  /// Gathers what a first run can: Gold, relics, a trait, skills and an upgrade, a second weapon,
  /// towers, and kills and damage by playing on.
  void Gather(Hero hero) {
    auto& content = Content();
    CurrenciesManager::Instance->AddCurrency(Currency::Gold, 2000);
    content.Catalogue<RelicsListSO>()->GetRelicSOById("HeroThorns")->Obtain();
    content.Catalogue<TraitsListSO>()->GetTraitList().front()->Obtain();
    for (const char* skill : {"SwordBeam", "SpawnBarbarian"}) {
      content.Catalogue<SkillsListSO>()->GetSkillSOFromId(skill)->Obtain();
    }
    content.Catalogue<SkillUpgradesListSO>()->GetAllSkillUpgradesList().front()->Obtain();
    content.Catalogue<WeaponListSO>()->GetWeaponsByLevelHero(hero, 2).front()->Obtain();
    auto& buildings = *BuildingsMaster::Instance;
    for (const char* type : {"ArcherTower", "MageTower"}) {
      const auto plots = buildings.GetAllBuildingNodes();
      const auto free =
          std::ranges::find_if(plots, [](const auto& plot) { return !plot->IsBuilt(); });
      ASSERT_NE(free, plots.end());
      buildings.BuildNew((*free)->GetObject()->Position(),
                         content.Catalogue<BuildingTypeListSO>()->GetBuildingTypeSOById(type),
                         true);
    }
    // The towers and the hero fight the first foes.
    ASSERT_TRUE(PlayUntil(
        [] { return !RunDamageTracker::Instance->GetDamageSourcesOrdered().empty(); }, 120));
    ASSERT_TRUE(HurryUntil([] { return WaveManager::Instance->WaveNumber >= 3; }, 5 * 60));
  }

  /// Takes the merchant's first relic and goes on into the first map on offer.
  void BuyAndGoOn() {
    const auto story = FindOfType<DialogueMaster>();
    // Hurried only until the walk begins, which would take the first map at once.
    ASSERT_TRUE(HurryUntil(
        [&] {
          storyTold = storyTold || story->IsDialogueActive();
          return RunManager::Instance->Phase == PhaseType::Transition;
        },
        20 * 60))
        << Where();
    ASSERT_TRUE(RunUntil([] {
      return !RunManager::Instance->IsGeneratingMaps() &&
             !PhaseTransitionsManager::Instance->IsFading();
    }));
    const auto shop = ShopUI::Instance;
    shop->OpenUI();
    shop->SelectFilter(ShopItemsType::Relics);
    RunFrames(2);
    const auto card = shop->GetComponentInChildren<ShopSlotUI>();
    ASSERT_TRUE(card);
    bought = card->GetItem()->GetId();
    card->PurchaseItem(ShopSlotUI::GetPurchasingCost(*card->GetItem(), 0));
    ASSERT_TRUE(card->IsSoldOut());
    // The bought relic's notice, which any key closes.
    RunSeconds(1.1f);
    if (ShowDropObtainedUI::Instance->IsShown()) hand.Press(Key::Space);
    Press(shop->finishShopButton->GetObject());
    ASSERT_FALSE(shop->IsOpen());
    const auto choice = FindOfType<ChooseMapUI>();
    choice->OpenChooseMapUI();
    choice->SelectMap(0);
    choice->CommitMap();
    ASSERT_TRUE(HurryUntil(
        [] {
          return RunManager::Instance->MapN == 2 &&
                 RunManager::Instance->Phase == PhaseType::Level &&
                 WaveManager::Instance->WaveNumber == 1;
        },
        5 * 60))
        << Where();
  }

  /// The castle falls, the run is given up, its score is read and the player goes to the menu.
  void SurrenderToTheMenu() {
    for (const auto& castle : FindAllOfType<Castle>()) {
      castle->GetComponent<HealthSystem>()->Damage(1'000'000);
    }
    RunFrames(2);
    const auto fallen = RetryLastWaveManager::Instance;
    ASSERT_TRUE(fallen && fallen->IsOpen());
    Press(fallen->surrenderButton->GetObject());
    const auto score = GameOverScoreUI::Instance;
    ASSERT_TRUE(score->IsOpen());
    for (int second = 0; second < 40 && !score->HasGrantedCurrency(); ++second) {
      RunSeconds(1);
      if (ShowDropObtainedUI::Instance->IsShown()) {
        RunSeconds(1.1f);
        hand.Press(Key::Space);
      }
    }
    ASSERT_TRUE(score->HasGrantedCurrency());
    Press(score->GetObject()->Find("Panel/Buttons/ContinueBtn"));
    const auto after = FindOfType<AfterGameUI>(Inactive::Include);
    ASSERT_TRUE(after->IsOpen());
    Press(after->mainmenuBtn->GetObject());
    ASSERT_TRUE(RunUntil([] { return Scenes().Active()->Name() == "MainMenu"; }, 5));
    RunFrames(3);
  }

  /// Escape, the pause menu's quit and its question answered yes.
  void QuitToTheMenu() {
    ASSERT_TRUE(HurryUntil([] { return !UIManager::Instance->IsInUI(); }, 60)) << Where();
    hand.Press(Key::Escape);
    RunFrames(2);
    const auto pause = FindOfType<PauseUI>();
    ASSERT_TRUE(pause && pause->pauseUI->IsActiveInHierarchy());
    Press(pause->pauseUI->Find("Row/Menu/QuitBtn/QuitBtn"));
    const auto confirm = FindOfType<ConfirmUI>();
    ASSERT_TRUE(confirm && confirm->IsShown());
    Press(confirm->confirmButton->GetObject());
    ASSERT_TRUE(RunUntil([] { return Scenes().Active()->Name() == "MainMenu"; }, 5));
    RunFrames(3);
  }

  /// A new run's state, with what its hero owns checked against his chosen start.
  Sights Begun(std::string_view weapon, std::string_view relic) {
    Sights held = WhatANewRunHolds();
    EXPECT_THAT(held.at("hero weapons"),
                testing::StartsWith(fmt::format("wields {}, carries -", weapon)));
    EXPECT_EQ(held.at("relics"), relic);
    EXPECT_EQ(held.at("skills"), "");
    EXPECT_EQ(held.at("skill upgrades"), "");
    EXPECT_FALSE(
        std::ranges::any_of(held, [](const auto& row) { return row.first.starts_with("trait"); }));
    EXPECT_THAT(held.at("towers"), testing::StartsWith("0 standing"));
    EXPECT_EQ(held.at("run"), "act 1, map 1, Level phase");
    EXPECT_EQ(held.at("wave"),
              fmt::format("1 of {}", WaveManager::Instance->GetTotalWavesNumber()));
    EXPECT_EQ(held.at("damage"), "");
    EXPECT_THAT(held.at("score"), testing::StartsWith("0 killed, 0 bosses, 0 deaths, 0% castle"));
    EXPECT_EQ(held.at("panels"), "0 open, time scale 1") << Where();
    return held;
  }

  Hand hand;
  std::vector<std::string> problems;
  std::string bought;
  bool storyTold = false;
};

TEST_F(SecondRunTest, ARunBegunAfterAnotherInTheSameLaunchBeginsCleanWhicheverWayTheFirstEnded) {
  BeginNewRun(1, "Warrior");
  const Sights warrior = Begun("Sword_1", "HeroKeenEdge");
  Gather(Hero::Warrior);
  BuyAndGoOn();
  EXPECT_TRUE(storyTold) << "the won map's story";
  const Sights gathered = WhatANewRunHolds();
  EXPECT_THAT(gathered.at("relics"), testing::HasSubstr(bought));
  EXPECT_NE(gathered.at("damage"), "");
  SurrenderToTheMenu();

  // The archer in the freed slot; his run is left from the pause menu and kept there.
  BeginNewRun(1, "Archer");
  const Sights archer = Begun("Bow_1", "HeroGoldPurse");
  Gather(Hero::Archer);
  QuitToTheMenu();
  EXPECT_FALSE(SaveManager::IsFileEmpty(SaveSlotFile(0)));

  // The warrior again, in the next slot: the same start as in the launch's first run, saved in
  // that slot and not over the archer's.
  const std::string archersSave = Files::ReadText(SaveSlotFile(0)).value_or("");
  BeginNewRun(2, "Warrior");
  ASSERT_TRUE(RunUntil([] { return !SaveManager::IsFileEmpty(SaveSlotFile(1)); }, 10));
  EXPECT_EQ(Files::ReadText(SaveSlotFile(0)).value_or(""), archersSave);
  const Sights again = Begun("Sword_1", "HeroKeenEdge");
  for (const auto& [row, shown] : warrior) {
    EXPECT_EQ(again.contains(row) ? again.at(row) : "(missing)", shown) << row;
  }
  for (const auto& [row, shown] : again) {
    EXPECT_TRUE(warrior.contains(row)) << "new in the third run: " << row << ": " << shown;
  }
  // And it plays on.
  ASSERT_TRUE(HurryUntil([] { return WaveManager::Instance->WaveNumber >= 2; }, 3 * 60));
  EXPECT_THAT(problems, testing::IsEmpty());

  // The archer's start, as a new launch begins it in the slot that is left.
  Restart();
  LoadScene("MainMenu");
  RunFrames(3);
  BeginNewRun(3, "Archer");
  const Sights fresh = WhatANewRunHolds();
  for (const auto& [row, shown] : fresh) {
    EXPECT_EQ(archer.contains(row) ? archer.at(row) : "(missing)", shown) << row;
  }
  for (const auto& [row, shown] : archer) {
    EXPECT_TRUE(fresh.contains(row)) << "only in the second run: " << row << ": " << shown;
  }
}

}  // namespace
}  // namespace keepward
