// The skill choice: what it offers, how the draw leans, what a card shows, and what becomes of the
// skills that were shown and not taken.

#include <fstream>
#include <map>
#include <set>

#include "abilities/RelicsCollection.h"
#include "abilities/SkillsStore.h"
#include "abilities/data/RelicSO.h"
#include "abilities/data/SkillSO.h"
#include "app/BuildInfo.h"
#include "battle_ui/choices/ChooseSkillUI.h"
#include "core/scenes/LevelInitializer.h"
#include "enemies/BossManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "input/UIManager.h"
#include "menus/tooltips/TooltipTrigger.h"
#include "support/Hand.h"
#include "support/TestSkillParts.h"
#include "support/WorldTest.h"

namespace keepward {
namespace {

// Takes the first line of the real table, so the rows written below must follow its column order;
// a column inserted there shifts their values. If the file can't be opened, the result is just a
// line break.
std::string Header(const std::string& table) {
  std::ifstream file(BuildInfo::ContentDir() / "tables" / (table + ".csv"));
  std::string line;
  std::getline(file, line);
  return line + "\n";
}

/// Five hero skills, the dark twin that a boss casts for the sword beam, and four relics that
/// favour some of them.
class SkillCardsTest : public WorldTest {
 protected:
  // Writes all the content first, then makes the managers, the hero and last the screen. Tests
  // that need other relics or owned skills change the hero afterwards.
  SkillCardsTest() {
    Register<TestTargeting>();
    // The 4 in the SwordBeam row is its Range, which the description text turns into "A beam of 4
    // m."
    Content().AddFile("tables/SkillsDB.csv", Header("SkillsDB") +
                                                 "SwordBeam,SkillShot,1,8,0,4,0,1.5,0,Hero\n"
                                                 "Ghost,Mobility,1,12,3,0,0,0,0,Hero\n"
                                                 "Taunt,CC,1,10,3,2,0,0,0,Hero\n"
                                                 "SpawnBarbarian,Spawn,1,20,10,0,1,0,0,Hero\n"
                                                 "SpawnValkyrie,Spawn,1,20,10,0,1,0,0,Hero\n"
                                                 "DarkBeam,SkillShot,1,8,0,4,0,1.5,0,Boss\n");
    for (const std::string id :
         {"SwordBeam", "Ghost", "Taunt", "SpawnBarbarian", "SpawnValkyrie", "DarkBeam"}) {
      // Only the sword beam names a dark twin, so it is the one skill that can add to the boss's
      // own skills when the rival gets it.
      const std::string dark = id == "SwordBeam" ? ", _darkSkill: skills/DarkBeam" : "";
      // Doubled braces come out as single ones in fmt. For Ghost, `dark` is empty and the text
      // ends in "targetingStrategy: {type: TestTargeting}}"; for SwordBeam the _darkSkill entry
      // goes in before the last brace.
      Content().AddFile(
          "definitions/skills/" + id + ".yaml",
          fmt::format("{{type: SkillSO, skillId: {}, sprite: hud/horn, targetingStrategy: {{type: "
                      "TestTargeting}}{}}}",
                      id, dark));
    }
    // DarkBeam is in the list on purpose of the test: when it is not offered, that is because it
    // was filtered out, not because the catalogue lacks it.
    Content().AddFile("definitions/SkillsListSO.yaml",
                      "{type: SkillsListSO, list: [skills/SwordBeam, skills/Ghost, "
                      "skills/Taunt, skills/SpawnBarbarian, skills/SpawnValkyrie, "
                      "skills/DarkBeam]}");
    std::string relics = Header("RelicsDB");
    for (const std::string id :
         {"HeroDamageReflection", "HeroLifeSteal", "HeroCritArmorPenetration", "TowAPUnderTH"}) {
      // The four relics share the same numbers and differ only in id, so a difference in skill
      // weight can come only from which of them are owned.
      relics += id + ",StatMod,false,Rare,,,,,,0,0.1,HP,Hero,,,,,,,,,,,,0,10,0\n";
      Content().AddFile("definitions/relics/" + id + ".yaml",
                        "{type: StatModRelicSO, relicId: " + id + ", sprite: hud/horn}");
    }
    Content().AddFile("tables/RelicsDB.csv", relics);
    std::string texts = "SkillId.SwordBeam.Description: A beam of {value.Range} m.\n";
    for (const std::string id :
         {"SwordBeam", "Ghost", "Taunt", "SpawnBarbarian", "SpawnValkyrie"}) {
      // The shown name differs from the id, as in "Ghost card", so a card that printed the raw id
      // would fail the tests.
      texts += fmt::format("SkillId.{0}.DisplayName: {0} card\n", id);
    }
    Content().AddFile("strings/en/Descriptions.yaml", texts);

    Make("components: {LevelInitializer: , UIManager: , BossManager: }")
        ->GetComponent<LevelInitializer>()
        ->Initialize();
    hero = Make(R"(
tag: Player
components:
  SkillsStore:
  RelicsCollection:
children:
  Slot1: {components: {SkillManager: }}
  Slot2: {components: {SkillManager: }}
)");
    screen = Make("extends: screens/SkillCards")->GetComponent<ChooseSkillUI>();
    RunFrames();
  }

  static Ref<SkillSO> Skill(const std::string& id) {
    return Content().Find<SkillSO>("skills/" + id);
  }
  // Pushes straight into the list instead of calling AddToCollection, and does not check whether
  // the relic is already there.
  void Own(std::string_view relicId) const {
    hero->GetComponent<RelicsCollection>()->_relicsCollectionList.push_back(
        Content().Find<RelicSO>("relics/" + std::string(relicId)));
  }
  // Returns the display names in card order, such as "Taunt card", not the skill ids.
  std::vector<std::string> Shown() const {
    std::vector<std::string> ids;
    for (const auto& card : screen->GetCards()) {
      ids.push_back(card->Find("Name")->GetComponent<Text>()->GetText());
    }
    return ids;
  }
  Ref<SkillsStore> Store() const { return hero->GetComponent<SkillsStore>(); }

  Ref<SceneObject> hero;
  Ref<ChooseSkillUI> screen;
  Hand hand;
};

TEST_F(SkillCardsTest, RelicsThatSuitASkillMakeItLikelier) {
  // Factors multiply. HeroLifeSteal and HeroCritArmorPenetration each give the beam and Ghost 1.2,
  // and 1.2 × 1.2 = 1.44, where adding would give 1.4. A row lists just the skills it checks.
  const struct {
    std::vector<std::string> relics;
    std::map<std::string, float> weights;
  } cases[] = {
      {{}, {{"SwordBeam", 1}, {"Ghost", 1}, {"Taunt", 1}, {"SpawnValkyrie", 1}}},
      {{"HeroDamageReflection"}, {{"Taunt", 1.5f}, {"SwordBeam", 1}}},
      {{"HeroLifeSteal", "HeroCritArmorPenetration"},
       {{"SwordBeam", 1.44f}, {"Ghost", 1.44f}, {"Taunt", 1}, {"SpawnBarbarian", 1}}},
      {{"TowAPUnderTH", "HeroLifeSteal"},
       {{"SpawnBarbarian", 1.2f}, {"SpawnValkyrie", 1.2f}, {"Ghost", 1.2f}, {"Taunt", 1}}},
  };
  for (const auto& [relics, weights] : cases) {
    SCOPED_TRACE(testing::PrintToString(relics));
    // The hero is shared by the cases, so a relic left from the one before would still count: the
    // 1.5 for Taunt would break the next row, which expects 1.
    hero->GetComponent<RelicsCollection>()->_relicsCollectionList.clear();
    for (const std::string& relic : relics) Own(relic);
    for (const auto& [skill, weight] : weights) {
      EXPECT_NEAR(screen->GetSkillWeight(*Skill(skill)), weight, 1e-5f) << skill;
    }
  }
}

TEST_F(SkillCardsTest, TheDrawFollowsTheWeights) {
  // With a single card, the two favoured skills come up 2.88 times in 5.88, not 2 in 5.
  Own("HeroLifeSteal");
  Own("HeroCritArmorPenetration");
  // One card per opening makes each draw a single pick, so the share of favoured names can be
  // compared directly with the share of the weights.
  screen->NOptionsShow = 1;
  int favoured = 0;
  constexpr int kDraws = 600;
  for (int draw = 0; draw < kDraws; ++draw) {
    // With nullopt the screen draws from the catalogue itself; other tests pass Offers to fix what
    // it may show.
    screen->InitialiseChooseUI(std::nullopt);
    ASSERT_EQ(screen->GetCards().size(), 1u);
    const std::string shown = Shown().front();
    if (shown == "SwordBeam card" || shown == "Ghost card") ++favoured;
    // The expected share holds only while all five skills stay in the pool, so the round ends
    // without a card being chosen.
    screen->CloseUI();
    RunFrames();
  }
  // The weights sum to 2 × 1.44 + 3 × 1 = 5.88, a share of about 0.49. The margin accepts roughly
  // 0.445 to 0.535, which leaves out the 0.4 of an unweighted draw.
  EXPECT_NEAR(favoured / static_cast<float>(kDraws), 2.88f / 5.88f, 0.045f);
}

TEST_F(SkillCardsTest, OffersOnlyTheHeroSkillsHeLacksEachOnceWithTheirTextsAndTooltips) {
  Store()->AddSkill(Skill("Ghost"));
  // Five cards are asked for but only four skills are left once Ghost is owned, so the screen must
  // show fewer cards rather than repeat one.
  screen->NOptionsShow = 5;
  screen->InitialiseChooseUI(std::nullopt);
  RunSeconds(0.8f);
  std::vector<std::string> shown = Shown();
  // The draw order is random, so the names are sorted before they are compared with a fixed list.
  std::ranges::sort(shown);
  EXPECT_THAT(shown, testing::ElementsAre("SpawnBarbarian card", "SpawnValkyrie card",
                                          "SwordBeam card", "Taunt card"))
      << "neither the owned Ghost nor the boss's DarkBeam";

  for (const auto& card : screen->GetCards()) {
    // The sword beam is the only skill given a description text above, so the others have none to
    // compare.
    if (card->Find("Name")->GetComponent<Text>()->GetText() != "SwordBeam card") continue;
    EXPECT_EQ(card->Find("Description")->GetComponent<Text>()->GetText(), "A beam of 4 m.");
    EXPECT_EQ(card->Find("Image")->GetComponent<Image>()->GetSprite(),
              Skill("SwordBeam")->GetImage());
    const auto tooltip = card->Find("Button")->GetComponent<TooltipTrigger>();
    EXPECT_EQ(tooltip->GetText("TitleText"), "SwordBeam card");
    EXPECT_EQ(tooltip->GetText("BodyText"), "A beam of 4 m.");
  }
}

TEST_F(SkillCardsTest, TheChosenSkillGoesToTheHeroAndOneOfTheOthersToTheRival) {
  // Collects the rival's skills over the rounds. The loop stops as soon as two different ones have
  // been seen, and forty is only the upper limit.
  std::set<std::string> rivals;
  // Three cards: the rival takes one of the two left, and the dark twin of the sword beam.
  for (int round = 0; round < 40 && rivals.size() < 2; ++round) {
    // The boss's lists and the hero's skills carry over between rounds. Uncleared, the second
    // round would find two rival skills where exactly one is expected, and the newly chosen skill
    // would not be number 1 in the store.
    BossManager::Instance->_m3BossHeroSkills.clear();
    BossManager::Instance->_m3BossSkills.clear();
    Store()->skillsOwned.clear();
    screen->InitialiseChooseUI(
        ChooseUI::Offers{Skill("SwordBeam"), Skill("Taunt"), Skill("Ghost")});
    RunSeconds(0.8f);
    const auto card = screen->GetCards().back();
    // The name is read before the click, because the click closes the screen.
    const std::string chosen = card->Find("Name")->GetComponent<Text>()->GetText();
    hand.Click(card->Find("Button"));
    RunFrames();
    ASSERT_FALSE(screen->IsOpen());
    ASSERT_EQ(Store()->GetSkill(1)->GetTitle(), chosen);
    const auto& rival = BossManager::Instance->_m3BossHeroSkills;
    ASSERT_EQ(rival.size(), 1u);
    EXPECT_NE(rival.front()->GetTitle(), chosen);
    rivals.insert(rival.front()->skillId);
    // The rival's hero skill and its dark twin go to separate lists. Taunt and Ghost have no twin,
    // so with either of them the second list must stay empty.
    const bool beam = rival.front()->skillId == "SwordBeam";
    EXPECT_EQ(BossManager::Instance->_m3BossSkills.size(), beam ? 1u : 0u);
    if (beam) {
      EXPECT_EQ(BossManager::Instance->_m3BossSkills.front(), Skill("DarkBeam"));
    }
  }
  EXPECT_EQ(rivals.size(), 2u) << "either of the two left";

  // A single card leaves nothing for the rival.
  BossManager::Instance->_m3BossHeroSkills.clear();
  Store()->skillsOwned.clear();
  // The only offer is the one clicked, so this also checks that the rival isn't handed the chosen
  // skill for want of another.
  screen->InitialiseChooseUI(ChooseUI::Offers{Skill("Taunt")});
  RunSeconds(0.8f);
  hand.Click(screen->GetCards().front()->Find("Button"));
  RunFrames();
  EXPECT_TRUE(BossManager::Instance->_m3BossHeroSkills.empty());
}

}  // namespace
}  // namespace keepward
