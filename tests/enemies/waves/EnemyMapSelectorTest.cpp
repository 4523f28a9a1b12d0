/*
 * Checks how a map's plan of squads, boss, elite and rich goblin is drawn, previewed and saved. A
 * test builds a run with MakeRun, sets chances and curses on it, then calls UpdateEnemiesLevel,
 * which draws the plan afresh, and reads the outcome back from that plan. The draws are random, so
 * the tests check counts, bounds and frequencies, or push a chance to 0 or 1 to pin the result.
 */
#include "core/saving/SaveUtils.h"
#include "defenders/hero/HeroClassManager.h"
#include "enemies/waves/WaveTest.h"
#include "engine/storage/SaveStore.h"

namespace keepward {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

class EnemyMapSelectorTest : public WaveTest {
 protected:
  /// Every wave of map 5 may draw goblins, orcs, archers or ogres; the archers also come with
  /// skeletons, which no wave draws alone.
  EnemyMapSelectorTest() {
    std::vector<std::string> map5;
    for (int wave = 1; wave <= 8; ++wave) map5.push_back(fmt::format("Map5_{}", wave));
    // The number after the groups is the squad's difficulty. Mixed adds no kind of its own, being
    // goblins and orcs, and Early is listed for the first three waves of map 3, which leaves the
    // later waves of that map without a squad.
    UseSquads({Squad("Goblins", {{"Goblin", 3}}, 2, map5), Squad("Orcs", {{"Orc", 2}}, 3, map5),
               Squad("Ogres", {{"Ogre", 1}}, 5, map5),
               Squad("Archers", {{"OrcArcher", 2}, {"Skeleton", 2}}, 4, map5),
               Squad("Mixed", {{"Goblin", 2}, {"Orc", 1}}, 3, map5),
               Squad("Early", {{"Goblin", 2}}, 1, {"Map3_1", "Map3_2", "Map3_3"})});
  }

  // Writes the curse straight into the component on the current run's option, so it has to follow
  // MakeRun and be repeated after another MakeRun.
  void Curse(DifficultyItem kind, float value) {
    option->GetComponent<MapCurses>()->_mapDifficulty[kind] = {1, value};
  }
};

TEST_F(EnemyMapSelectorTest, EachWavePlansItsOwnSquadsAndTwoMoreOfKindsAlreadyMet) {
  MakeRun(5, {Lane(4, 0)});
  // With no chance of a rich goblin, the check further down that the plan has none cannot fail by
  // luck.
  Plan()->richGoblinAppearProb = 0;
  Plan()->UpdateEnemiesLevel();

  ASSERT_EQ(Plan()->levelSquadsPool.size(), 8);
  for (const auto& [wave, squads] : Plan()->levelSquadsPool) {
    SCOPED_TRACE(wave);
    // Integer division makes the steps: wave 3 gives 0 + 1 = 1, wave 4 gives 2 and wave 8 gives 3,
    // so wave 8 holds 3 + 2 = 5 squads.
    const size_t own = wave / 4 + 1;
    // This has to stop the test on failure, since the iterators and indices below rely on the
    // size.
    ASSERT_EQ(squads.size(), own + 2) << "1 up to wave 3, 2 up to wave 7, then 3";
    const std::vector<std::string> drawn(squads.begin(), squads.begin() + own);
    EXPECT_EQ(std::set(drawn.begin(), drawn.end()).size(), own) << "its own squads differ";
    // The two more bring in no kind that the plan's own squads lack.
    for (size_t i = own; i < squads.size(); ++i) {
      for (const auto& kind : Squads().GetUniqueEnemiesSquadList({squads[i]})) {
        EXPECT_TRUE(std::ranges::count(Plan()->levelEnemies, kind)) << squads[i];
      }
    }
  }
  const auto& kinds = Plan()->levelEnemies;
  // The pair compares difficulty first and falls back on the id, so the order is fixed even
  // between kinds of the same difficulty.
  EXPECT_TRUE(std::ranges::is_sorted(kinds, {}, [](const Ref<EnemyTypeSO>& kind) {
    return std::pair(kind->EnemyDifficulty(), kind->enemyId);
  }));
  EXPECT_EQ(Plan()->GetBossMap(), Kind("LichKing")) << "map 5 has its boss";
  EXPECT_TRUE(std::ranges::count(kinds, Kind("LichKing")));
  EXPECT_FALSE(Plan()->GetEliteMap()) << "there is no ExtraElite curse";
  EXPECT_FALSE(Plan()->GetRichGoblinMap());

  // Kinds of equal worth go by their ids.
  Make("{tag: Player, components: {HeroClassManager: {_hero: Archer}}}");
  MakeRun(3, {Lane(4, 0)});
  Plan()->richGoblinAppearProb = 0;
  Plan()->UpdateEnemiesLevel();
  // Waves 4 to 6 have no squad to draw, yet they keep their entries in the pool; wave 4 reads as
  // an empty list.
  EXPECT_EQ(Plan()->levelSquadsPool.size(), 6);
  EXPECT_THAT(Plan()->GetSquadsWave(1), ElementsAre("Early", "Early"))
      << "a wave with one squad to draw from draws it again for the pool";
  EXPECT_THAT(Plan()->GetSquadsWave(4), IsEmpty()) << "a wave without squads plans none";
  EXPECT_EQ(Plan()->GetBossMap(), Kind("DarkHeroWarrior")) << "the rival of an archer";
}

TEST_F(EnemyMapSelectorTest, TheRichGoblinComesNowAndThenButNeverInTheLastWave) {
  MakeRun(5, {Lane(4, 0)});
  int plansWithGoblin = 0;
  std::set<int> waves;
  for (int i = 0; i < 400; ++i) {
    // The same plan is drawn over and over, so a goblin left from an earlier draw would be counted
    // again and push the total well above 80.
    Plan()->UpdateEnemiesLevel();
    if (!Plan()->GetRichGoblinMap()) continue;
    ++plansWithGoblin;
    waves.insert(Plan()->GetRichGoblinWave());
    EXPECT_EQ(Plan()->GetRichGoblinMap(), Kind("RichGoblin"));
    EXPECT_TRUE(std::ranges::count(Plan()->levelEnemies, Kind("RichGoblin")));
  }
  // The default chance is left in place here. At one in five, 400 plans give 80 on average with a
  // standard deviation of 8, so a margin of 30 is rarely exceeded by chance.
  EXPECT_NEAR(plansWithGoblin, 80, 30) << "one plan in five";
  // Wave 8 is the last of map 5 and has to be missing, while each of the seven before it has to
  // turn up at least once.
  EXPECT_THAT(waves, ElementsAre(1, 2, 3, 4, 5, 6, 7));
}

TEST_F(EnemyMapSelectorTest, TheElitesCurseBringsAnEliteAndThePreviewsShowEachInItsWave) {
  const struct {
    // A thirdMapBossWave of 0 skips that check. The elite comes in wave 6 of 8 on map 5, in 5 of 6
    // on map 3, and in the last of the five waves on map 2.
    int map, eliteWave, thirdMapBossWave;
  } cases[] = {{5, 6, 7}, {3, 5, 0}, {2, 5, 0}};
  for (const auto& each : cases) {
    SCOPED_TRACE(each.map);
    MakeRun(each.map, {Lane(4, 0)});
    Curse(DifficultyItem::ExtraElite, 1);
    // A chance of 1 puts a rich goblin in the plan, so its preview can be checked on each map.
    Plan()->richGoblinAppearProb = 1;
    Plan()->UpdateEnemiesLevel();
    const auto elite = Plan()->GetEliteMap();
    ASSERT_TRUE(elite);
    // The id is matched in part, so any kind with this text in its id passes.
    EXPECT_NE(elite->enemyId.find("SkeletonKnight"), std::string::npos);

    const int waves = static_cast<int>(Plan()->levelSquadsPool.size());
    for (int wave = 1; wave <= waves; ++wave) {
      SCOPED_TRACE(wave);
      const auto shown = Plan()->GetUniqueEnemiesWave(wave);
      const auto has = [&](const Ref<EnemyTypeSO>& kind) {
        return std::ranges::count(shown, kind) > 0;
      };
      // Comparing with the wave number checks both directions at once: the elite is shown in its
      // own wave and absent from the others.
      EXPECT_EQ(has(elite), wave == each.eliteWave);
      EXPECT_EQ(has(Kind("RichGoblin")), wave == Plan()->GetRichGoblinWave());
      // A map without a boss skips this check; otherwise the boss shows in the last wave and in
      // none before it.
      if (Plan()->GetBossMap()) {
        EXPECT_EQ(has(Plan()->GetBossMap()), wave == waves);
      }
      if (each.thirdMapBossWave) {
        EXPECT_EQ(has(Content().Catalogue<EnemyTypeListSO>()->GetMapBoss(3)),
                  wave == each.thirdMapBossWave);
      }
    }
  }
  // The curse is still entered on the option, but with a value of 0 it brings no elite.
  Curse(DifficultyItem::ExtraElite, 0);
  EXPECT_FALSE(Plan()->DrawElite());
}

TEST_F(EnemyMapSelectorTest, APlanComesBackWholeFromTheSave) {
  MakeRun(5, {Lane(4, 0)});
  // The curse and the chance of 1 give the plan an elite and a rich goblin beside the boss of map
  // 5, so the comparisons below do not merely match empty fields.
  Curse(DifficultyItem::ExtraElite, 1);
  Plan()->richGoblinAppearProb = 1;
  Plan()->UpdateEnemiesLevel();
  Plan()->SaveState("map1");
  const auto other = Make("extends: maps/MapOption")->GetComponent<EnemyMapSelector>();
  other->LoadState("map1");

  EXPECT_EQ(other->levelSquadsPool, Plan()->levelSquadsPool);
  EXPECT_THAT(other->levelEnemies, ElementsAreArray(Plan()->levelEnemies));
  EXPECT_EQ(other->GetBossMap(), Plan()->GetBossMap());
  EXPECT_EQ(other->GetEliteMap(), Plan()->GetEliteMap());
  EXPECT_EQ(other->GetRichGoblinMap(), Plan()->GetRichGoblinMap());
  EXPECT_EQ(other->GetRichGoblinWave(), Plan()->GetRichGoblinWave());
  // The preview is asked of the restored plan as well, in the wave where the boss joins the
  // squads.
  EXPECT_THAT(other->GetUniqueEnemiesWave(8), ElementsAreArray(Plan()->GetUniqueEnemiesWave(8)));

  const auto fresh = Make("extends: maps/MapOption")->GetComponent<EnemyMapSelector>();
  // Nothing was saved under this key, so loading has to leave a new plan empty.
  fresh->LoadState("map7");
  EXPECT_TRUE(fresh->levelSquadsPool.empty());
  EXPECT_THAT(fresh->levelEnemies, IsEmpty());
  EXPECT_FALSE(fresh->GetBossMap() || fresh->GetEliteMap() || fresh->GetRichGoblinMap());
}

}  // namespace
}  // namespace keepward
