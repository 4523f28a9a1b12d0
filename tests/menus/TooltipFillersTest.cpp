/*
 * Fills tooltips from items, keywords and a tower's stats, and reads the results back from the
 * trigger that holds the texts, images and sections. A filler on the same object as the trigger
 * writes into it by names such as "TitleText" or "Extra1", and may also change the trigger's
 * style. The tests then change the item, the language notice or the stats and check that the
 * written values follow. One test sends pointer notices through a parent to the triggers below it.
 */
#include <gmock/gmock.h>

#include "core/contracts/ITooltipDisplayable.h"
#include "core/stats/StatModifiers.h"
#include "menus/tooltips/TooltipChildTrigger.h"
#include "menus/tooltips/TooltipFiller.h"
#include "menus/tooltips/TooltipTrigger.h"
#include "support/InterfaceTest.h"

namespace keepward {
namespace {

/// An item whose texts may fail.
class SampleItem final : public Component, public ITooltipDisplayable {
 public:
  std::string GetTitleLevel(int level) const override { return fmt::format("Sword {}", level); }
  std::string GetDescriptionLevel(int level) const override {
    // Only the description fails, while the title can still be had. This lets a test see whether a
    // half finished fill reaches the tooltip.
    if (broken) throw std::runtime_error("no text");
    return fmt::format("Hits for {}.", level * 10);
  }
  Sprite GetImage() const override { return Sprite::Find("Enemies/Goblin"); }
  std::vector<std::string> GetExtraTooltipKeywords() const override { return keywords; }
  bool IsLocalized() const override { return true; }

  bool broken = false;
  std::vector<std::string> keywords;
};

class TooltipFillersTest : public InterfaceTest {
 protected:
  TooltipFillersTest() {
    Open(R"(
      children:
        Tooltips: {extends: ui/Tooltips}
        Hud:
          components: {Canvas: {}}
          children:
            Card:
              components:
                UiRect: {size: 100}
                TooltipTrigger: {tooltipStyle: TraitsRelicsSkillsDescription}
                TooltipFiller:
                MultiTooltipsFiller:
    )");
    trigger = At<TooltipTrigger>("Hud/Card");
    // The item sits on the card's own object but is handed to a filler by each test, as nothing is
    // filled here.
    item = At("Hud/Card")->AddComponent<SampleItem>();
  }
  std::string StyleName() const { return trigger->GetTooltipStyle()->AssetName(); }

  Ref<TooltipTrigger> trigger;
  Ref<SampleItem> item;
};

TEST_F(TooltipFillersTest, AnItemWritesItsTextsAndTakesTheStyleOfItsRarity) {
  const auto filler = At<TooltipFiller>("Hud/Card");
  filler->SetDisplayable(item, 3, Rarity::None, true);
  EXPECT_EQ(StyleName(), "TraitsRelicsSkillsDescription");
  EXPECT_EQ(trigger->GetText("TitleText"), "Sword 3");
  EXPECT_EQ(trigger->GetText("BodyText"), "Hits for 30.");
  EXPECT_EQ(trigger->GetImage("ItemImage"), Sprite::Find("Enemies/Goblin"));

  // A rarity with a style of its own takes it, in a form with or without a title. Common falls
  // back to the style the trigger was authored with, even though the round before had set the
  // legendary one.
  for (auto [rarity, withTitle, style] :
       {std::tuple{Rarity::Rare, false, "RareDisplayableBodyOnly"},
        {Rarity::Legendary, true, "LegendaryDisplayable"},
        {Rarity::Common, false, "TraitsRelicsSkillsDescription"}}) {
    filler->SetDisplayable(item, 2, rarity, withTitle);
    EXPECT_EQ(StyleName(), style);
    EXPECT_EQ(trigger->GetTooltip()->GetObject()->Name(), style) << "its own window";
  }

  // An item that fails leaves what was written.
  item->broken = true;
  filler->SetDisplayable(item, 4, Rarity::None, true);
  // "Sword 2" is from the last round of the loop. The title for level 4 was available, but it is
  // not written when the description fails.
  EXPECT_EQ(trigger->GetText("TitleText"), "Sword 2");
  item->broken = false;
  // No new call is made to the filler: it has kept the item and level 4 from the failed fill, and
  // writes them when the item says that its texts have changed.
  item->OnLocalizationUpdated.Raise();
  EXPECT_EQ(trigger->GetText("TitleText"), "Sword 4");
}

TEST_F(TooltipFillersTest, KeywordSectionsExplainEachStatEffectAndEnemyOnce) {
  const auto filler = At<MultiTooltipsFiller>("Hud/Card");
  // Four keywords give two sections: the repeated one counts once, and "Target.Ground" gets none.
  // The sections are numbered after this sifting, so poison is the second and not the fourth.
  item->keywords = {"Stat.AttackPower", "Stat.AttackPower", "Target.Ground", "SE.Poison"};
  filler->SetDisplayable(item, 1, true);
  EXPECT_THAT(filler->Keywords(), testing::ElementsAre("Stat.AttackPower", "SE.Poison"));
  EXPECT_EQ(trigger->IsSectionOn("Extra1"), true);
  EXPECT_EQ(trigger->IsSectionOn("Extra2"), true);
  EXPECT_EQ(trigger->IsSectionOn("Extra3"), false);
  EXPECT_EQ(trigger->IsSectionOn("Extra4"), false);
  EXPECT_EQ(trigger->GetText("TitleText1"), "Damage");
  EXPECT_EQ(trigger->GetText("TitleText2"), "Poison");
  EXPECT_EQ(trigger->GetImage("ItemImage2"), Sprite::Find("StatIconsPainted/PoisonPower"));

  // An empty list has to turn off the two sections that the fill before left on.
  item->keywords = {};
  filler->SetDisplayable(item, 1, true);
  for (int n = 1; n <= 4; ++n) EXPECT_EQ(trigger->IsSectionOn(fmt::format("Extra{}", n)), false);

  // Without an item, the braced keys of a text.
  filler->SetDisplayable(nullptr, 1, true);
  // Sections follow the order of the keys in the text, so the goblin's picture belongs to the
  // first.
  filler->SetMultitooltipText("Worth {EnemyId.Goblin} and {Stat.AttackPower}.");
  EXPECT_EQ(trigger->IsSectionOn("Extra2"), true);
  EXPECT_EQ(trigger->IsSectionOn("Extra3"), false);
  // Checked before the comparison, since two empty sprites could otherwise pass as equal.
  EXPECT_FALSE(trigger->GetImage("ItemImage1").Name().empty());
  EXPECT_EQ(trigger->GetImage("ItemImage1"), Sprite::Find("Enemies/Goblin"));
}

TEST_F(TooltipFillersTest, AParentForwardsItsNoticesToTheTriggersBelowIt) {
  const auto row = Make(R"(
    components: {UiRect: {size: 300}, Image: {}, TooltipChildTrigger: }
    children:
      A: {components: {UiRect: {size: 50}, TooltipTrigger: {tooltipStyle: TraitsRelicsSkillsDescription}}}
      B: {active: false, components: {TooltipTrigger: {}}}
  )",
                        At("Hud"));
  const auto forwarder = row->GetComponent<TooltipChildTrigger>();
  EXPECT_EQ(forwarder->Children().size(), 2u) << "hidden ones too";
  RunFrames();
  hand.MoveTo(Vec2(20, 20));
  // The notice is given by hand to the parent, so what the child shows does not rest on the parent
  // being hit.
  forwarder->OnPointerEnter({});
  // The tooltip gets 0.3 seconds to appear, while the exit below must hide it at once, with no
  // frame in between.
  RunSeconds(0.3f);
  const auto a = row->Find("A")->GetComponent<TooltipTrigger>();
  EXPECT_TRUE(a->IsShownHere());
  forwarder->OnPointerExit({});
  EXPECT_FALSE(a->IsShownHere());
}

TEST_F(TooltipFillersTest, ATowersTooltipFollowsItsLiveNumbers) {
  const auto tower = Make(R"(
    components:
      BuildingTypeHolder: {buildingType: ArcherTower}
      StatsSystem: {_baseStatsSO: ArcherTower}
      StatModifiers:
    children:
      Tip: {components: {UiRect: {size: 50}, TooltipTrigger: {}, TooltipFillerTowerStatsSystem: }}
  )");
  const auto tip = tower->Find("Tip")->GetComponent<TooltipTrigger>();
  // Called before any frame runs; the texts are read only after the frames that follow.
  tower->Find("Tip")->GetComponent<TooltipFillerTowerStatsSystem>()->InitializeTooltip();
  RunFrames();
  EXPECT_EQ(tip->GetText("TitleText"), "Archer Tower");
  EXPECT_EQ(tip->GetText("BodyText"),
            "<b>Attack Type</b>: Single target.\n<b>Targets</b>: 1.\n<b>Damage</b>: 10.\n"
            "<b>Attack Speed</b>: 1.2/s.\n<b>Range</b>: 4.5.");

  // A stat that falls to 0 loses its line.
  const auto modifiers = tower->GetComponent<StatModifiers>();
  // The base of 10 and the added 5 make the 15 in the text below.
  modifiers->AddRelicAdditiveStatModifiers(Stat::AttackPower, 5);
  // A share of -1 takes away the whole value: 1 target becomes 1 * (1 - 1) = 0, and the line goes.
  // No frame runs before the text is read, so the change itself must rewrite it.
  modifiers->AddRelicPercentageStatModifiers(Stat::NTargets, -1);
  EXPECT_EQ(tip->GetText("BodyText"),
            "<b>Attack Type</b>: Single target.\n<b>Damage</b>: 15.\n"
            "<b>Attack Speed</b>: 1.2/s.\n<b>Range</b>: 4.5.");
}

}  // namespace
}  // namespace keepward
