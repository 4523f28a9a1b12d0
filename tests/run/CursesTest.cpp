/*
 * Exercises the curses of a map from the draw to the screen. StartRunDecisions supplies the
 * difficulty, MapCurses draws a table of real curses and one of locked ones from it, and a commit
 * hands the real table to DifficultyManager, whose getters and announcement are then checked.
 * Saving goes through both components separately, and the content tests feed in bad rows to see
 * them reported at load. The panel tests reuse the same components and read back the slots that
 * MapCursesUI builds from the committed table or from an option's own object.
 */
#include "battle_ui/hud/MapCursesUI.h"
#include "core/master_data/DataContainer.h"
#include "engine/content/ContentLibrary.h"
#include "engine/storage/SaveStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menus/tooltips/TooltipTrigger.h"
#include "run/MapCurses.h"
#include "run/RunManager.h"
#include "run/StartRunDecisions.h"
#include "run/data/MapListSO.h"
#include "support/WorldTest.h"

namespace keepward {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class CursesTest : public WorldTest {
 protected:
  CursesTest() {
    const auto managers =
        Make("components: {DontDestroyOnLoadManager: , StartRunDecisions: , DifficultyManager: }");
    decisions = managers->GetComponent<StartRunDecisions>();
    difficulty = managers->GetComponent<DifficultyManager>();
    curses = Make("components: {MapCurses: }")->GetComponent<MapCurses>();
  }

  // Adds up the units of a table. Kinds present with zero units add nothing, so the sum is the
  // number of curses drawn, however many rows the table has.
  static int Units(const CurseTable& table) {
    int units = 0;
    for (const auto& [kind, curse] : table) units += curse.units;
    return units;
  }

  Ref<StartRunDecisions> decisions;
  Ref<DifficultyManager> difficulty;
  Ref<MapCurses> curses;
};

TEST_F(CursesTest, EachMapDrawsTheRunsDifficultyAndLocksTheRestOfFourWithinTheCaps) {
  for (int level = 0; level <= 4; ++level) {
    SCOPED_TRACE(fmt::format("difficulty {}", level));
    decisions->_totalDifficulty = level;
    // Drawing again on the same component also shows that a draw replaces the tables. If it added
    // to them, difficulty 1 would hold two real units after the second draw.
    for (int draw = 0; draw < 40; ++draw) {
      curses->DrawMapCurses();
      const CurseTable& real = curses->GetAllCurses();
      const CurseTable& fake = curses->GetAllFakeCurses();
      // The real table has a row for a kind even when it drew no units of it. The assertion ends
      // the test on a wrong size, before begin() is read from a table that might be empty.
      ASSERT_EQ(real.size(), EnumValues<DifficultyItem>().size()) << "every kind, in order";
      EXPECT_EQ(real.begin()->first, DifficultyItem::EnemyHP);
      EXPECT_EQ(Units(real), level);
      // Real and locked units together make four: difficulty 1 gives one real and three locked,
      // and difficulty 4 leaves none to lock.
      EXPECT_EQ(Units(fake), std::max(0, 4 - level));
      for (const auto& [kind, limit] : curses->_allDifficultyValuesPerLevel) {
        // A kind that is missing from a table counts as zero units with value zero, so the checks
        // below hold for it too.
        const CurseAmount mine = real.value_or(kind, {});
        const CurseAmount locked = fake.value_or(kind, {});
        // The two tables share one cap per kind. With a cap of 2 and one real unit, at most one
        // more unit of that kind may be locked.
        EXPECT_LE(mine.units + locked.units, limit.units) << EnumName(kind);
        // The limit's value is for one unit, while a drawn curse carries the total: two units at
        // 0.15 are stored as 0.3.
        EXPECT_FLOAT_EQ(mine.value, static_cast<float>(mine.units) * limit.value) << EnumName(kind);
        EXPECT_FLOAT_EQ(locked.value, static_cast<float>(locked.units) * limit.value)
            << EnumName(kind);
      }
    }
  }
}

TEST_F(CursesTest, ADrawThatTheCapsCannotHoldStopsWithAnError) {
  decisions->_totalDifficulty = 3;
  // Only EnemyHP has room, for two units, while the difficulty asks for three. The real draw takes
  // both and stops, and nothing is left for the locked ones, which would have brought the total to
  // four. Both errors have to be expected before the draw that raises them.
  for (auto& [kind, limit] : curses->_allDifficultyValuesPerLevel) limit.units = 0;
  curses->_allDifficultyValuesPerLevel[DifficultyItem::EnemyHP].units = 2;
  ExpectError("leave no room for 3");
  ExpectError("leave no room for 4");
  curses->DrawMapCurses();
  EXPECT_EQ(curses->GetAllCurses().at(DifficultyItem::EnemyHP).units, 2);
  EXPECT_EQ(Units(curses->GetAllFakeCurses()), 0);
}

TEST_F(CursesTest, CommittedCursesSetTheLevelsNumbersAndAreAnnounced) {
  EXPECT_EQ(difficulty->GetPctAid(), 0.5f) << "before any commit";
  EXPECT_EQ(difficulty->GetShopPriceMultiplier(), 0);

  int announced = 0;
  // The table is written by hand instead of drawn, so that the expected numbers are known. EnemyHP
  // is left out on purpose, to be read as zero further down.
  difficulty->OnMapCursesChanged.Subscribe(&listener, [&] { ++announced; });
  curses->_mapDifficulty = {{DifficultyItem::DrawingAid, {1, -0.15f}},
                            {DifficultyItem::ShopPrice, {2, 0.3f}},
                            {DifficultyItem::RerollPrice, {1, 0.25f}},
                            {DifficultyItem::EnemiesSpawnSpeed, {1, 0.1f}},
                            {DifficultyItem::EnemiesQuantity, {1, 0.15f}},
                            {DifficultyItem::MapExtraPaths, {1, 1}},
                            {DifficultyItem::ResourcesCollected, {1, -0.1f}}};
  curses->CommitMapCurses();
  EXPECT_EQ(announced, 1);
  // The aid is the one getter here with a base of its own: 0.5 and the curse's -0.15 give 0.35.
  // The others return the committed value as it stands.
  EXPECT_FLOAT_EQ(difficulty->GetPctAid(), 0.35f);
  EXPECT_EQ(difficulty->GetShopPriceMultiplier(), 0.3f);
  EXPECT_EQ(difficulty->GetRerollPriceMultiplier(), 0.25f);
  EXPECT_EQ(difficulty->GetSpawnTimeMultiplierNerf(), 0.1f);
  EXPECT_EQ(difficulty->GetExtraEnemiesPerc(), 0.15f);
  EXPECT_EQ(difficulty->GetMapExtraPaths(), 1);
  EXPECT_EQ(difficulty->GetResourcesCollectedNerfPerc(), -0.1f);
  EXPECT_EQ(difficulty->GetMapCurseValue(DifficultyItem::EnemyHP), 0) << "absent from the table";

  curses->DrawMapCurses();
  EXPECT_EQ(difficulty->GetShopPriceMultiplier(), 0.3f) << "a new draw leaves the level alone";
}

TEST_F(CursesTest, SavedCursesComeBackAndTheRestoredOnesAreAnnounced) {
  decisions->_totalDifficulty = 2;
  curses->DrawMapCurses();
  curses->CommitMapCurses();
  // Copies, so that the comparisons below use the tables as they were when saved.
  const CurseTable real = curses->GetAllCurses();
  const CurseTable fake = curses->GetAllFakeCurses();
  curses->SaveState("map3");
  difficulty->SaveState();

  const auto other = Make("components: {MapCurses: }")->GetComponent<MapCurses>();
  other->LoadState("map3");
  EXPECT_EQ(other->GetAllCurses(), real);
  EXPECT_EQ(other->GetAllFakeCurses(), fake);
  // Nothing was saved under this key. The load has to empty the tables, not leave the curses of
  // map3 in place.
  other->LoadState("map4");
  EXPECT_TRUE(other->GetAllCurses().empty());

  // Emptying the level's table first means that the curses found after the restore can only come
  // from the save. It happens before the subscription, so its own announcement is not counted. The
  // restore has two steps: LoadStateAwake fills the table silently and LoadStateStart announces
  // it.
  difficulty->CommitMapCurses({});
  int announced = 0;
  difficulty->OnMapCursesChanged.Subscribe(&listener, [&] { ++announced; });
  difficulty->LoadStateAwake();
  EXPECT_EQ(difficulty->GetAllCurses(), real);
  EXPECT_EQ(announced, 0);
  difficulty->LoadStateStart();
  EXPECT_EQ(announced, 1) << "so that the Resources curse holds after a reload";
}

TEST_F(CursesTest, TheRowsMustLetEveryDrawEndAndEveryCurseWork) {
  const std::string header = "ItemId,ValuePerUnit,MaxNUnits,PointsPerUnit\n";
  std::string sound = header;
  // Builds one acceptable row for each kind. Resources and the drawing aid get worse by going
  // down, so their values are negative, and an extra path has to be exactly 1 per unit.
  for (const DifficultyItem kind : EnumValues<DifficultyItem>()) {
    const bool negative =
        kind == DifficultyItem::ResourcesCollected || kind == DifficultyItem::DrawingAid;
    const float value = kind == DifficultyItem::MapExtraPaths ? 1 : negative ? -0.1f : 0.1f;
    sound += fmt::format("{},{},1,1\n", kind, value);
  }
  const struct {
    std::string rows, problem;
  } cases[] = {
      {sound + "DrawingAid,0.1,1,1\n", "16: DrawingAid: the curse takes away"},
      {sound + "ResourcesCollected,0,1,1\n", "16: ResourcesCollected: the curse takes away"},
      {sound + "BuildingNode,0.25,4,1\n", "16: BuildingNode: MaxNUnits x ValuePerUnit"},
      {sound + "EnemiesSpawnSpeed,0.5,2,1\n", "16: EnemiesSpawnSpeed: MaxNUnits x ValuePerUnit"},
      {sound + "MapExtraPaths,2,1,1\n", "16: MapExtraPaths: each unit adds one path"},
      {header + "EnemyHP,0.1,4,1\n", "DifficultyItemsDB has no row for EnemyDamage"},
  };
  for (const auto& [rows, problem] : cases) {
    SCOPED_TRACE(problem);
    Restart();
    Content().AddFile("tables/DifficultyItemsDB.csv", rows);
    EXPECT_THAT(Content().LoadEverything(), Contains(HasSubstr(problem)));
  }

  // These rows have nothing wrong one by one. Only the two negative kinds allow a unit, so the
  // caps sum to 2 and no draw of four could be completed.
  std::string cramped = header;
  for (const DifficultyItem kind : EnumValues<DifficultyItem>()) {
    const bool few =
        kind != DifficultyItem::ResourcesCollected && kind != DifficultyItem::DrawingAid;
    cramped += fmt::format("{},{},{},1\n", kind, few ? 1 : -0.1f, few ? 0 : 1);
  }
  Restart();
  Content().AddFile("tables/DifficultyItemsDB.csv", cramped);
  EXPECT_THAT(Content().LoadEverything(),
              Contains(HasSubstr("the MaxNUnits add up to 2, but a map draws 4")));

  // The run's difficulty is how many real curses each map draws.
  Restart();
  Content().AddFile("scenes/Hard.yaml",
                    "objects: {Choices: {components: {StartRunDecisions: "
                    "{_manualDifficultyLevel: 100}}}}");
  EXPECT_THAT(Content().LoadEverything(),
              Contains(AllOf(HasSubstr("Hard.yaml"), HasSubstr("_manualDifficultyLevel is 100"))));
}

class CursePanelTest : public CursesTest {
 protected:
  CursePanelTest() {
    runs = Make("components: {RunManager: }")->GetComponent<RunManager>();
    // hideWhenEmpty points at the parent, so an empty panel hides the surrounding box and not the
    // object that carries MapCursesUI.
    box = Make(
        "children: {Slots: {components: {MapCursesUI: {curseSlot: hud/CurseSlot, "
        "hideWhenEmpty: ..}}}}");
    panel = box->Find("Slots");
    ui = panel->GetComponent<MapCursesUI>();
  }

  // The lock text is empty when the slot's Locked child is inactive, which is how a curse in force
  // differs from a locked one.
  struct Slot {
    std::string icon, level, title, body, lock;
  };
  /// What the panel shows, once the cleared slots are gone.
  std::vector<Slot> Slots() {
    RunFrames();
    std::vector<Slot> slots;
    for (const auto& slot : panel->Children()) {
      const auto locked = slot->Find("Locked");
      slots.push_back({slot->Find("Icon")->GetComponent<Image>()->GetSprite().Name(),
                       slot->Find("Level")->GetComponent<Text>()->GetText(),
                       slot->GetComponent<TooltipTrigger>()->GetText("TitleText"),
                       slot->GetComponent<TooltipTrigger>()->GetText("BodyText"),
                       locked->IsActiveSelf()
                           ? locked->GetComponent<TooltipTrigger>()->GetText("BodyText")
                           : ""});
    }
    return slots;
  }

  Ref<RunManager> runs;
  Ref<SceneObject> box;
  Ref<SceneObject> panel;
  Ref<MapCursesUI> ui;
};

TEST_F(CursePanelTest, TheLevelsPanelShowsEachCommittedKindOnceWithItsLevelAndValue) {
  // ShopPrice is committed with zero units and must get no slot, so three entries make two slots.
  difficulty->CommitMapCurses({{DifficultyItem::EnemyHP, {2, 0.3f}},
                               {DifficultyItem::ShopPrice, {0, 0}},
                               {DifficultyItem::ResourcesCollected, {1, -0.1f}}});
  runs->OnStartLevelPhase.Raise();
  const auto slots = Slots();
  ASSERT_EQ(slots.size(), 2u);
  EXPECT_TRUE(box->IsActiveSelf());
  EXPECT_EQ(slots[0].icon, "CurseIcons/EnemyHP");
  EXPECT_EQ(slots[0].level, "II");
  EXPECT_EQ(slots[0].title, "Stout Foes");
  EXPECT_THAT(slots[0].body, HasSubstr("Enemies have +30% "));
  EXPECT_EQ(slots[0].lock, "");
  EXPECT_EQ(slots[1].icon, "CurseIcons/ResourcesCollected");
  EXPECT_THAT(slots[1].body, HasSubstr("-10% Resources"));

  // A commit does not redraw the panel by itself. The old two slots stay until a restore during a
  // level, or the start of the level phase, draws the new table.
  difficulty->CommitMapCurses({});
  runs->Phase = PhaseType::Transition;
  ui->LoadStateStart();
  EXPECT_EQ(Slots().size(), 2u) << "between maps a restore leaves the panel be";
  runs->Phase = PhaseType::Level;
  ui->LoadStateStart();
  EXPECT_TRUE(Slots().empty());
  EXPECT_FALSE(box->IsActiveSelf()) << "no empty box for a level without curses";
  difficulty->CommitMapCurses({{DifficultyItem::EnemyHP, {1, 0.15f}}});
  runs->OnStartLevelPhase.Raise();
  EXPECT_EQ(Slots().size(), 1u);
  EXPECT_TRUE(box->IsActiveSelf()) << "the next cursed level shows it again";
}

TEST_F(CursePanelTest, AnOptionsLockedCursesAreNumberedFromTheNextDifficultyUp) {
  decisions->_totalDifficulty = 1;
  // EnemyDamage is in both tables, with zero units among the real curses, so it appears once, as
  // locked. Real curses come first, then the locked ones in table order.
  curses->_mapDifficulty = {{DifficultyItem::EnemyHP, {1, 0.15f}},
                            {DifficultyItem::EnemyDamage, {0, 0}}};
  curses->_fakeCurses = {{DifficultyItem::ShopPrice, {0, 0}},
                         {DifficultyItem::EnemyDamage, {2, 0.3f}},
                         {DifficultyItem::DrawingAid, {1, -0.15f}}};
  ui->DrawMapOption(curses->GetObject());
  const auto slots = Slots();
  std::vector<std::string> icons, locks;
  for (const Slot& slot : slots) {
    icons.push_back(slot.icon);
    locks.push_back(slot.lock);
  }
  EXPECT_THAT(icons,
              ElementsAre("CurseIcons/EnemyHP", "CurseIcons/EnemyDamage", "CurseIcons/DrawingAid"));
  EXPECT_THAT(locks, ElementsAre("", HasSubstr("<b>Hexed</b>"), HasSubstr("<b>Doomed</b>")));
  EXPECT_EQ(slots[1].level, "II");
}

TEST_F(CursePanelTest, ValuesReadAsTheirCurseActs) {
  runs->MapN = 5;
  // Halves round to the even number: 12.5 becomes 12 and 37.5 becomes 38. Zero carries no sign,
  // and extra paths are a plain count, not a percentage.
  const struct {
    float value;
    DifficultyItem curse;
    std::string shown;
  } cases[] = {{0.125f, DifficultyItem::EnemyHP, "+12%"},
               {0.375f, DifficultyItem::EnemyHP, "+38%"},
               {-0.1f, DifficultyItem::ResourcesCollected, "-10%"},
               {0, DifficultyItem::ShopPrice, "0%"},
               {1, DifficultyItem::MapExtraPaths, "1"}};
  for (const auto& each : cases) {
    EXPECT_EQ(MapCursesUI::GetValueTextFormated(each.value, each.curse), each.shown)
        << EnumName(each.curse) << " " << each.value;
  }
  // The plots that the map loses, rounded up: 2 of 12 for a tenth.
  const int nodes =
      Content().Catalogue<MapListSO>()->GetMapSOForActMapN(1, 5)->GetMapsDB().NBuildingNodes;
  // With 12 plots, 0.3 takes 3.6 and so shows -4. The tiny subtraction keeps a product that is
  // whole but for rounding error from being raised to the next number.
  for (const double cut : {0.1, 0.3}) {
    EXPECT_EQ(
        MapCursesUI::GetValueTextFormated(static_cast<float>(cut), DifficultyItem::BuildingNode),
        fmt::format("-{}", static_cast<int>(std::ceil(nodes * cut - 1e-9))))
        << cut;
  }
}

}  // namespace
}  // namespace keepward
