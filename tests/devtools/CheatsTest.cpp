#include "abilities/RelicsCollection.h"
#include "abilities/SkillsStore.h"
#include "abilities/data/RelicSO.h"
#include "abilities/data/RelicsListSO.h"
#include "app/BuildInfo.h"
#include "battle_ui/choices/ChooseRelicUI.h"
#include "battle_ui/choices/ChooseSkillUI.h"
#include "battle_ui/choices/ChooseSkillUpgradeUI.h"
#include "battle_ui/choices/ChooseTraitUI.h"
#include "battle_ui/choices/ChooseWaveRewardUI.h"
#include "core/health/HealthSystem.h"
#include "core/stats/StatsSystem.h"
#include "defenders/CurrenciesManager.h"
#include "defenders/data/BuildingTypeSO.h"
#include "defenders/data/TowerUpgradeSO.h"
#include "defenders/data/TraitSO.h"
#include "defenders/data/WeaponSO.h"
#include "defenders/hero/WeaponManager.h"
#include "defenders/towers/BuildingNode.h"
#include "defenders/towers/BuildingsMaster.h"
#include "defenders/traits/TraitsCollection.h"
#include "devtools/cheats/BuildCheat.h"
#include "devtools/cheats/ChooseCheat.h"
#include "devtools/cheats/GoToMapWaveCheat.h"
#include "devtools/cheats/ShortCutTowerUpgrades.h"
#include "enemies/WaveManager.h"
#include "engine/storage/Files.h"
#include "engine/ui/Text.h"
#include "run/PhaseTransitionsManager.h"
#include "run/RunManager.h"
#include "support/GameSceneTest.h"
#include "support/Hand.h"

namespace keepward {
namespace {

using testing::ElementsAre;
using testing::IsSupersetOf;

/// The campaign's level scene, entered with or without `--developer`, its cheats as the scene
/// places them.
class CheatsTest : public GameSceneTest {
 protected:
  /// `content` is laid over the game's: files by name, each with its text.
  void EnterRun(bool developer,
                const std::vector<std::pair<std::string, std::string>>& content = {}) {
    Restart([developer](Platform& platform) { platform.developer = developer; });
    for (const auto& [file, text] : content) Content().AddFile(file, text);
    Make("components: {DontDestroyOnLoadManager: , SaveManager: }");
    SaveManager::Instance->SetSavePath(SaveSlotFile(0));
    EnterScene();
    ASSERT_TRUE(RunUntil([] { return !PhaseTransitionsManager::Instance->IsFading(); }));
    hero = FindWithTag("Player");
    ASSERT_TRUE(hero);
  }

  /// A build of its own, made after the scene, as a designer would set it.
  Ref<BuildCheat> MakeBuild(std::string_view fields) {
    return Make(fmt::format("components: {{BuildCheat: {{{}}}}}", fields))
        ->GetComponent<BuildCheat>();
  }
  int TraitLevel(std::string_view id) const {
    return hero->GetComponent<TraitsCollection>()->GetLevelTrait(Content().Find<TraitSO>(id));
  }
  std::vector<std::string> Relics() const {
    std::vector<std::string> ids;
    for (const auto& relic : hero->GetComponent<RelicsCollection>()->GetObtainedRelicsList()) {
      ids.push_back(relic->relicId);
    }
    return ids;
  }
  std::vector<std::string> Skills() const {
    std::vector<std::string> ids;
    for (const auto& skill : hero->GetComponent<SkillsStore>()->GetSkillsList()) {
      ids.push_back(skill->GetId());
    }
    return ids;
  }
  static int Gold() { return CurrenciesManager::Instance->GetCurrencyAmount(Currency::Gold); }

  Ref<SceneObject> hero;
  Hand hand;
};

// The build of the archetype's master-data rows: its level, first weapon of the run's hero,
// traits sharing the points, skills and relics; and only once.
TEST_F(CheatsTest, BuildGivesTheArchetypesChoicesOnce) {
  EnterRun(true);
  const auto build = MakeBuild(
      "mainArchetype: WarriorTank, mapN: 0, progressMaps: [{startingLevel: 6, nTraitPoints: 10, "
      "nRelics: 2, maxSETraits: 0}]");
  const auto& choices = build->GetArchetypeChoices();
  EXPECT_EQ(choices.at(DropType::Weapon).front(), "ShieldSword_2") << "at the build's level";
  EXPECT_EQ(choices.at(DropType::Trait).back(), "CastleBulwark") << "the indirect ones last";
  // Before the first wave's countdown.
  WaveManager::Instance->WaveNumber = 0;

  build->GrantBuild(-1);
  EXPECT_EQ(hero->GetComponent<StatsSystem>()->CurrentLevel, 5) << "6, and 0 waves played - 1";
  EXPECT_EQ(hero->GetComponent<WeaponManager>()->GetSecondaryWeapon()->weaponId, "ShieldSword_2");
  // Four listed traits share 10 points: 2 each, and the 2 left over go to the first.
  EXPECT_EQ(TraitLevel("HeroVitality"), 4);
  EXPECT_EQ(TraitLevel("HeroGuard"), 2);
  EXPECT_EQ(TraitLevel("HeroSwiftReturn"), 2);
  EXPECT_EQ(TraitLevel("CastleBulwark"), 2);
  EXPECT_THAT(Skills(), IsSupersetOf({"Taunt", "Ghost"}));
  EXPECT_THAT(Relics(), ElementsAre("HeroIronHeart", "HeroDamageReflection")) << "capped at 2";
  EXPECT_TRUE(build->HasProvidedBuild());

  build->GrantBuild(-1);
  EXPECT_EQ(TraitLevel("HeroVitality"), 4) << "a build is given once";
  EXPECT_EQ(Relics().size(), 2u);
}

TEST_F(CheatsTest, BuildSharesTraitPointsAndLeavesOutOtherElementsRelics) {
  EnterRun(true);
  // Three listed traits and 10 points: 4, 3, 3.
  MakeBuild(
      "mainArchetype: SummonsTank, mapN: 0, useMapWaveLevel: false, progressMaps: "
      "[{startingLevel: 3, nTraitPoints: 10}]")
      ->GrantBuild(-1);
  EXPECT_EQ(hero->GetComponent<StatsSystem>()->CurrentLevel, 3);
  EXPECT_EQ(TraitLevel("HutMight"), 4);
  EXPECT_EQ(TraitLevel("HeroVitality"), 3);
  EXPECT_EQ(TraitLevel("HeroGuard"), 3);

  // A poison build keeps its own element's relics and drops the others'.
  const auto poison = MakeBuild(
      "mainArchetype: Poison, element: Poison, capNumbersLevel: false, mapN: 0, "
      "progressMaps: [{startingLevel: 3, nTraitPoints: 2, maxSETraits: 2}]");
  EXPECT_THAT(poison->statusEffectsStrings, ElementsAre("Break", "Freeze", "Burn"));
  const size_t before = Relics().size();
  poison->GrantBuild(-1);
  const std::vector<std::string> all = Relics();
  const std::vector<std::string> given(all.begin() + static_cast<long>(before), all.end());
  EXPECT_THAT(given, IsSupersetOf({"HeroOnHitPoison", "OnPoison20", "OnPoison5Armor"}));
  EXPECT_EQ(TraitLevel("TraitHeroPoisonPower"), 2)
      << "its element's own trait, with all the points";
  for (const std::string& id : given) {
    for (const char* other : {"Break", "Freeze", "Burn"}) {
      EXPECT_EQ(id.find(other), std::string::npos) << id;
    }
  }
}

// A jump to map 3, wave 1: the run's map and wave move, the scene's build is given and 30 to 90
// Gold come in tens.
TEST_F(CheatsTest, GoToMapWaveSetsTheMapTheWaveAndGivesBuildAndGold) {
  EnterRun(true);
  const auto build = FindByName("Cheats/Build")->GetComponent<BuildCheat>();
  const int gold = Gold();
  Make("components: {GoToMapWaveCheat: {overrideMapWave: true, map: 3, wave: 1}}");
  RunFrames();
  EXPECT_EQ(RunManager::Instance->MapN, 3);
  EXPECT_EQ(WaveManager::Instance->WaveNumber, 0);
  EXPECT_TRUE(WaveManager::Instance->IsCheatWave);
  EXPECT_TRUE(build->HasProvidedBuild());
  const int added = Gold() - gold;
  EXPECT_GE(added, 30);
  EXPECT_LE(added, 90);
  EXPECT_EQ(added % 10, 0);
}

// With its own lists, the relic choice offers the listed relics and nothing else.
TEST_F(CheatsTest, ChooseOffersItsListedItemsInPlaceOfTheScreensDraw) {
  EnterRun(true);
  FindByName("Cheats/Choose")->SetActive(false);
  Make(
      "components: {ChooseCheat: {_overrideDisplayablesList: true, "
      "_listRelics: [relics/HeroIronHeart, relics/HeroGoldPurse]}}");
  const auto screen = FindOfType<ChooseRelicUI>(Inactive::Include);
  hand.Press(Key::J);
  RunFrames(5);
  ASSERT_TRUE(screen->IsOpen());
  std::vector<std::string> names;
  for (const auto& card : screen->GetCards()) {
    names.push_back(card->Find("Name")->GetComponent<Text>()->GetText());
  }
  const auto relics = Content().Catalogue<RelicsListSO>();
  EXPECT_THAT(names,
              testing::UnorderedElementsAre(relics->GetRelicSOById("HeroIronHeart")->GetTitle(),
                                            relics->GetRelicSOById("HeroGoldPurse")->GetTitle()));
}

TEST_F(CheatsTest, TowerShortcutsBuildAndUpgradeTheirPlot) {
  EnterRun(true);
  const auto nodes = BuildingsMaster::Instance->GetAllBuildingNodes();
  const Ref<BuildingNode> node = nodes.front();
  const auto ofTemplate = node->GetObject()->Find("DevShortcuts");
  ASSERT_TRUE(ofTemplate && ofTemplate->GetComponent<ShortCutTowerUpgrades>());
  EXPECT_FALSE(ofTemplate->IsActiveSelf()) << "every plot has its keys, switched off";
  const auto shortcuts = node->GetObject()->AddComponent<ShortCutTowerUpgrades>();
  shortcuts->tower = Content().Find<BuildingTypeSO>("ArcherTower");
  ASSERT_TRUE(shortcuts->tower);
  hand.Press(Key::Digit1);
  EXPECT_FALSE(node->IsBuilt()) << "no upgrade set, and nothing built";
  hand.Press(Key::Digit0);
  ASSERT_TRUE(node->IsBuilt());
  EXPECT_EQ(node->GetLevel(), 1);
  EXPECT_FALSE(nodes.back()->IsBuilt()) << "only the plot that has them switched on";
  hand.Press(Key::Digit2);
  EXPECT_EQ(node->GetLevel(), 1) << "no upgrade set on 2";
  shortcuts->upgrade_Buton1 = Content().Find<TowerUpgradeSO>("ArcherTower2");
  ASSERT_TRUE(shortcuts->upgrade_Buton1);
  hand.Press(Key::Digit1);
  EXPECT_EQ(node->GetLevel(), 2);
}

// The plot template's own keys, switched on: they wake as the map makes its plots, before it lays
// each where it belongs, and still build and upgrade on every plot.
TEST_F(CheatsTest, ThePlotTemplatesTowerKeysActOnEveryPlotOfTheMap) {
  const char* file = "templates/buildings/BuildingNode.yaml";
  std::string plot = Files::ReadText(BuildInfo::ContentDir() / file).value_or("");
  const std::string off = "DevShortcuts:\n        active: false";
  const size_t at = plot.find(off);
  ASSERT_NE(at, std::string::npos);
  plot.replace(at, off.size(), "DevShortcuts:\n        active: true");
  EnterRun(true, {{file, plot}});
  const auto nodes = BuildingsMaster::Instance->GetAllBuildingNodes();
  ASSERT_GT(nodes.size(), 1u);
  hand.Press(Key::Digit0);
  for (const auto& node : nodes) EXPECT_TRUE(node->IsBuilt()) << node->GetObject()->Name();
  hand.Press(Key::Digit1);
  for (const auto& node : nodes) EXPECT_EQ(node->GetLevel(), 2) << node->GetObject()->Name();
}

// Every developer key of the game, in the level with its cheats: under `--developer` each acts,
// and without it none does.
TEST_F(CheatsTest, DeveloperKeysActOnlyUnderTheDeveloperFlag) {
  for (const bool developer : {false, true}) {
    SCOPED_TRACE(developer ? "--developer" : "a player's game");
    EnterRun(developer);
    EXPECT_EQ(FindByName("Cheats/Choose", Inactive::Include)->IsActiveSelf(), developer);
    const auto health = hero->GetComponent<HealthSystem>();
    const int hp = health->GetHealthAmount();
    const int gold = Gold();
    hand.Press(Key::X);
    EXPECT_EQ(health->GetHealthAmount(), developer ? hp - 100 : hp);
    hand.Press(Key::G);
    EXPECT_EQ(Gold() > gold, developer);
    hand.Press(Key::Digit4);
    EXPECT_EQ(RunManager::Instance->MapN, developer ? 4 : 1);
    // The top-row 2 is read by two cheats at once: the build and the map number.
    hand.Press(Key::Digit2);
    EXPECT_EQ(FindByName("Cheats/Build")->GetComponent<BuildCheat>()->HasProvidedBuild(),
              developer);
    EXPECT_EQ(RunManager::Instance->MapN, developer ? 2 : 1);

    const std::pair<Key, Ref<ChooseUI>> screens[] = {
        {Key::J, FindOfType<ChooseRelicUI>(Inactive::Include)},
        {Key::O, FindOfType<ChooseSkillUI>(Inactive::Include)},
        {Key::U, FindOfType<ChooseSkillUpgradeUI>(Inactive::Include)},
        {Key::V, FindOfType<ChooseTraitUI>(Inactive::Include)},
        {Key::Digit9, FindOfType<ChooseWaveRewardUI>(Inactive::Include)},
        {Key::H, FindOfType<ChooseWaveRewardUI>(Inactive::Include)}};
    int opened = 0;
    for (const auto& [key, screen] : screens) {
      ASSERT_TRUE(screen);
      hand.Press(key);
      RunFrames();
      opened += screen->IsOpen() ? 1 : 0;
      // A screen with no offer to make closes at once; the others stay open for a choice.
      if (developer && screen->HasOptionToOffer()) {
        EXPECT_TRUE(screen->IsOpen()) << static_cast<int>(key);
      }
      if (!developer) {
        EXPECT_FALSE(screen->IsOpen()) << static_cast<int>(key);
      }
      if (screen->IsOpen()) screen->CloseUI();
      RunFrames();
    }
    EXPECT_EQ(opened, developer ? 6 : 0);
    const int wave = WaveManager::Instance->WaveNumber;
    for (const Key key : {Key::T, Key::Digit8, Key::Digit7, Key::Digit6, Key::Digit0, Key::K,
                          Key::L, Key::M, Key::F}) {
      hand.Press(key);
      RunFrames();
    }
    if (!developer) {
      EXPECT_EQ(health->GetHealthAmount(), hp) << "T wounds nobody";
      EXPECT_EQ(WaveManager::Instance->WaveNumber, wave) << "8 starts no wave";
      EXPECT_EQ(Gold(), gold);
    }
    hand.Press(Key::N);
    const bool ended =
        RunUntil([] { return RunManager::Instance->Phase == PhaseType::Transition; }, 3);
    EXPECT_EQ(ended, developer) << "N ends the level";
  }
}

}  // namespace
}  // namespace keepward
