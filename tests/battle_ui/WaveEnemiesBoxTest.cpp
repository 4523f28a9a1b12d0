// The waves of a map option, a row each, as the map choice and the pause menu show them.

#include "abilities/data/SkillSO.h"
#include "abilities/data/SkillsListSO.h"
#include "battle_ui/waves/DrawWaveEnemiesBox.h"
#include "enemies/BossManager.h"
#include "enemies/waves/WaveTest.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/layout/GridLayout.h"
#include "menus/tooltips/TooltipTrigger.h"
#include "run/TrackCollectionables.h"

namespace keepward {
namespace {

/// Map 5 of the first act with eight waves: the first brings two kinds, the second nine, the
/// third as many as a row holds (ten), and the last the final boss.
class WaveEnemiesBoxTest : public WaveTest {
 protected:
  WaveEnemiesBoxTest() {
    UseSquads({Squad("Pack", {{"Goblin"}, {"Orc"}}, 1),
               Squad("Mixed", {{"GoblinSlinger"}, {"OrcArcher"}, {"Ogre"}}, 1),
               Squad("Bones", {{"Skeleton"}, {"SkeletonArcher"}, {"SkeletonKnight"}}, 1),
               Squad("More", {{"OrcShaman"}, {"OrcPriest"}, {"Necromancer"}}, 1),
               Squad("Duo", {{"OrcBerserker"}, {"OrcCleaver"}}, 1)});
    MakeRun(5, {Lane(2, 0)});
    Row(1, 5).TotalWavesNumber = 8;
    // Gives each of the eight waves the small squad first; the second and third pools are then
    // replaced, so this loop has to come before them.
    for (int wave = 1; wave <= 8; ++wave) Plan()->levelSquadsPool[wave] = {"Pack"};
    // The four squads bring 2 + 3 + 3 + 3 = 11 different kinds, one more than a row holds at full
    // size.
    Plan()->levelSquadsPool[2] = {"Pack", "Mixed", "Bones", "More"};
    // With the pair in place of the last trio it is 2 + 3 + 3 + 2 = 10, exactly a full row.
    Plan()->levelSquadsPool[3] = {"Pack", "Mixed", "Bones", "Duo"};
    Plan()->bossSpawn = Kind("LichKing");
    bosses = Make("components: {BossManager: }")->GetComponent<BossManager>();
    box = Make("components: {Canvas: }\nchildren: {Box: {extends: screens/MapWavesBox}}")
              ->Find("Box")
              ->GetComponent<DrawWaveEnemiesBox>();
    RunFrames();
    // Once it has drawn its own.
    const auto skills = Content().Catalogue<SkillsListSO>();
    // A fixed pair in a fixed order lets a test spell out the boss's tooltip and know which skill
    // comes first.
    bosses->_m5BossSkills = {skills->GetSkillSOFromId("LichFrost"),
                             skills->GetSkillSOFromId("LichRaise")};
  }

  // A destroyed row can still be among the children until it is really removed. Counting it would
  // make a redraw look as if it had added rows.
  std::vector<Ref<SceneObject>> Rows() const {
    std::vector<Ref<SceneObject>> rows;
    for (const auto& row : box->GetObject()->Children()) {
      if (!row->IsDoomed()) rows.push_back(row);
    }
    return rows;
  }
  // Leaves out slots already marked for removal, for the same reason as with the rows.
  static std::vector<Ref<SceneObject>> Slots(const Ref<SceneObject>& row) {
    std::vector<Ref<SceneObject>> slots;
    for (const auto& slot : row->Find("Slots")->Children()) {
      if (!slot->IsDoomed()) slots.push_back(slot);
    }
    return slots;
  }
  static Vec2 CellSize(const Ref<SceneObject>& row) {
    return row->Find("Slots")->GetComponent<GridLayout>()->CellSize();
  }

  Ref<BossManager> bosses;
  Ref<DrawWaveEnemiesBox> box;
};

TEST_F(WaveEnemiesBoxTest, EveryWaveHasANumberedRowOfItsKinds) {
  box->RedrawWaveEnemiesPanel(*Plan());
  const auto rows = Rows();
  ASSERT_EQ(rows.size(), 8u);
  for (size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i]->Find("Number")->GetComponent<Text>()->GetText(), fmt::format("{}.", i + 1));
  }
  const auto first = Slots(rows[0]);
  ASSERT_EQ(first.size(), 2u);
  EXPECT_EQ(first[0]->Find("Image")->GetComponent<Image>()->GetSprite(), Kind("Goblin")->sprite);
  EXPECT_EQ(first[1]->Find("Image")->GetComponent<Image>()->GetSprite(), Kind("Orc")->sprite);
  // The box tells which kinds come, not how many of each, so the count stays blank.
  EXPECT_EQ(first[0]->Find("Count")->GetComponent<Text>()->GetText(), "");

  // A redraw replaces the rows rather than adding to them.
  box->RedrawWaveEnemiesPanel();
  // Without an argument the box draws the plan it was last given. Rows added to the old ones would
  // make sixteen.
  EXPECT_EQ(Rows().size(), 8u);
}

TEST_F(WaveEnemiesBoxTest, ARowWithMoreKindsThanItHoldsShrinksItsSlotsToItsWidth) {
  // A row's slots are 468 wide, in cells of 42 with gaps of 2.
  ASSERT_EQ(box->InitialSlots(), 10);
  box->RedrawWaveEnemiesPanel(*Plan());
  const auto rows = Rows();
  ASSERT_EQ(Slots(rows[2]).size(), 10u);
  EXPECT_EQ(CellSize(rows[0]), Vec2(42, 42));
  EXPECT_EQ(CellSize(rows[2]), Vec2(42, 42)) << "as many kinds as fit keep the template's size";
  ASSERT_EQ(Slots(rows[1]).size(), 11u);
  const Vec2 cell = CellSize(rows[1]);
  // At full size eleven cells and ten gaps need 11 * 42 + 20 = 482, more than the 468 there are.
  // The cells shrink to (468 - 20) / 11, about 40.7, while the gaps keep their 2.
  EXPECT_FLOAT_EQ(cell.x * 11 + 2 * 10, 468) << "eleven slots and their gaps fill the row";
  EXPECT_FLOAT_EQ(cell.y, cell.x);
}

TEST_F(WaveEnemiesBoxTest, OnlyKindsNeverMetWearTheBadge) {
  Make("components: {TrackCollectionables: }");
  // Marked before the box is drawn. The first wave brings a goblin and an orc, so one slot of the
  // same row is known and the other is new.
  TrackCollectionables::Instance->MarkAsSeen(CollectionablesType::Enemies, "Goblin");
  box->RedrawWaveEnemiesPanel(*Plan());
  const auto first = Slots(Rows()[0]);
  EXPECT_FALSE(first[0]->Find("New")->IsActiveSelf());
  EXPECT_TRUE(first[1]->Find("New")->IsActiveSelf());
}

TEST_F(WaveEnemiesBoxTest, TheFinalBossListsItsSkillsAndHoldsNoWeapon) {
  box->RedrawWaveEnemiesPanel(*Plan());
  const auto last = Slots(Rows()[7]);
  // The boss shares the eighth wave with the ordinary squad, so its slot is found by its picture
  // and not by its place.
  const auto found = std::ranges::find_if(last, [this](const Ref<SceneObject>& slot) {
    return slot->Find("Image")->GetComponent<Image>()->GetSprite() == Kind("LichKing")->sprite;
  });
  ASSERT_NE(found, last.end());
  const Ref<SceneObject> boss = *found;
  EXPECT_FALSE(boss->Find("Weapon")->IsActiveSelf());
  const auto tooltip = boss->GetComponent<TooltipTrigger>();
  // The title keeps the boss's name back, though the text below it describes him.
  EXPECT_EQ(tooltip->GetText("TitleText"), "???");
  // The description is followed by a colon and then one line for each skill, opened by a dash, in
  // the order in which the manager holds them.
  EXPECT_EQ(tooltip->GetText("BodyText"), Kind("LichKing")->GetDescription() + ":\n- " +
                                              bosses->_m5BossSkills[0]->GetDescriptionLichKing() +
                                              "\n- " +
                                              bosses->_m5BossSkills[1]->GetDescriptionLichKing());
  // The first small icon belongs to the first skill of the same list, so icons and lines agree.
  EXPECT_EQ(boss->Find("Skills/Skill1/Image")->GetComponent<Image>()->GetSprite(),
            bosses->_m5BossSkills[0]->GetImage());
}

}  // namespace
}  // namespace keepward
